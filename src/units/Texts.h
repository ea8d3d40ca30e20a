// What the readers of unit texts share. None of it allocates for a text of ordinary length.
#pragma once

#include <platform/text/Numbers.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace zef {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

inline bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// Removes a leading sign and answers -1 or 1.
inline double TakeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative ? -1 : 1;
}

// ZEFDruContext::Convert for a piece of a text.
inline bool ReadTypedNumber(std::string_view text, double& value) {
    return ZEFReadReal(text, value, ZEFDecimalPoint::LocaleOrPoint);
}

// A copy of a text without its blanks.
class BlankFreeText {
public:
    explicit BlankFreeText(std::string_view text) {
        if (text.size() > _local.size()) _large.resize(text.size());
        char* const begin = _large.empty() ? _local.data() : _large.data();
        _view = {begin, std::remove_copy(text.begin(), text.end(), begin, ' ')};
    }
    BlankFreeText(const BlankFreeText&) = delete;
    BlankFreeText& operator=(const BlankFreeText&) = delete;

    std::string_view View() const { return _view; }

private:
    std::array<char, 128> _local;
    std::string _large;
    std::string_view _view;
};

}  // namespace zef
