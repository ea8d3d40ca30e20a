/*
 * Fills the registry from two catalogue files, one of units and one of magnitudes, each accepted
 * only if its checksum equals the one built in. ReadUnits comes first and returns a table by name,
 * from which ReadMagnitudes gives the magnitudes their units. Both files are read in a single
 * pass, so a formula can use only units above it, and an alias only a magnitude above it. The
 * basic types must already be registered, because the magnitudes are created below one of them.
 */
#include "src/units/CatalogLoader.h"

#include <pelmarix/types/ZEFDruType.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/units/ZEFDruDicReader.h>
#include <pelmarix/units/ZEFDruMagnitude.h>
#include <pelmarix/units/ZEFDruUnit.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/resources/Environment.h>
#include <platform/resources/Files.h>
#include <platform/resources/ReleaseLevel.h>
#include <platform/text/Numbers.h>
#include <platform/text/Pieces.h>

#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The build takes them from the shipped files: see cmake/CatalogSums.cmake.
constexpr std::uint32_t kUnitsSum = ZEF_UNITS_CATALOG_SUM;
constexpr std::uint32_t kMagnitudesSum = ZEF_MAGNITUDES_CATALOG_SUM;

constexpr double kSpeedOfLight = 299792458;
constexpr double kDefaultEpsilon = 1e-9;
// Used for "no"; it must stay above every real release number, since it is compared as one.
constexpr int kNeverAvailable = 666666;

// The key of each exponent, by index. The currency has none.
constexpr std::string_view kDimensionKeys = "MKSATCO RE";

// Adler-32 of all but the layout, closed by the byte 255.
std::uint32_t IntegritySum(std::string_view content) {
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t low = 1;
    // Reduced once at the end: each step adds less than 65521, so 64 bits last for at least 2^48
    // bytes.
    std::uint64_t high = 0;
    const auto add = [&](unsigned char byte) {
        low += byte;
        // One subtraction is enough: low was below 65521 and a byte is at most 255, so the sum
        // stays below twice the modulus.
        if (low >= kModulus) low -= kModulus;
        high += low;
    };
    for (const char c : content)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\0')
            add(static_cast<unsigned char>(c));
    // Even empty content has a sum: low and high both become 256, which gives 16777472.
    add(255);
    return static_cast<std::uint32_t>(high % kModulus) << 16 | low;
}

// The path of a catalogue that is intact.
std::string FindCatalog(const char* name, std::uint32_t expectedSum) {
    const std::optional<std::string> searchPath = ZEFGetEnv("ZEFFeatureCatalogPath");
    ZEF_ASSERT_AS(searchPath, "ZEFFeatureCatalogPath");

    const std::optional<std::string> path = ZEFFindPath(name, *searchPath);
    const std::optional<std::string> content = path ? ZEFReadFile(*path) : std::nullopt;
    // A file that is not found or not readable is reported with the sum 0.
    const std::uint32_t sum = content ? IntegritySum(*content) : 0;
    if (content && sum == expectedSum) return *path;

    ZEF_LOG("DRU-RESS", Error,
            "Incorrect check sum for internal resource file. File path : " + path.value_or(name) +
                " ; check sum : " + std::to_string(sum) +
                " ; expected check sum : " + std::to_string(expectedSum) + ".");
    ZEF_FATAL("checkSum == iCheckSum");
}

// Evaluates the factors of units: numbers and names joined by "*" and "/", from left to right.
class FormulaTable {
public:
    void Define(const ZEFUnicodeString& name, double value) { _values[name] = value; }

    // Gives no value if an operand is unknown. "2*3/4" becomes 6 and then 1.5; "Pi/180" is about
    // 0.01745.
    std::optional<double> Evaluate(std::string_view formula) const {
        // Tried whole first, so that a unit whose name contains "/" is not split.
        if (const std::optional<double> value = Operand(formula)) return value;

        std::size_t end = formula.find_first_of("*/");
        std::optional<double> result = Operand(formula.substr(0, end));
        while (result && end != std::string_view::npos) {
            const bool multiplies = formula[end] == '*';
            formula.remove_prefix(end + 1);
            // Positions now count from the shortened text, so the next operator must be searched
            // again.
            end = formula.find_first_of("*/");
            const std::optional<double> next = Operand(formula.substr(0, end));
            if (!next) return std::nullopt;
            ZEF_ASSERT_AS(*next != 0, "nextValue != 0.0");
            result = multiplies ? *result * *next : *result / *next;
        }
        return result;
    }

private:
    std::optional<double> Operand(std::string_view text) const {
        // Numbers go first: a name that reads as a number is not looked up.
        if (double number; ZEFVutAtoF(text, number)) return number;
        const auto entry = _values.find(text);
        return entry == _values.end() ? std::nullopt : std::optional(entry->second);
    }

