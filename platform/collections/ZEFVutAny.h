// An integer, a real, a Boolean, a text or nothing.
#pragma once

#include <platform/text/ZEFUnicodeString.h>

#include <variant>

class ZEFVutAny {
public:
    enum class Kind { Empty = -1, Integer = 0, Double = 1, Boolean = 3, String = 4 };

    ZEFVutAny() = default;
    explicit ZEFVutAny(int value) : _value(value) {}
    explicit ZEFVutAny(double value) : _value(value) {}
    explicit ZEFVutAny(bool value) : _value(value) {}
    explicit ZEFVutAny(const ZEFUnicodeString& value) : _value(value) {}
    explicit ZEFVutAny(const char* value) : _value(ZEFUnicodeString(value)) {}

    Kind GetKind() const {
        constexpr Kind kKinds[] = {Kind::Empty, Kind::Integer, Kind::Double, Kind::Boolean,
                                   Kind::String};
        return kKinds[_value.index()];
    }

    // A Boolean also reads as an integer, and an integer as a real or a Boolean. Any other kind
    // than the one asked for reads as 0, false or the empty text.
    int GetInteger() const { return Read<int>(Read<bool>(false)); }
    double GetDouble() const { return Read<double>(GetInteger()); }
    bool GetBoolean() const { return GetInteger() != 0; }
    ZEFUnicodeString GetString() const { return Read<ZEFUnicodeString>({}); }

    bool operator==(const ZEFVutAny&) const = default;

private:
    template <class T>
    T Read(const T& otherwise) const {
        const T* value = std::get_if<T>(&_value);
        return value ? *value : otherwise;
    }

    std::variant<std::monostate, int, double, bool, ZEFUnicodeString> _value;
};
