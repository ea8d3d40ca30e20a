// What the streams of all proxy parameters share: their versions and the form of their texts.
#pragma once

#include <platform/features/ZEFStreamArea.h>

namespace zef {

// Each version, by what it brought. Version 0 has its integers and doubles in the other byte order.
enum ProxyStreamVersion : int {
    kSwappedNumbers = 0,
    kPlainNumbers = 1,
    kUserCounting = 2,
    kCountedNames = 3,
    kCountedValue = 4,
    kCurrentStreamVersion = kCountedValue,
};

// The bits that a stream has for the user access.
inline constexpr int kUserAccessMask = 0x07;

// A text is a char array of UTF-8 with a final NUL. A narrow one ends at its first NUL, a counted
// one may hold NULs of its own.
enum class TextForm { Narrow, Counted };

inline TextForm TextFormOf(int version, ProxyStreamVersion firstCounted) {
    return version >= firstCounted ? TextForm::Counted : TextForm::Narrow;
}

void WriteText(ZEFStreamArea& area, const ZEFUnicodeString& text, TextForm form);
ZEFUnicodeString DecodeText(std::string_view charArray, TextForm form);

}  // namespace zef
