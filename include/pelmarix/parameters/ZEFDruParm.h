// A parameter that lives in memory only. Facets cost nothing until one is written.
//
// It answers ZEFIDruParm, ZEFIDruMKS and ZEFIParmEvents, where its operations are described.
// Callers normally get one from ZEFParmDictionary::GetVolatileFactory.
#pragma once

#include <pelmarix/Export.h>
#include <platform/diagnostics/ZEFVutMlkTracker.h>
#include <platform/knowledge/ZEFIDruMKS.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIParmEvents.h>

#include <concepts>
#include <cstdint>
#include <memory>

class ZEFTime;
struct ZEFDruParmData;

template <class Parm>
class ZEFDruParmValuation;

class PELMARIX_EXPORT ZEFDruParm : public ZEFCallbackManager {
    ZEF_DECLARE_CLASS(ZEFDruParm)

public:
    ZEF_POOLED

    using FacetType = ZEFIDruMKS::FacetType;
    using SendBehavior = ZEFIParmEvents::SendBehavior;
    using UserAccessMode = ZEFIDruParm::UserAccessMode;

    // A value is shared, not copied, and makes the parameter set.
    ZEFDruParm(const ZEFIDruType_var& type, const ZEFUnicodeString& name,
               ZEFDru::Boolean outside = true, ZEFIDruInst* value = nullptr, bool set = false);

    // A constant of the value's type.
    ZEFDruParm(const ZEFIDruInst_var& value, const ZEFUnicodeString& name,
               ZEFDru::Boolean outside = true);

    ZEFDruParm(const ZEFDruParm&) = delete;
    ZEFDruParm& operator=(const ZEFDruParm&) = delete;
    ~ZEFDruParm() override;

    // Type and names. Rename tells nobody: that is SendRenameNotification.
    virtual ZEFIDruType_var Type() const;
    virtual ZEFUnicodeString Name() const;
    virtual void Rename(const ZEFUnicodeString& name);
    virtual ZEFDru::Boolean IsNamed() const;
    virtual ZEFUnicodeString Pathname(const ZEFIParmPublisher_var& publisher) const;
    virtual ZEFUnicodeString RelativeName(const ZEFIParmPublisher_var& publisher) const;
    virtual ZEFUnicodeString Role(const ZEFIParmPublisher_var& publisher) const;
    virtual ZEFUnicodeString Family() const;
    void SetFamily(const ZEFUnicodeString&) {}
    ZEFUnicodeString InternalRole() const { return Role(nullptr); }
    void SetInternalRole(const ZEFUnicodeString&) {}
    ZEFDru::Boolean IsLocal() const { return true; }

    // The value. A constant raises ZEFDruConstObject when unset, but is valuated like any other.
    virtual ZEFIDruInst_var Value() const;
    virtual double ValueStored() const;
    virtual ZEFDru::Boolean IsSet() const;
    virtual void Unset();
    virtual void Valuate(ZEFDru::Boolean value);
    void Valuate(std::same_as<bool> auto value) { Valuate(ZEFDru::Boolean(value)); }
    virtual void Valuate(const ZEFUnicodeString& text);
    virtual void Valuate(int value);
    virtual void Valuate(double mksValue);
    virtual void Valuate(const ZEFIDruInst_var& value);
    void Valuate(const ZEFTime& date);
    void ValuateReal(const ZEFUnicodeString& text);
    virtual void ValuateStored(double value);
    virtual void ValuateObject(const ZEFBaseUnknown_var& object);

    // The end of every valuation: keeps the value, marks the parameter set and sends the event.
    virtual void DoValuate(ZEFDru::Boolean changed, const ZEFIDruInst_var& value);

    // Raises ZEFDruConstObject for a constant and ZEFDruInvalidType for a value of a foreign type.
    void CheckVal(const ZEFIDruInst_var& value) const;

    // Texts.
    virtual ZEFUnicodeString Show() const;
    virtual ZEFUnicodeString Content() const;
    virtual ZEFUnicodeString ShowReal(const ZEFIDruUnit_var& unit) const;
    virtual ZEFUnicodeString ShowIso() const;
    virtual ZEFUnicodeString ContentIso() const;
    virtual ZEFUnicodeString ShowRealIso(const ZEFIDruUnit_var& unit) const;
    ZEFIParmFormat_var Format() const;
    void SetFormat(const ZEFIParmFormat_var& format);

