// A parameter: a named, typed value with rights, whether it lives in memory, in a document or in
// another document behind a proxy.
//
//     const ZEFIDruParm_var length = factory->CreateLength("L", 0.01);
//     length->Valuate("25mm");
//     length->Value()->AsReal();  // 0.025
//     length->Show();             // "25mm"
//
// The same object answers ZEFIParmEvents for its events and ZEFIDruMKS for its facets.
#pragma once

#include <platform/collections/Lists.h>
#include <platform/knowledge/ZEFIDruInst.h>

#include <concepts>
#include <memory>

ZEF_DECLARE_HANDLE(ZEFIDruParm);
ZEF_DECLARE_HANDLE(ZEFIDruUnit);
ZEF_DECLARE_HANDLE(ZEFIParmFormat);
ZEF_DECLARE_HANDLE(ZEFIParmManipulator);
ZEF_DECLARE_HANDLE(ZEFIParmPublisher);
ZEF_DECLARE_HANDLE(ZEFIParmValuator);

using ZEFListValZEFIDruParm_var = ZEFListOf<ZEFIDruParm_var>;

class ZEFIDruParm : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruParm, ZEFBaseUnknown)

public:
    // What the user may do with the parameter. Each mode allows what the ones before it do.
    enum class UserAccessMode {
        Internal = 0,  // Left out of the lists of visible parameters.
        ReadOnly = 1,
        Writable = 2,
        Full = 3,     // The default.
        Dynamic = 4,  // An attribute that was added to an instance at run time.
    };

    // The modes of ImpactedRelations: which use a relation makes of the parameter.
    static constexpr int kAnyUse = 0;
    static constexpr int kUsedAsInput = 1;
    static constexpr int kUsedAsOutput = 2;

    virtual ZEFIDruType_var Type() const = 0;

    virtual ZEFUnicodeString Name() const = 0;
    virtual void Rename(const ZEFUnicodeString& name) = 0;

    // False while the name is only derived from where the parameter is.
    virtual ZEFDru::Boolean IsNamed() const = 0;

    // The whole path, the shortest name and the role as seen from a publisher, which may be null.
    virtual ZEFUnicodeString Pathname(const ZEFIParmPublisher_var& publisher = nullptr) const = 0;
    virtual ZEFUnicodeString RelativeName(const ZEFIParmPublisher_var& publisher) const = 0;
    virtual ZEFUnicodeString Role(const ZEFIParmPublisher_var& publisher = nullptr) const = 0;

    // Whether it belongs to a relation or to nothing at all, rather than to a feature.
    virtual ZEFDru::Boolean IsLocal() const = 0;

    // The text for a person, such as "25mm"; the bare content, "25"; and the text of a real or a
    // magnitude in a unit of the caller's choice. Each is empty when there is nothing to write.
    virtual ZEFUnicodeString Show() const = 0;
    virtual ZEFUnicodeString Content() const = 0;
    virtual ZEFUnicodeString ShowReal(const ZEFIDruUnit_var& unit) const = 0;

    // Whether an editor should refuse input. Valuate does not ask.
    virtual ZEFDru::Boolean IsReadOnly() const = 0;

    // A format replaces the text of Show.
    virtual void SetFormat(const ZEFIParmFormat_var& format) = 0;
    virtual ZEFIParmFormat_var Format() const = 0;

    // The default value of the type while the parameter is unset. A later valuation may change the
    // object in place.
    virtual ZEFIDruInst_var Value() const = 0;

    // Converts the input to the parameter's type, checks it against the manipulator, stores it and
    // tells the listeners. A number is in MKS, and so is a text without a unit. An unreadable text
    // or a refused number leaves the value as it was, and an error record with the error manager.
    virtual void Valuate(ZEFDru::Boolean value) = 0;
    virtual void Valuate(const ZEFUnicodeString& text) = 0;
    virtual void Valuate(double mksValue) = 0;
    virtual void Valuate(int value) = 0;
    virtual void Valuate(const ZEFIDruInst_var& value) = 0;

    // Without this, `true` would be taken for the integer 1, which is the index of "false".
    void Valuate(std::same_as<bool> auto value) { Valuate(ZEFDru::Boolean(value)); }

    // Pass the other parameter's Value: the parameter itself would narrow to no value, which
    // unsets.
    void Valuate(const std::same_as<ZEFIDruParm_var> auto& other) = delete;

    // Reads the text as a number with an optional unit, whatever the parameter's type.
    virtual void ValuateReal(const ZEFUnicodeString& text) = 0;

    // A parameter is set from its first valuation on.
    virtual ZEFDru::Boolean IsSet() const = 0;
    virtual void Unset() = 0;

    virtual ZEFDru::Boolean IsConst() const = 0;
    virtual void SetConst(ZEFDru::Boolean constant) = 0;
    virtual UserAccessMode UserAccess() const = 0;
    virtual void SetUserAccess(UserAccessMode mode) = 0;
    virtual ZEFDru::Boolean Visibility() const = 0;
    virtual void SetVisibility(ZEFDru::Boolean visible) = 0;

    // The manipulator enforces the range and the authorised values. CreateManipulator answers the
    // existing one if there is one; Manipulator answers null until then.
    virtual ZEFIParmManipulator_var CreateManipulator() = 0;
    virtual void SetManipulator(const ZEFIParmManipulator_var& manipulator) = 0;
    virtual ZEFIParmManipulator_var Manipulator() const = 0;

    // The relation that valuates the parameter, or null. With `checkDocument`, a relation of
    // another document is not recorded.
    virtual ZEFIParmValuator_var Relation() const = 0;
    virtual void SetRelation(const ZEFIParmValuator_var& relation,
                             ZEFDru::Boolean checkDocument = true) = 0;

    // The relations that use the parameter; null where no relation can.
    virtual std::unique_ptr<ZEFListValZEFBaseUnknown_var> ImpactedRelations(
        int mode = kAnyUse) const = 0;

    // The heading under which an editor groups the parameter.
    virtual void SetFamily(const ZEFUnicodeString& family) = 0;
    virtual ZEFUnicodeString Family() const = 0;

    // Only a parameter that holds objects takes one; the others raise ZEFDruInvalidType.
    virtual void ValuateObject(const ZEFBaseUnknown_var& object) = 0;

    // Whether the user has put it out of sight, which takes no right away.
    virtual ZEFDru::Boolean IsHidden() const = 0;
    virtual void SetHidden(ZEFDru::Boolean hidden) = 0;

    // The name under which its owner knows it.
    virtual ZEFUnicodeString InternalRole() const = 0;
    virtual void SetInternalRole(const ZEFUnicodeString& role) = 0;

    // As Show, Content and ShowReal, but what is too small for the decimals is written as zero.
    virtual ZEFUnicodeString ShowIso() const = 0;
    virtual ZEFUnicodeString ContentIso() const = 0;
    virtual ZEFUnicodeString ShowRealIso(const ZEFIDruUnit_var& unit) const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIDruParm, Impl> final : ZEFIDruParm {
    ZEF_DECLARE_ADAPTER(Impl)
    ZEFIDruType_var Type() const override { return _impl.Type(); }
    ZEFUnicodeString Name() const override { return _impl.Name(); }
    void Rename(const ZEFUnicodeString& name) override { _impl.Rename(name); }
    ZEFDru::Boolean IsNamed() const override { return _impl.IsNamed(); }
    ZEFUnicodeString Pathname(const ZEFIParmPublisher_var& publisher) const override {
        return _impl.Pathname(publisher);
    }
    ZEFUnicodeString RelativeName(const ZEFIParmPublisher_var& publisher) const override {
        return _impl.RelativeName(publisher);
    }
    ZEFUnicodeString Role(const ZEFIParmPublisher_var& publisher) const override {
        return _impl.Role(publisher);
    }
    ZEFDru::Boolean IsLocal() const override { return _impl.IsLocal(); }
    ZEFUnicodeString Show() const override { return _impl.Show(); }
    ZEFUnicodeString Content() const override { return _impl.Content(); }
    ZEFUnicodeString ShowReal(const ZEFIDruUnit_var& unit) const override {
        return _impl.ShowReal(unit);
    }
    ZEFDru::Boolean IsReadOnly() const override { return _impl.IsReadOnly(); }
    void SetFormat(const ZEFIParmFormat_var& format) override { _impl.SetFormat(format); }
    ZEFIParmFormat_var Format() const override { return _impl.Format(); }
    ZEFIDruInst_var Value() const override { return _impl.Value(); }
    void Valuate(ZEFDru::Boolean value) override { _impl.Valuate(value); }
    void Valuate(const ZEFUnicodeString& text) override { _impl.Valuate(text); }
    void Valuate(double mksValue) override { _impl.Valuate(mksValue); }
    void Valuate(int value) override { _impl.Valuate(value); }
    void Valuate(const ZEFIDruInst_var& value) override { _impl.Valuate(value); }
    void ValuateReal(const ZEFUnicodeString& text) override { _impl.ValuateReal(text); }
    ZEFDru::Boolean IsSet() const override { return _impl.IsSet(); }
    void Unset() override { _impl.Unset(); }
    ZEFDru::Boolean IsConst() const override { return _impl.IsConst(); }
    void SetConst(ZEFDru::Boolean constant) override { _impl.SetConst(constant); }
    UserAccessMode UserAccess() const override { return _impl.UserAccess(); }
    void SetUserAccess(UserAccessMode mode) override { _impl.SetUserAccess(mode); }
    ZEFDru::Boolean Visibility() const override { return _impl.Visibility(); }
    void SetVisibility(ZEFDru::Boolean visible) override { _impl.SetVisibility(visible); }
    ZEFIParmManipulator_var CreateManipulator() override { return _impl.CreateManipulator(); }
    void SetManipulator(const ZEFIParmManipulator_var& manipulator) override {
        _impl.SetManipulator(manipulator);
    }
    ZEFIParmManipulator_var Manipulator() const override { return _impl.Manipulator(); }
    ZEFIParmValuator_var Relation() const override { return _impl.Relation(); }
    void SetRelation(const ZEFIParmValuator_var& relation, ZEFDru::Boolean checkDocument) override {
        _impl.SetRelation(relation, checkDocument);
    }
    std::unique_ptr<ZEFListValZEFBaseUnknown_var> ImpactedRelations(int mode) const override {
        return _impl.ImpactedRelations(mode);
    }
    void SetFamily(const ZEFUnicodeString& family) override { _impl.SetFamily(family); }
    ZEFUnicodeString Family() const override { return _impl.Family(); }
    void ValuateObject(const ZEFBaseUnknown_var& object) override { _impl.ValuateObject(object); }
    ZEFDru::Boolean IsHidden() const override { return _impl.IsHidden(); }
    void SetHidden(ZEFDru::Boolean hidden) override { _impl.SetHidden(hidden); }
    ZEFUnicodeString InternalRole() const override { return _impl.InternalRole(); }
    void SetInternalRole(const ZEFUnicodeString& role) override { _impl.SetInternalRole(role); }
    ZEFUnicodeString ShowIso() const override { return _impl.ShowIso(); }
    ZEFUnicodeString ContentIso() const override { return _impl.ContentIso(); }
    ZEFUnicodeString ShowRealIso(const ZEFIDruUnit_var& unit) const override {
        return _impl.ShowRealIso(unit);
    }
};
