// Presents one plain attribute of a feature as a parameter. The value, the rights, the name, the
// facets and the relation are all kept with the attribute; the format and the manipulator live in
// this view only. Its members are those of ZEFIDruParm, ZEFIDruMKS and ZEFIParmEvents.
//
// Once the attribute is deleted each use is logged, readers answer nothing and writers do nothing.
// Writers also pass over a read-only feature.
#pragma once

#include <pelmarix/Export.h>
#include <pelmarix/stored/ZEFDruStoredParm.h>
#include <pelmarix/stored/ZEFDruUAV.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/features/ZEFSpecNewLitt.h>
#include <platform/knowledge/ZEFIDruMKS.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIParmEvents.h>

#include <concepts>
#include <memory>

class ZEFTime;

class PELMARIX_EXPORT ZEFDruParmAttribut : public ZEFSpecNewLitt,
                                           public ZEFDruStoredParm<ZEFDruParmAttribut> {
    ZEF_DECLARE_CLASS(ZEFDruParmAttribut)

public:
    using FacetType = ZEFIDruMKS::FacetType;
    using SendBehavior = ZEFIParmEvents::SendBehavior;
    using UserAccessMode = ZEFIDruParm::UserAccessMode;

    // The positions of the texts in the facet ZEFSpecFacet::Variable.
    enum class VarFacet { Name = 1, InternalRole = 2, TranslatedRole = 3 };

    ZEFDruParmAttribut(ZEFSpecVirtualRoot* feature, const ZEFFelAttrKey& key)
        : ZEFSpecNewLitt(feature, key) {}

    // The parameter of an attribute that has a type which suits it; otherwise null.
    static ZEFIDruParm_var GetNewLiteral(const ZEFISpecAttrAccess_var& access,
                                         const ZEFISpecAttrKey_var& key);

    // The parameter of an attribute, which takes the given type unless it has one already.
    // E_NOTIMPL unless the variable `DRU_ENABLE_DYNAMIC_TYPE` is set; E_INVALIDARG for a missing
    // argument, a list, or a type that does not suit the attribute; E_ACCESSDENIED for a type that
    // is not standard; E_FAIL when the parameter has another type.
    static HRESULT GetTypedParm(ZEFBaseUnknown* object, const ZEFISpecAttrKey* key,
                                const ZEFIDruType* type, ZEFIDruParm_var& parameter);

    // Replaces a type given that way, and unsets the parameter. A failure changes nothing.
    HRESULT TranstypeTo(const ZEFIDruType_var& type);

    // The feature that has the attribute.
    ZEFISpecAttrAccess_var GetAccess() const { return GetObj(); }
    ZEFISpecObject_var GetSpecObject() const { return GetObj(); }
    const ZEFISpecAttrKey_var& GetKey() const { return GetAttrKey(); }
    ZEFSpecNewLitt* GetNewLittSpec() { return this; }

    // Names and roles.

    ZEFUnicodeString Name() const;
    void Rename(const ZEFUnicodeString& name);
    ZEFDru::Boolean IsNamed() const;
    ZEFUnicodeString Pathname(const ZEFIParmPublisher_var& publisher) const;
    ZEFUnicodeString RelativeName(const ZEFIParmPublisher_var& publisher) const;
    ZEFUnicodeString Role(const ZEFIParmPublisher_var& publisher) const;
    ZEFUnicodeString InternalRole() const;
    void SetInternalRole(const ZEFUnicodeString& role);
    ZEFDru::Boolean IsLocal() const;

    // Type and value. Each call of Value makes a new object.

    ZEFIDruType_var Type() const;
    ZEFIDruInst_var Value() const;
    void Valuate(ZEFDru::Boolean value);
    void Valuate(std::same_as<bool> auto value) { Valuate(ZEFDru::Boolean(value)); }
    void Valuate(const ZEFUnicodeString& text);
    void Valuate(double mksValue);
    void Valuate(int value);
    void Valuate(const ZEFIDruInst_var& value);
    void ValuateReal(const ZEFUnicodeString& text);
    void DoValuate(ZEFDru::Boolean changed, const ZEFIDruInst_var& value);
    ZEFDru::Boolean IsSet() const;
    void Unset();

    // Both raise ZEFDruInvalidType.
    void Valuate(const ZEFTime& date);
    void ValuateObject(const ZEFBaseUnknown_var& object);

    // The format is not saved.
    ZEFIParmFormat_var Format() const;
    void SetFormat(const ZEFIParmFormat_var& format);

    // Rights.

    ZEFDruUAV GetUAV() const;

    // Answers whether the rights changed.
    bool SetUAV(const ZEFDruUAV& rights, bool notify);

    ZEFDru::Boolean IsReadOnly() const;
    ZEFDru::Boolean IsConst() const { return GetUAV().constant; }
    void SetConst(ZEFDru::Boolean constant);
    UserAccessMode UserAccess() const { return GetUAV().mode; }
    void SetUserAccess(UserAccessMode mode);
    ZEFDru::Boolean Visibility() const { return GetUAV().visible; }
    void SetVisibility(ZEFDru::Boolean visible);
    ZEFDru::Boolean IsHidden() const { return GetUAV().hidden; }

    // Only the attributes of a parameter set can be hidden.
    void SetHidden(ZEFDru::Boolean hidden);

    // Dimension and facets. Writing a facet sends no event.

    ZEFDru::Boolean IsOutside() const { return true; }
    HRESULT GetFacet(FacetType kind, ZEFListValZEFUnicodeString& texts) const;
    HRESULT GetFacet(FacetType kind, ZEFRawColldouble& numbers) const;
    void GetFacet(FacetType kind, void* list) const;
    HRESULT SetFacet(FacetType kind, const ZEFListValZEFUnicodeString& texts);
    HRESULT SetFacet(FacetType kind, const ZEFRawColldouble& numbers);
    void SetFacet(FacetType kind, const void* list);
    ZEFIDruMKSUnit_var GetMKS() const;

    // Stores nothing, and agrees to any dimension.
    ZEFDru::Boolean SetMKS(const ZEFIDruMKSUnit_var&) { return !IsDeleted(); }

    ZEFIParmManipulator_var CreateManipulator();
    void SetManipulator(const ZEFIParmManipulator_var& manipulator);
    ZEFIParmManipulator_var Manipulator() const;

    // The relation that valuates the parameter.

    ZEFIParmValuator_var Relation() const;

    // Stored as a link, the relation is found again as it is. Otherwise it is found only while it
    // is the one active relation that has the parameter among its outputs. A relation that cannot
    // be stored leaves the parameter without any.
    void SetRelation(const ZEFIParmValuator_var& relation, ZEFDru::Boolean checkDocument,
                     bool asLink = false);

    // Changes only what is remembered of the relation, not the document.
    void PrivateSetRelation(const ZEFIParmValuator_var& relation, bool notify);

    // Frees the parameter without telling anyone.
    void LibereValuant();

    std::unique_ptr<ZEFListValZEFBaseUnknown_var> ImpactedRelations(int mode) const;

    // Events.

    void DefineSendBehavior(SendBehavior behavior);
    void SendChangeValueNotification(ZEFDru::Boolean effective);

    void OnRemove() override;
    HRESULT ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                 const void* context) override;