    // Rights. A setter that changes one sends "OnChangeVisu".
    virtual UserAccessMode UserAccess() const;
    virtual void SetUserAccess(UserAccessMode mode);
    virtual ZEFDru::Boolean IsReadOnly() const;
    ZEFDru::Boolean IsConst() const { return Has(kConstant); }
    void SetConst(ZEFDru::Boolean constant) { ChangeDisplayFlag(kConstant, constant); }
    ZEFDru::Boolean IsHidden() const { return Has(kHidden); }
    void SetHidden(ZEFDru::Boolean hidden) { ChangeDisplayFlag(kHidden, hidden); }
    ZEFDru::Boolean Visibility() const { return Has(kVisible); }
    void SetVisibility(ZEFDru::Boolean visible) { ChangeDisplayFlag(kVisible, visible); }

    // Relations, which only stored parameters have.
    virtual ZEFIParmValuator_var Relation() const;
    void SetRelation(const ZEFIParmValuator_var&, ZEFDru::Boolean) {}
    std::unique_ptr<ZEFListValZEFBaseUnknown_var> ImpactedRelations(int) const { return nullptr; }

    ZEFIParmManipulator_var Manipulator() const;
    ZEFIParmManipulator_var CreateManipulator();
    void SetManipulator(const ZEFIParmManipulator_var& manipulator);

    // Facets and dimension. The untyped forms serve the tolerance, the range and the values only.
    HRESULT GetFacet(FacetType kind, ZEFListValZEFUnicodeString& texts) const;
    HRESULT GetFacet(FacetType kind, ZEFRawColldouble& numbers) const;
    void GetFacet(FacetType kind, void* list) const;
    HRESULT SetFacet(FacetType kind, const ZEFListValZEFUnicodeString& texts);
    HRESULT SetFacet(FacetType kind, const ZEFRawColldouble& numbers);
    void SetFacet(FacetType kind, const void* list);
    ZEFDru::Boolean IsOutside() const { return Has(kOutside); }
    ZEFIDruMKSUnit_var GetMKS() const;
    ZEFDru::Boolean SetMKS(const ZEFIDruMKSUnit_var& dimension);

    // Makes room for the facets, the format and the manipulator. Their setters do so themselves.
    void AllocateData();

    // Events.
    static ZEFCallbackEvent GetRenameNotification();
    static ZEFCallbackEvent GetChangeVisuNotification();
    static ZEFCallbackEvent GetChangeValueNotification();
    static ZEFCallbackEvent GetDeleteNotification();
    static ZEFCallbackEvent GetChangeParmValuatorNotification();
    void DefineSendBehavior(SendBehavior behavior) {
        _sendBehavior = static_cast<std::uint8_t>(behavior);
    }
    void SendChangeValueNotification(ZEFDru::Boolean effective);
    void SendChangeVisuNotification();
    void SendRenameNotification();

    // Gives the leak tracker the name and the type of a parameter that outlived its users.
    static int MlkTrackerPrettyPrint(const ZEFBaseUnknown* object,
                                     ZEFVutMlkTracker::Printer& printer);

protected:
    // What the parameter holds, without making a default value.
    const ZEFIDruInst_var& HeldValue() const { return _value; }
    void Hold(ZEFIDruInst_var value) const { _value = std::move(value); }

    // The value that a valuation works on, in place, before it reaches DoValuate.
    virtual ZEFIDruInst_var WorkingValue() const { return Value(); }

private:
    friend class ZEFDruParmValuation<ZEFDruParm>;

    enum Flag : std::uint8_t { kSet = 1, kHidden = 2, kOutside = 4, kVisible = 8, kConstant = 16 };

    bool Has(Flag flag) const { return (_flags & flag) != 0; }
    void SetFlag(Flag flag, bool on) { _flags = on ? _flags | flag : _flags & ~flag; }
    void ChangeDisplayFlag(Flag flag, bool on);
    ZEFDruParmData& Data();

    // Three bytes, which fit in the padding of the base.
    std::uint8_t _userAccess = static_cast<std::uint8_t>(UserAccessMode::Full);
    std::uint8_t _sendBehavior = static_cast<std::uint8_t>(SendBehavior::OnEffectiveChange);
    std::uint8_t _flags = kVisible;

    mutable ZEFIDruInst_var _value;  // Reading an unset parameter makes its default value.
    ZEFIDruType_var _type;
    ZEFUnicodeString _name;
    std::unique_ptr<ZEFDruParmData> _data;
};