    std::unordered_map<ZEFUnicodeString, double> _values = {{"Pi", std::numbers::pi},
                                                            {"c", kSpeedOfLight}};
};

using UnitTable = std::unordered_map<ZEFUnicodeString, ZEFVutSR<ZEFDruUnit>>;

void ReadNumber(ZEFDruDicReader& reader, const ZEFUnicodeString& text, double& number) {
    if (!ZEFVutAtoF(text.View(), number)) reader.Error("cannot evaluate", text.CastToCharPtr());
}

ZEFVutSR<ZEFDruUnit> ReadUnit(ZEFDruDicReader& reader, const ZEFUnicodeString& name,
                              const FormulaTable& formulas) {
    ZEFUnicodeString symbol;
    // Zero means that no formula has been read, which the assertion below relies on to catch a
    // second one; the return turns it into 1.
    double factor = 0;
    double offset = 0;
    for (ZEFUnicodeString key, value; reader.NextAttribute(key, value) == S_OK;) {
        if (key == "symbol") {
            symbol = value;
        } else if (key == "formula") {
            ZEF_ASSERT_AS(factor == 0, "conversionFactor == 0.0");
            const std::optional<double> result = formulas.Evaluate(value.View());
            if (!result) reader.Error("cannot evaluate", value.CastToCharPtr());
            factor = result.value_or(0);
            ZEF_ASSERT_AS(factor != 0, "conversionFactor != 0");
        } else if (key == "offset") {
            ReadNumber(reader, value, offset);
        } else {
            reader.Error("unknown attribute", key.CastToCharPtr());
        }
    }
    ZEF_ASSERT(SUCCEEDED(reader.Status()));
    return ZEFDruCreateUnit(name, symbol, factor == 0 ? 1 : factor, offset);
}

UnitTable ReadUnits() {
    const std::string path = FindCatalog("ZEFDruUnits", kUnitsSum);
    ZEFDruDicReader reader(path.c_str());
    FormulaTable formulas;
    UnitTable units;
    for (ZEFUnicodeString name; reader.NextObject(name) == S_OK;) {
        const ZEFVutSR<ZEFDruUnit> unit = ReadUnit(reader, name, formulas);
        const bool isNew = units.emplace(name, unit).second;
        ZEF_ASSERT_AS(isNew, "rc == TRUE");
        // From here on, later formulas can use this unit by name, with the factor just computed.
        formulas.Define(name, unit->Factor());
    }
    // S_FALSE is the normal end; another status means that the reading broke off.
    ZEF_ASSERT(reader.Status() == S_FALSE);
    return units;
}

// The attributes are only collected here and applied later by CreateMagnitude, so their order
// within an entry does not matter.
struct MagnitudeEntry {
    // Requested anew for each entry, since ReadExponent writes into it.
    ZEFIDruMKSUnit_var dimension = ZEFDruMKSUnit::CreateScalarMKS();
    double epsilon = kDefaultEpsilon;
    std::vector<ZEFUnicodeString> unitNames;
    ZEFUnicodeString aliasOf;
    ZEFUnicodeString mksUnitName;
    bool available = true;
};

std::vector<ZEFUnicodeString> ReadUnitList(ZEFDruDicReader& reader, const ZEFUnicodeString& text) {
    std::vector<ZEFUnicodeString> names;
    if (!text.StartsWith("[") || !text.EndsWith("]")) {
        reader.Error("invalid unit list", text.CastToCharPtr());
        return names;
    }
    // "[mm,cm]" gives mm and cm; the test above ensures that both brackets are there to cut.
    const std::string_view list = text.View().substr(1, text.View().size() - 2);
    ZEFForEachPiece(list, ',', [&](std::string_view name) { names.emplace_back(name); });
    return names;
}

void ReadExponent(ZEFDruDicReader& reader, const ZEFUnicodeString& key,
                  const ZEFUnicodeString& text, ZEFIDruMKSUnit& dimension) {
    int exponent;
    const bool isInteger = ZEFReadLeadingInteger(text.View(), exponent) != 0;
    ZEF_ASSERT_AS(isInteger, "rc == 1");
    // The key must be one character, as ReadMagnitude ensures, because find would accept "KS" too.
    // "S" gives index 2; the blank keeps index 7 occupied, so that "R" gives 8.
    const std::size_t index = kDimensionKeys.find(key.View());
    if (index == std::string_view::npos)
        reader.Error("unknown key", key.CastToCharPtr());
    else
        dimension.SetExponent(static_cast<int>(index), exponent);
}

