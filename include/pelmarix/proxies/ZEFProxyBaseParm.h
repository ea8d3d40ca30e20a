// A parameter that stands in one document for a parameter of another, its target.
//
// It keeps a copy of the target's name, state and value, so it can be read while the target's
// document is not loaded. Every change goes to the target, loading that document if need be, and
// the target's changes and deletion come back as the proxy's own events. A stored parameter makes
// proxies of itself through ZEFIProxyFactory.
#pragma once

#include <pelmarix/Export.h>
#include <pelmarix/proxies/ZEFIProxyParmEvents.h>
#include <platform/component/ZEFBaseUnknown_WR.h>
#include <platform/features/ZEFSpecProxy.h>
#include <platform/knowledge/ZEFIDruMKS.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIParmEvents.h>

#include <memory>

class ZEFDruUsrAny;

// For the use of other libraries; the engine neither reads nor writes it.
PELMARIX_EXPORT extern int ZEFDruProxyParameters;

class PELMARIX_EXPORT ZEFProxyBaseParm : public ZEFSpecProxy {
    ZEF_DECLARE_CLASS(ZEFProxyBaseParm)

public:
    using FacetType = ZEFIDruMKS::FacetType;
    using UserAccessMode = ZEFIDruParm::UserAccessMode;

    // Empty when the target is deleted, or when its document is absent and is not to be loaded.
    // Finding the target starts the proxy following it.
    void GetTargetParm(ZEFIDruParm_var& target, bool load);

    // ZEFSpecProxy.
    HRESULT GetTarget(ZEFIID interfaceId, void** target, bool load) override;
    HRESULT Synchronize() override;
    int AddRefProxy(const ZEFUnicodeString& user) override;
    int ReleaseProxy(const ZEFUnicodeString& user) override;
    void remove(int mode) override;
    HRESULT ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                 const void* context) override;
    HRESULT Stream(ZEFStreamArea& area) override;
    HRESULT UnStream(const ZEFStreamArea* area) override;

    // The version, 0 to 4, that suits the release being saved for, and that of the last stream
    // read.
    static int GetStreamVersion();
    static int GetReadVersion();

    // ZEFIParmRestore: catches up with the target and starts listening for its document.
    void Restore();

    // ZEFIDruParm, answered from the copy.
    virtual ZEFIDruType_var Type() const = 0;
    ZEFUnicodeString Name() const { return _name; }
    ZEFDru::Boolean IsNamed() const { return Has(kNamed); }
    ZEFDru::Boolean IsReadOnly() const { return Has(kReadOnly); }
    ZEFDru::Boolean IsSet() const { return Has(kSet); }
    ZEFDru::Boolean IsConst() const { return Has(kConstant); }
    ZEFDru::Boolean Visibility() const { return Has(kVisible); }
    ZEFDru::Boolean IsHidden() const { return Has(kHidden); }
    UserAccessMode UserAccess() const { return _userAccess; }

    // ZEFIDruParm, answered by the target while it is at hand. These load nothing.
    ZEFUnicodeString Pathname(const ZEFIParmPublisher_var& publisher);
    ZEFUnicodeString RelativeName(const ZEFIParmPublisher_var& publisher);
    virtual ZEFIDruInst_var Value();
    ZEFUnicodeString Show() const;
    ZEFUnicodeString ShowIso() const;
    virtual ZEFUnicodeString Content() const;
    virtual ZEFUnicodeString ContentIso() const;
    ZEFUnicodeString ShowReal(const ZEFIDruUnit_var& unit) const;
    ZEFUnicodeString ShowRealIso(const ZEFIDruUnit_var& unit) const;
    void Unset();
    ZEFIParmManipulator_var CreateManipulator();
    ZEFIParmManipulator_var Manipulator();

    // ZEFIDruParm, handed to the target, whose document they load. A valuation that the copy
    // refuses, or that would not change it, loads nothing.
    virtual void Valuate(ZEFDru::Boolean value);
    virtual void Valuate(const ZEFUnicodeString& text);
    virtual void Valuate(double mksValue);
    virtual void Valuate(int value);
    virtual void Valuate(const ZEFIDruInst_var& value);
    void Valuate(std::same_as<bool> auto value) { Valuate(ZEFDru::Boolean(value)); }
    virtual void ValuateReal(const ZEFUnicodeString& text);
    void Rename(const ZEFUnicodeString& name);  // Leaves an attribute parameter alone.
    void SetConst(ZEFDru::Boolean constant);
    void SetVisibility(ZEFDru::Boolean visible);
    void SetHidden(ZEFDru::Boolean hidden);
    void SetUserAccess(UserAccessMode mode);
    void SetManipulator(const ZEFIParmManipulator_var& manipulator);
    void SetInternalRole(const ZEFUnicodeString& role);
    ZEFIParmValuator_var Relation();
    void SetRelation(const ZEFIParmValuator_var& relation, ZEFDru::Boolean checkDocument);
    std::unique_ptr<ZEFListValZEFBaseUnknown_var> ImpactedRelations(int mode);

    // ZEFIDruParm, for what a proxy does not have.
    ZEFUnicodeString Role(const ZEFIParmPublisher_var&) const { return {}; }
    ZEFUnicodeString InternalRole() const { return {}; }
    ZEFUnicodeString Family() const { return {}; }
    void SetFamily(const ZEFUnicodeString&) {}
    ZEFIParmFormat_var Format() const { return nullptr; }
    void SetFormat(const ZEFIParmFormat_var&) {}
    ZEFDru::Boolean IsLocal() const { return false; }
    virtual void ValuateObject(const ZEFBaseUnknown_var& object);  // Raises ZEFDruInvalidType.

    // ZEFIDruMKS. Facets are the target's: writing one loads its document, reading one does not.
    ZEFDru::Boolean IsOutside() const { return true; }
    HRESULT GetFacet(FacetType kind, ZEFListValZEFUnicodeString& texts);
    HRESULT GetFacet(FacetType kind, ZEFRawColldouble& numbers);
    virtual void GetFacet(FacetType kind, void* list);
    HRESULT SetFacet(FacetType kind, const ZEFListValZEFUnicodeString& texts);
    HRESULT SetFacet(FacetType kind, const ZEFRawColldouble& numbers);
    virtual HRESULT SetFacet(FacetType kind, const void* list);
    ZEFIDruMKSUnit_var GetMKS() const;
    ZEFDru::Boolean SetMKS(const ZEFIDruMKSUnit_var&) { return false; }

    // ZEFIParmEvents and ZEFIProxyParmEvents. Changes of value are always sent.
    ZEFCallbackEvent GetRenameNotification() const;
    ZEFCallbackEvent GetChangeValueNotification() const;
    ZEFCallbackEvent GetChangeVisuNotification() const;
    ZEFCallbackEvent GetDeleteNotification() const;
    virtual void SendChangeVisuNotification();
    virtual void DefineSendBehavior(ZEFIParmEvents::SendBehavior) {}
    virtual void SendChangeValueNotification(ZEFDru::Boolean effective);
    virtual ZEFCallbackEvent GetTargetUnloadNotification() const { return "OnTargetUnload"; }
    virtual ZEFCallbackEvent GetTargetLoadNotification() const { return "OnTargetLoad"; }

    // Copies the target's name and state; a subclass adds the value.
    virtual void SynchronizeWithTarget(const ZEFIDruParm_var& target);

    // A new value made from the copy.
    virtual ZEFHandle<ZEFDruUsrAny> GetLocalValue() const = 0;

