// The base of the parameters whose state lives in a feature of a document. It is an extension of
// that feature, so the two are one component. Its members are named after the operations of
// ZEFIDruParm, ZEFIParmEvents, ZEFIParmTolerance and ZEFIContextualLinkOwner, which a subclass
// registers as adapted. It keeps no rights and no facets.
//
// The object can outlive its feature. Each use is then logged, and works on the remains unless the
// variable `ZEFDruPreventDeletedLiteralFeatureParameterUse` is set to a number other than 0: then
// readers answer nothing and writers do nothing. Writers also pass over a read-only feature.
#pragma once

#include <pelmarix/Export.h>
#include <pelmarix/stored/ZEFDruStoredParm.h>
#include <platform/features/ZEFSpecObjectExt.h>
#include <platform/features/ZEFWFelLiteral.h>
#include <platform/knowledge/ZEFIDruMKS.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIParmEvents.h>

#include <concepts>
#include <cstdint>
#include <memory>

class ZEFTime;
ZEF_DECLARE_HANDLE(ZEFIDocId);
ZEF_DECLARE_HANDLE(ZEFIValue);

class PELMARIX_EXPORT ZEFDruParmFeatureSimple : public ZEFSpecObjectExt,
                                                public ZEFDruStoredParm<ZEFDruParmFeatureSimple> {
    ZEF_DECLARE_CLASS(ZEFDruParmFeatureSimple)

public:
    using FacetType = ZEFIDruMKS::FacetType;
    using SendBehavior = ZEFIParmEvents::SendBehavior;
    using UserAccessMode = ZEFIDruParm::UserAccessMode;

    // The extension behind any face of a feature, or null. No reference is added.
    static ZEFDruParmFeatureSimple* From(const ZEFBaseUnknown_var& object);

    // Names and roles.

    virtual ZEFDru::Boolean IsNamed() const;
    virtual ZEFUnicodeString Pathname(const ZEFIParmPublisher_var& publisher,
                                      ZEFUnicodeString* localName = nullptr) const;
    virtual ZEFUnicodeString RelativeName(const ZEFIParmPublisher_var& publisher) const;
    virtual ZEFUnicodeString Name() const;
    virtual void Rename(const ZEFUnicodeString& name);
    virtual ZEFUnicodeString Role(const ZEFIParmPublisher_var& publisher) const;
    virtual ZEFUnicodeString InternalRole() const { return Role(nullptr); }
    virtual void SetInternalRole(const ZEFUnicodeString&) {}
    ZEFDru::Boolean IsLocal() const;
    ZEFIDruParm_var SelectedLiteral() const { return GetImpl(); }
    ZEFISpecObject_var GetSpecObject() const { return GetImpl(); }

    // Rights. SetVisibility and SetHidden raise ZEFDruNotYetImplemented.

    virtual ZEFDru::Boolean IsConst() const { return IsFeatureParameterNull(); }
    virtual void SetConst(ZEFDru::Boolean) {}
    virtual UserAccessMode UserAccess() const;
    virtual void SetUserAccess(UserAccessMode) {}
    virtual ZEFDru::Boolean IsSet() const { return !IsFeatureParameterNull(); }
    virtual void Unset() { UnsetHook(ZEFDru::True, ZEFDru::True); }
    virtual ZEFDru::Boolean Visibility() const { return !IsFeatureParameterNull(); }
    virtual void SetVisibility(ZEFDru::Boolean visible);
    virtual ZEFDru::Boolean IsHidden() const { return IsFeatureParameterNull(); }
    virtual void SetHidden(ZEFDru::Boolean hidden);
    virtual ZEFDru::Boolean IsReadOnly() const;
    void SetReadOnly(bool readOnly);
    bool GetConst() const { return IsConst(); }
    bool GetIsSet() const { return IsSet(); }
    bool GetReadOnly() const { return IsReadOnly(); }

    // Type and value.

    virtual ZEFIDruType_var Type() const;
    virtual ZEFIDruInst_var Value() const = 0;

    // Zero or empty without a value.
    ZEFDru::Boolean AsBoolean() const;
    int AsInteger() const;
    double AsReal() const;
    ZEFUnicodeString AsString() const;
    ZEFBaseUnknown_var AsObject() const;

    // E_ACCESSDENIED once deleted, E_FAIL without such a value.
    HRESULT AsBoolean(bool& value) const;
    HRESULT AsInteger(int& value) const;
    HRESULT AsReal(double& mksValue) const;
    HRESULT AsString(ZEFUnicodeString& text) const;
    HRESULT AsObject(ZEFBaseUnknown_var& object) const;

    double ValueStored() const;

    // Whether the other parameter has the same value. Never true when either has none, nor when
    // the other is no parameter.
    bool Compare(const ZEFIValue_var& other) const;

    void Valuate(ZEFDru::Boolean value);
    void Valuate(std::same_as<bool> auto value) { Valuate(ZEFDru::Boolean(value)); }
    void Valuate(const ZEFUnicodeString& text);
    void Valuate(int value);
    void Valuate(double mksValue);
    void ValuateReal(const ZEFUnicodeString& text);
    void ValuateStored(double value);

    // A null value leaves the parameter as it is.
    void Valuate(const ZEFIDruInst_var& value);

    // Both raise ZEFDruInvalidType.
    void Valuate(const ZEFTime& date);
    virtual void ValuateObject(const ZEFBaseUnknown_var& object);

    // The last step of every valuation: stores the value and tells the listeners.
    virtual void DoValuate(ZEFDru::Boolean changed, const ZEFIDruInst_var& value);

    // The format is not saved.
    ZEFIParmFormat_var Format() const;
    void SetFormat(const ZEFIParmFormat_var& format);

    // Dimension and facets. SetFacet and the tolerances, but for Exist, raise
    // ZEFDruNotYetImplemented.

    ZEFIDruMKSUnit_var GetMKS() const;
    ZEFDru::Boolean SetMKS(const ZEFIDruMKSUnit_var& dimension);
    virtual ZEFIParmManipulator_var Manipulator() const { return nullptr; }
    virtual void SetManipulator(const ZEFIParmManipulator_var&) {}
    virtual ZEFIParmManipulator_var CreateManipulator() { return nullptr; }
    virtual void GetFacet(FacetType, void*) const {}
    virtual void SetFacet(FacetType kind, const void* list);
    virtual void SetMinimumTolerance(double minimum);
    virtual void SetMaximumTolerance(double maximum);
    virtual double GetMinimumTolerance() const;
    virtual double GetMaximumTolerance() const;
    virtual int Exist() const { return 0; }
    virtual void Suppress();

    // Events.

    void DefineSendBehavior(SendBehavior behavior) { _sendBehavior = behavior; }
    void SendChangeValueNotification(ZEFDru::Boolean effective);
    void SendRenameNotification();

    // The relation that valuates the parameter.

    ZEFIParmValuator_var Relation() const;

    // A relation that cannot be stored leaves the parameter without any.
    void SetRelation(const ZEFIParmValuator_var& relation, ZEFDru::Boolean checkDocument);

    // These two change only what is remembered of the relation, not the document.
    void PrivateSetRelation(const ZEFIParmValuator_var& relation, bool notify);
    void LibereValuant() { _valuator.Reset(); }

    virtual std::unique_ptr<ZEFListValZEFBaseUnknown_var> ImpactedRelations(int mode) const;

    // Links to other documents, and the update.

    // Whether a relation or a link that can be followed gives the value.
    ZEFDru::Boolean HasAnInput() const;

    int Build() override;
    int Update(const ZEFBaseUnknown_var& context = nullptr) override;
    bool IsUpToDate(const ZEFBaseUnknown_var& context = nullptr) override;

    virtual HRESULT ContextChange(ZEFNotification*) { return E_NOTIMPL; }
    virtual HRESULT PathChange(ZEFNotification* notification);
    virtual HRESULT ValueChange(ZEFNotification* notification);

    // Looks again for what the links designate.
    void RespondingToContainerLoaded();

    // Stops following the links. For LifeCycleObject::kDelete, their keepers also drop them.
    void RemoveLink(int mode);

    // Cuts the links for good; the parameter keeps its value and becomes a dynamic one.
    void Break();

    void remove(int mode) override;
    HRESULT ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                 const void* context) override;