// The text is the first release of that generation to have the magnitude.
bool ReadAvailability(ZEFDruDicReader& reader, const ZEFUnicodeString& text, int generation) {
    int firstRelease = kNeverAvailable;
    if (text != "no") ZEFReadLeadingInteger(text.View(), firstRelease);
    if (firstRelease < 1) reader.Error("invalid availability", text.CastToCharPtr());

    const ZEFLevelInfo level = ZEFGetMORVALevelInfo();
    // A limit binds only its own generation: at release 5 of it, the text "7" makes the magnitude
    // unavailable and "3" does not. Other generations pass, and a nonzero environment variable
    // lifts the limit.
    return level.version != generation || level.release >= firstRelease ||
           ZEFVutGetIntEnvValue("DRU_ALL_TYPES_AVAILABLE", 0) != 0;
}

// A key of one character is taken as an exponent, so the other attributes need longer names. If
// both availability limits are given, both must allow the magnitude.
MagnitudeEntry ReadMagnitude(ZEFDruDicReader& reader) {
    MagnitudeEntry entry;
    for (ZEFUnicodeString key, value; reader.NextAttribute(key, value) == S_OK;) {
        if (key == "units")
            entry.unitNames = ReadUnitList(reader, value);
        else if (key == "epsilon")
            ReadNumber(reader, value, entry.epsilon);
        else if (key.GetLengthInChar() == 1)
            ReadExponent(reader, key, value, *entry.dimension);
        else if (key == "aliasOf")
            entry.aliasOf = value;
        else if (key == "availabilityQ2")
            entry.available &= ReadAvailability(reader, value, ZEFLevelInfo::kGenerationQ2);
        else if (key == "availabilityQ3")
            entry.available &= ReadAvailability(reader, value, ZEFLevelInfo::kGenerationQ3);
        else if (key == "mksUnit")
            entry.mksUnitName = value;
        else
            reader.Error("unknown key", key.CastToCharPtr());
    }
    return entry;
}

ZEFDruUnit* FindUnit(const UnitTable& units, const ZEFUnicodeString& name) {
    const auto entry = units.find(name);
    return entry == units.end() ? nullptr : entry->second.Get();
}

void CreateMagnitude(const ZEFUnicodeString& name, const MagnitudeEntry& entry,
                     const UnitTable& units) {
    const ZEFVutSR<ZEFDruMagnitude> magnitude =
        ZEFIDruMagnitude_var(ZEFDruTypeDico::CreateStandardType(name, DruMagnitudeStr));
    ZEF_ASSERT_AS(magnitude, "mag");

    ZEFIDruUnit_var mksUnit;
    if (entry.aliasOf.IsNull()) {
        magnitude->InternalSetEpsilon(entry.epsilon);
        magnitude->InternalSetMks(entry.dimension.Get());
        for (const ZEFUnicodeString& unitName : entry.unitNames)
            magnitude->InternalAddUnit(FindUnit(units, unitName));
        // The default, unless the entry names an MKS unit.
        mksUnit = magnitude->StorageUnit();
    } else {
        // The original must exist by now, so it must be available itself and come earlier in the
        // catalogue. The alias takes over its epsilon, dimension and units; those in the alias's
        // own entry are ignored.
        const ZEFIDruMagnitude_var original = ZEFDruTypeDico::FindType(entry.aliasOf);
        magnitude->InternalSetEpsilon(original->Epsilon());
        magnitude->InternalSetMks(original->MKS().Get());
        magnitude->SetUnits(original->Units());
        mksUnit = original->MKSUnit();
    }

    // A named unit wins over both defaults and must be in the catalogue of units.
    if (!entry.mksUnitName.IsNull()) {
        mksUnit = FindUnit(units, entry.mksUnitName);
        ZEF_ASSERT_AS(mksUnit, "mksUnit != NULL_var");
    }
    if (mksUnit) magnitude->InternalSetMksUnit(mksUnit.Get());
}

// Answers whether every magnitude of the catalogue is available.
bool ReadMagnitudes(const UnitTable& units) {
    const std::string path = FindCatalog("ZEFDruMagnitudes", kMagnitudesSum);
    ZEFDruDicReader reader(path.c_str());
    bool allAvailable = true;
    for (ZEFUnicodeString name; reader.NextObject(name) == S_OK;) {
        const MagnitudeEntry entry = ReadMagnitude(reader);
        // Unavailable entries are read all the same, which moves the reader on, but they are not
        // created.
        if (entry.available) CreateMagnitude(name, entry, units);
        allAvailable &= entry.available;
    }
    ZEF_ASSERT(reader.Status() == S_FALSE);
    return allAvailable;
}

}  // namespace

void zef::LoadCatalogs() {
    const UnitTable units = ReadUnits();
    const bool allAvailable = ReadMagnitudes(units);
    // A magnitude that was left out can leave its units without one, so the check below makes
    // sense only when all were created.
    if (!allAvailable || !ZEFDevelopmentStage()) return;
    for (const auto& [name, unit] : units)
        ZEF_ASSERT_AS(unit->Magnitude(), "NULL_var != unit->GetMagnitude()");
}
