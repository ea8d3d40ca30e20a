#include <pelmarix/instances/ZEFDruInstanceAdapter.h>
#include <platform/knowledge/ZEFIDruArg.h>
#include <platform/knowledge/ZEFIDruSignature.h>
#include <platform/knowledge/ZEFIInstanceListener.h>
#include <platform/knowledge/ZEFIListenedType.h>
#include <platform/knowledge/ZEFIType.h>

namespace {

// The type whose instances an event happens to: that of its first argument.
ZEFIType_var SubjectType(const ZEFIDruSignature& event) {
    const auto* arguments = event.Arguments();
    if (!arguments || arguments->IsEmpty()) return nullptr;
    const ZEFIDruArg_var subject = (*arguments)[1];
    if (!subject) return nullptr;
    return subject->Type();
}

}  // namespace

ZEFDruInstanceAdapter::~ZEFDruInstanceAdapter() {
    ZEF_ASSERT(!_instanceListeners);
}

HRESULT ZEFDruInstanceAdapter::AddInstanceListener(const ZEFIInstanceListener_var& listener) {
    if (!listener || IsNull()) return E_FAIL;
    if (!_instanceListeners) {
        _instanceListeners = std::make_unique<ZEFListValZEFBaseUnknown_var>();
        AddRef();
    }
    _instanceListeners->Append(listener.Identity());
    return S_OK;
}

HRESULT ZEFDruInstanceAdapter::RemoveInstanceListener(const ZEFIInstanceListener_var& listener) {
    if (!listener) return E_INVALIDARG;
    if (!_instanceListeners) return S_OK;

    // The list may hold the last reference to either of them.
    const ZEFBaseUnknown_var self = this;
    const ZEFBaseUnknown_var leaving = listener;
    const int removed = _instanceListeners->RemoveIf(
        [&](const ZEFBaseUnknown_var& entry) { return entry == leaving; });
    if (_instanceListeners->IsEmpty()) CleanListener();
    return removed != 0 ? S_OK : E_FAIL;
}

// The caller holds the instance, which may have no other reference than the one released here.
void ZEFDruInstanceAdapter::CleanListener() {
    if (const auto dismissed = std::move(_instanceListeners)) Release();
}

HRESULT ZEFDruInstanceAdapter::ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                                    const void* context) {
    if (to != ZEFComponentState::Destroyed || !_instanceListeners)
        return ZEFDruBasicAdapter::ChangeComponentState(from, to, context);
    const ZEFBaseUnknown_var self = this;
    CleanListener();
    return ZEFDruBasicAdapter::ChangeComponentState(from, to, context);
}

template <class Operation, class... Arguments>
HRESULT ZEFDruInstanceAdapter::Advise(Operation operation, const Arguments&... arguments) {
    if (!_instanceListeners) return S_OK;
    const ZEFIInstance_var instance = this;
    const ZEFListValZEFBaseUnknown_var audience = *_instanceListeners;
    for (const ZEFIInstanceListener_var listener : audience)
        if (listener) (listener.Get()->*operation)(instance, arguments...);
    return S_OK;
}

HRESULT ZEFDruInstanceAdapter::AdviseInstanciated(const ZEFUnicodeString& name,
                                                  const ZEFIValue_var& value) {
    return Advise(&ZEFIInstanceListener::Instanciated, name, value);
}

HRESULT ZEFDruInstanceAdapter::AdviseRemoved() {
    return Advise(&ZEFIInstanceListener::Removed);
}

HRESULT ZEFDruInstanceAdapter::AdviseModification() {
    return Advise(&ZEFIInstanceListener::Modification);
}

HRESULT ZEFDruInstanceAdapter::AdviseTypeChanged() {
    return Advise(&ZEFIInstanceListener::TypeChanged);
}

HRESULT ZEFDruInstanceAdapter::AdviseAttributeChanged(const ZEFUnicodeString& name,
                                                      const ZEFIValue_var& value) {
    return Advise(&ZEFIInstanceListener::AttributeChanged, name, value);
}

HRESULT ZEFDruInstanceAdapter::AdviseDynamicAttributeAdded(const ZEFUnicodeString& name,
                                                           const ZEFIValue_var& value) {
    return Advise(&ZEFIInstanceListener::AttributeAdded, name, value);
}

HRESULT ZEFDruInstanceAdapter::AdviseDynamicAttributeRemoved(const ZEFUnicodeString& name,
                                                             const ZEFIValue_var&) {
    return Advise(&ZEFIInstanceListener::AttributeRemoved, name);
}

HRESULT ZEFDruInstanceAdapter::AdviseDynamicAttributeRenamed(const ZEFUnicodeString& oldName,
                                                             const ZEFUnicodeString& newName) {
    return Advise(&ZEFIInstanceListener::AttributeRenamed, oldName, newName);
}

HRESULT ZEFDruInstanceAdapter::AdviseSpecificEvent(const ZEFBaseUnknown_var& event,
                                                   const ZEFListValZEFBaseUnknown_var& arguments) {
    const ZEFIDruSignature_var signature = event;
    if (!signature) return E_INVALIDARG;

    const ZEFBaseUnknown_var self = this;  // The last listener may leave while it is told.
    Advise(&ZEFIInstanceListener::SpecificEvent, event, arguments);
    if (const ZEFIListenedType_var type = SubjectType(*signature))
        type->DispatchSpecificEvent(self, event, arguments);
    return S_OK;
}