protected:
    // Empty, to be filled by UnStream.
    ZEFProxyBaseParm() = default;

    // With an attribute name, the parameter is that attribute of the target.
    ZEFProxyBaseParm(const ZEFILinkableObject_var& target, ZEFUnicodeString attribute,
                     const ZEFIContainer_var& container);

    HRESULT GetTargetAttributeName(ZEFUnicodeString& name) const override;
    void BindTarget() override;

private:
    // The bits of `_state`, which is stored as it is.
    enum StateBit : std::uint8_t {
        kNamed = 0x01,
        kReadOnly = 0x02,
        kSet = 0x04,
        kConstant = 0x08,
        kVisible = 0x10,
        kHidden = 0x20,
        kHasRelation = 0x40,
        kBound = 0x80,  // Synchronised at least once.
    };

    bool Has(StateBit bit) const { return (_state & bit) != 0; }
    void Set(StateBit bit, bool on) { _state = on ? _state | bit : _state & ~bit; }

    ZEFIDruParm_var TargetAtHand();
    ZEFIDruParm_var LoadedTarget();

    template <class Change>
    void ChangeTarget(Change change);
    template <class Valuation>
    void ValuateTarget(Valuation valuate);
    template <class List>
    HRESULT SetTargetFacet(FacetType kind, const List& list);

    void FollowTarget(const ZEFIParmEvents_var& target);
    void StopFollowingTarget();
    void OnTargetChanged();
    void OnTargetDeleted();

    void AwaitTargetLoad();
    void AwaitTargetUnload();
    void StopAwaiting();
    void OnDocumentLoaded();
    void OnDocumentRemoved(const ZEFNotification* notification);

    void ListenToProducts();
    void StopListeningToProducts();
    void Dispatch(ZEFCallbackEvent event);

    ZEFUnicodeString _name;
    ZEFUnicodeString _pathname;
    ZEFUnicodeString _attribute;
    std::uint8_t _state = 0;
    UserAccessMode _userAccess = UserAccessMode::Internal;
    bool _countsUsers = true;

    ZEFBaseUnknown_WR _followed;
    ZEFCallback _onTargetChanged = 0;
    ZEFCallback _onTargetDeleted = 0;
    ZEFCallback _onDocumentEvent = 0;  // The load or the removal: never both.
    ZEFBaseUnknown_WR _productType;
};
