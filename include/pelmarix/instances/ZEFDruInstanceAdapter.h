// The base of knowledge instances: a feature's view with listeners. A subclass answers ZEFIInstance
// by registering that interface's adapter:
//
//     ZEF_REGISTER(DataExtension<PadInstance>("Pad").Adapts<ZEFIInstance, ZEFIParmPublisher>());
//
// Listeners are called in the order they came, and may leave or dismiss others while they are.
#pragma once

#include <pelmarix/instances/ZEFDruBasicAdapter.h>

class PELMARIX_EXPORT ZEFDruInstanceAdapter : public ZEFDruBasicAdapter {
public:
    ZEFDruInstanceAdapter() = default;

    // Listeners stay with the instance that they were added to.
    ZEFDruInstanceAdapter(const ZEFDruInstanceAdapter& other) : ZEFDruBasicAdapter(other) {}
    ZEFDruInstanceAdapter& operator=(const ZEFDruInstanceAdapter&) { return *this; }

    // No listener may be left.
    ~ZEFDruInstanceAdapter() override;

    // The instance stays alive while it has a listener. Deleting or closing it dismisses them all,
    // and from then on this is E_FAIL.
    HRESULT AddInstanceListener(const ZEFIInstanceListener_var& listener);

    // Removes every entry of the listener. E_FAIL when there are listeners and it is none of them.
    HRESULT RemoveInstanceListener(const ZEFIInstanceListener_var& listener);

    HRESULT AdviseInstanciated(const ZEFUnicodeString& name, const ZEFIValue_var& value);
    HRESULT AdviseRemoved();
    HRESULT AdviseModification();
    HRESULT AdviseTypeChanged();
    virtual HRESULT AdviseAttributeChanged(const ZEFUnicodeString& name,
                                           const ZEFIValue_var& value);
    HRESULT AdviseDynamicAttributeAdded(const ZEFUnicodeString& name, const ZEFIValue_var& value);
    HRESULT AdviseDynamicAttributeRemoved(const ZEFUnicodeString& name, const ZEFIValue_var& value);
    HRESULT AdviseDynamicAttributeRenamed(const ZEFUnicodeString& oldName,
                                          const ZEFUnicodeString& newName);

    // E_INVALIDARG for an event that is no ZEFIDruSignature.
    virtual HRESULT AdviseSpecificEvent(const ZEFBaseUnknown_var& event,
                                        const ZEFListValZEFBaseUnknown_var& arguments);

    HRESULT ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                 const void* context) override;

private:
    template <class Operation, class... Arguments>
    HRESULT Advise(Operation operation, const Arguments&... arguments);
    void CleanListener();

    // The listeners' components. While there are any, the instance holds a reference on itself.
    std::unique_ptr<ZEFListValZEFBaseUnknown_var> _instanceListeners;
};