protected:
    ZEFDruParmFeatureSimple() = default;

    // Whether the parameter must act as deleted. Logs the use of one that is.
    bool IsFeatureParameterNull() const;
    bool IsWritable() const { return !IsFeatureParameterNull() && !Literal().IsReadOnly(); }
    ZEFWFelLiteral Literal() const { return ZEFWFelLiteral(this); }

    // Marks the parameter unset or set, and answers whether that changed its state. Becoming set
    // is announced as a change of value unless `quiet`.
    virtual ZEFDru::Boolean ChangeSetState(ZEFDru::Boolean /*unset*/, ZEFDru::Boolean /*quiet*/) {
        return false;
    }

    // Where a valuation from a null value ends.
    virtual void UnsetHook(ZEFDru::Boolean, ZEFDru::Boolean) {}

private:
    // What the last look at the links found.
    enum class LinkAnalysis : std::uint8_t {
        Pending,  // None was taken yet, or the object of a link was missing.
        Linked,
        Excused,  // The link is broken, and no input of the feature until it is mended.
        NothingExternal,
    };

    HRESULT WriteLiteral(const ZEFIDruInst& value, ZEFWFelLiteral::WriteMode mode) const;

    ZEFIParmValuator_var StoreValuator(const ZEFIParmValuator_var& relation, bool checkDocument);
    bool IsInSameDocument(const ZEFISpecObject_var& other) const;

    bool NeedExternalSynchro() const;
    void SetInput(const ZEFISpecObject_var& input);
    void ReleaseDeadDocumentLink();
    void AnalyseLinks();
    bool FindReference();
    bool IsInputUpToDate(const ZEFISpecObject_var& input);
    void DependOnInputUnlessBroken();
    void RecordBrokenStamp();
    ZEFIDocId_var GetDocId() const;
    void ManageCBOnContainerLoaded(bool subscribe);
    void SetReference(const ZEFISpecObject_var& reference);
    void RespondingToReferenceModified();
    bool CleanUp();
    void CleanExternalLink();

    ZEFIParmFormat_var _format;
    mutable ZEFIParmValuator_var _valuator;
    mutable ZEFIDruType_var _type;
    ZEFIParmEvents_var _reference;  // The parameter that a link or a reference designates.
    ZEFISpecObject_var _input;      // The link itself, an input of the feature.
    SendBehavior _sendBehavior = SendBehavior::OnEffectiveChange;
    LinkAnalysis _analysis = LinkAnalysis::Pending;
    bool _awaitsDocument = false;
};

// What the platform can tell a parameter. Only the first has an effect.
enum class ZEFDruExternalEvent {
    ContainerLoaded = 0,
    ContainerUnloaded = 1,
    ContainerSaved = 2,
    ContainerModified = 3,
};

// E_FAIL when the object is no parameter. Any other event is a broken invariant.
PELMARIX_EXPORT HRESULT ZEFDruNotifyParameter(const ZEFBaseUnknown_var& object,
                                              ZEFDruExternalEvent event);
