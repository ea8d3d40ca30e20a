// Puts the process in a locale with a decimal comma while it lives.
//
//     const CommaLocale locale;
//     if (!locale) GTEST_SKIP();
#pragma once

#include <clocale>

class CommaLocale {
public:
    CommaLocale()
        : _isSet(std::setlocale(LC_NUMERIC, "de_DE.UTF-8") ||
                 std::setlocale(LC_NUMERIC, "German")) {}
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    ~CommaLocale() { std::setlocale(LC_NUMERIC, "C"); }

    // False on a system that has no such locale.
    explicit operator bool() const { return _isSet; }

private:
    bool _isSet;
};