private:
    // Logs the use of a parameter that is.
    bool IsDeleted() const;
    bool IsWritable() const;

    ZEFUnicodeString GetVarFacet(VarFacet position) const;
    void SetVarFacet(VarFacet position, const ZEFUnicodeString& text);

    bool HoldsValue() const;
    HRESULT WriteValue(const ZEFIDruInst& value);

    ZEFUnicodeString DynamicTypeName() const;
    const ZEFIDruType_var& CachedType() const;
    HRESULT TakeType(const ZEFIDruType& type);

    ZEFIParmValuator_var ReadRelation() const;
    ZEFIParmValuator_var FindWritingRelation() const;
    ZEFUnicodeString EncodeRelation(const ZEFISpecObject_var& relation, bool asLink) const;

    SendBehavior _sendBehavior = SendBehavior::OnEffectiveChange;
    mutable ZEFIDruType_var _type;
    mutable ZEFUnicodeString _dynamicTypeName;  // As it was stored when _type was looked up.
    ZEFIParmManipulator_var _manipulator;
    mutable ZEFIParmValuator_var _relation;
    ZEFIParmFormat_var _format;
};

// Called by the feature modeler, which owns the result, for the view of an attribute.
extern "C" PELMARIX_EXPORT ZEFSpecNewLitt* ZEFDruCreateNewLitt(ZEFSpecVirtualRoot* feature,
                                                               const ZEFFelAttrKey& key);

// Has an attribute parameter take its role, or a feature its display name, from a message
// catalogue. E_INVALIDARG for a null object and for names that cannot be stored, E_FAIL for
// an attribute parameter that cannot be written.
PELMARIX_EXPORT HRESULT ZEFDruSetNLSNamingInfos(ZEFBaseUnknown* object,
                                                const ZEFUnicodeString& catalog,
                                                const ZEFUnicodeString& key);
