// What the tests of units share.
#pragma once

#include <pelmarix/errors/ZEFPmxErrorManager.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/units/ZEFDruMagnitude.h>
#include <pelmarix/units/ZEFDruUnit.h>

#include <gmock/gmock.h>

#include <functional>
#include <numbers>
#include <optional>

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kDegree = kPi / 180;
inline constexpr double kInch = 0.0254;

inline ZEFVutSR<ZEFDruUnit> Unit(const char* name) {
    return ZEFDruTypeDico::FindUnit(name);
}

inline ZEFVutSR<ZEFDruMagnitude> Magnitude(const char* name) {
    return ZEFIDruMagnitude_var(ZEFDruTypeDico::FindType(name));
}

// The MKS value, or nothing when the unit refuses the text.
inline std::optional<double> Read(const char* unit, const ZEFUnicodeString& text) {
    double value;
    return Unit(unit)->DecodeMKS(text, value) ? std::optional(value) : std::nullopt;
}

inline auto IsAbout(double expected) {
    return testing::Optional(testing::DoubleNear(expected, 1e-12));
}

// How many error records of a class the work throws.
inline int RecordsOf(const char* className, const std::function<void()>& work) {
    ZEFPmxErrorManager* const manager = ZEFPmxErrorManager::Instance();
    manager->ErrorTry();
    work();
    const int count = manager->ErrorCatch(className, manager->kDrop);
    manager->ErrorClean(manager->kDrop);
    return count;
}
