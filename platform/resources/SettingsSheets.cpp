/*
 * Implements the five settings sheets and registers a controller class for each. Controllers hold
 * no values of their own: they read and write storage that exists once per sheet, so what one
 * sets, the others return at once. Beside the values there is one set with the names of absent
 * controllers. ZEFSetSettingsSheetPresent edits it, and the registered condition IsPresent
 * consults it. Setters keep what they are given without checking it.
 */
#include <platform/component/Registration.h>
#include <platform/resources/MORVAKnowledgeSheetSettingAtt.h>
#include <platform/resources/SettingsSheets.h>
#include <platform/resources/ZEFIWuxLanguageSheetSettingAtt.h>
#include <platform/resources/ZEFIWuxToleranceSheetSettingAtt.h>
#include <platform/resources/ZEFIWuxUnitsSheetSettingAtt.h>
#include <platform/resources/ZEFIYrbPartInfrastructureSettingAtt.h>

#include <set>
#include <string>
#include <unordered_map>

namespace {

using Text = ZEFUnicodeString;

// The one object of a type. Never destroyed: values are still shown in static destructors.
template <class Values>
Values& Shared() {
    // There is one object for each type argument, made at the first call. Each sheet has its own
    // nested Values type and so its own storage; two sheets using the same type would share their
    // values.
    static auto* const values = new Values;
    return *values;
}

// A type of its own, so that Shared gives this set to nobody else who needs a set of strings.
// std::less<> lets names be looked up without first making a std::string.
struct AbsentControllers : std::set<std::string, std::less<>> {};

// Compares by the controller's class name, so the names given to ZEFSetSettingsSheetPresent must
// be the kController of an interface. Sheets are present unless listed.
int IsPresent(ZEFBaseUnknown* controller, ZEFIID) {
    return !Shared<AbsentControllers>().contains(controller->IsA());
}

// The general options are single values, while decimals and units are kept in one row per
// magnitude. Getters go through RowOf and never add a row; setters add it when it is missing.
class UnitsSheet final : public ZEFIWuxUnitsSheetSettingAtt {
    ZEF_DECLARE_CLASS_AS(UnitsSheet, kController)

public:
    int GetHighExponent() const override { return _values.highExponent; }
    void SetHighExponent(int exponent) override { _values.highExponent = exponent; }
    int GetLowExponent() const override { return _values.lowExponent; }
    void SetLowExponent(int exponent) override { _values.lowExponent = exponent; }
    bool GetSameDisplay() const override { return _values.sameDisplay; }
    void SetSameDisplay(bool same) override { _values.sameDisplay = same; }
    bool GetShowTrailingZeros() const override { return _values.showTrailingZeros; }
    void SetShowTrailingZeros(bool show) override { _values.showTrailingZeros = show; }

    int GetReadOnlyDecimals(const Text& magnitude) const override {
        return RowOf(magnitude).readOnlyDecimals;
    }
    void SetReadOnlyDecimals(const Text& magnitude, int decimals) override {
        // A new row starts with the defaults, so setting one field leaves the others as they were
        // shown before: after setting 5 here, the read-write decimals of that magnitude are still
        // 3 and its unit is empty.
        _values.rows[magnitude].readOnlyDecimals = decimals;
    }
    int GetReadWriteDecimals(const Text& magnitude) const override {
        return RowOf(magnitude).readWriteDecimals;
    }
    void SetReadWriteDecimals(const Text& magnitude, int decimals) override {
        _values.rows[magnitude].readWriteDecimals = decimals;
    }
    Text GetUnitName(const Text& magnitude) const override { return RowOf(magnitude).unit; }
    void SetUnitName(const Text& magnitude, const Text& unit) override {
        _values.rows[magnitude].unit = unit;
    }

private:
    // These initial values are also what a magnitude without a row gets, through `defaultRow`.
    struct Row {
        int readOnlyDecimals = 3;
        int readWriteDecimals = 3;
        Text unit;
    };

    struct Values {
        int highExponent = 6;
        int lowExponent = 6;
        bool sameDisplay = true;
        bool showTrailingZeros = false;
        std::unordered_map<Text, Row> rows;
        // Never written. It lets RowOf return a reference when there is no row, without inserting
        // one from a const getter.
        Row defaultRow;
    };

    // Every value shown comes through here, mostly with nothing set: the name is not even hashed.
    const Row& RowOf(const Text& magnitude) const {
        if (_values.rows.empty()) return _values.defaultRow;
        const auto found = _values.rows.find(magnitude);
        return found == _values.rows.end() ? _values.defaultRow : found->second;
    }

