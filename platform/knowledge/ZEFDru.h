// The root of the knowledge language's contexts, and the home of its Boolean.
#pragma once

#include <platform/Export.h>

#include <concepts>

// A truth value that overloads apart from int. Only a bool converts to it.
class ZEFDruBoolean {
public:
    constexpr ZEFDruBoolean() = default;
    template <std::same_as<bool> Bool>
    constexpr ZEFDruBoolean(Bool value) : _value(value) {}

    constexpr operator bool() const { return _value; }

private:
    bool _value = false;
};

class ZEFDru {
public:
    using Boolean = ZEFDruBoolean;
    static constexpr Boolean True = true;
    static constexpr Boolean False = false;

    virtual ~ZEFDru() = default;
};