    // Bound when the controller is made, and valid from then on because the shared object is never
    // destroyed.
    Values& _values = Shared<Values>();
};

// Keeps both pairs whatever the activation is: switching it off does not clear them, and readers
// have to check it themselves.
class ToleranceSheet final : public ZEFIWuxToleranceSheetSettingAtt {
    ZEF_DECLARE_CLASS_AS(ToleranceSheet, kController)

public:
    int GetActivation() const override { return _values.activation; }
    void SetActivation(int activation) override { _values.activation = activation; }
    Tolerances GetLengthTolerances() const override { return _values.length; }
    // The pair is replaced as a whole; to change one bound, read the pair, alter it and set it
    // again.
    void SetLengthTolerances(Tolerances tolerances) override { _values.length = tolerances; }
    Tolerances GetAngleTolerances() const override { return _values.angle; }
    void SetAngleTolerances(Tolerances tolerances) override { _values.angle = tolerances; }

private:
    struct Values {
        int activation = 0;
        Tolerances length;
        Tolerances angle;
    };

    Values& _values = Shared<Values>();
};

// Stores the texts as given. The package list is not split here, nor are the directories checked,
// and setting `loadAllPackages` leaves the list in place.
class LanguageSheet final : public ZEFIWuxLanguageSheetSettingAtt {
    ZEF_DECLARE_CLASS_AS(LanguageSheet, kController)

public:
    bool GetLoadAllPackages() const override { return _values.loadAllPackages; }
    void SetLoadAllPackages(bool all) override { _values.loadAllPackages = all; }
    Text GetPackages() const override { return _values.packages; }
    void SetPackages(const Text& packages) override { _values.packages = packages; }
    Text GetTypesDirectory() const override { return _values.types; }
    void SetTypesDirectory(const Text& directory) override { _values.types = directory; }
    Text GetResourcesDirectory() const override { return _values.resources; }
    void SetResourcesDirectory(const Text& directory) override { _values.resources = directory; }

private:
    struct Values {
        bool loadAllPackages = false;
        Text packages;
        Text types;
        Text resources;
    };

    Values& _values = Shared<Values>();
};

class KnowledgeSheet final : public MORVAKnowledgeSheetSettingAtt {
    ZEF_DECLARE_CLASS_AS(KnowledgeSheet, kController)

public:
    int GetEnclosedPaths() const override { return _enclosedPaths; }
    void SetEnclosedPaths(int setting) override { _enclosedPaths = setting; }

private:
    // A plain int needs no destructor, so a static member outlasts static destructors without the
    // help of Shared. The same holds for the bool of PartSheet.
    static inline int _enclosedPaths = 0;
};

class PartSheet final : public ZEFIYrbPartInfrastructureSettingAtt {
    ZEF_DECLARE_CLASS_AS(PartSheet, kController)

public:
    bool GetSynchronizeExternalLinks() const override { return _synchronize; }
    void SetSynchronizeExternalLinks(bool synchronize) override { _synchronize = synchronize; }

private:
    static inline bool _synchronize = true;
};

}  // namespace

// The first registration makes the class creatable as the implementation of its interface; the
// second puts that interface, on this controller, under the condition IsPresent. A sheet without
// the second could not be made absent. The last semicolon comes from the place of use.
#define ZEF_REGISTER_SHEET(Controller, Sheet)                      \
    ZEF_REGISTER(Implementation<Controller, Sheet>().Creatable()); \
    ZEF_REGISTER(Condition<Sheet>(Sheet::kController, IsPresent))

ZEF_REGISTER_SHEET(UnitsSheet, ZEFIWuxUnitsSheetSettingAtt);
ZEF_REGISTER_SHEET(ToleranceSheet, ZEFIWuxToleranceSheetSettingAtt);
ZEF_REGISTER_SHEET(LanguageSheet, ZEFIWuxLanguageSheetSettingAtt);
ZEF_REGISTER_SHEET(KnowledgeSheet, MORVAKnowledgeSheetSettingAtt);
ZEF_REGISTER_SHEET(PartSheet, ZEFIYrbPartInfrastructureSettingAtt);

// Repeating a call changes nothing, since a set holds a name once. A name that no controller has
// is accepted and has no effect on the five sheets. The stored values are not touched, so a sheet
// that returns still has its old settings.
void ZEFSetSettingsSheetPresent(std::string_view controller, bool present) {
    if (present)
        Shared<AbsentControllers>().erase(std::string(controller));
    else
        Shared<AbsentControllers>().emplace(controller);
}
