// ZEFDruDictionary: telling listeners what comes and goes.

#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <platform/knowledge/ZEFIDruSignature.h>
#include <platform/knowledge/ZEFITypeDictionaryListener.h>

namespace {

using Listener = ZEFITypeDictionaryListener;

// The list is a copy, so that a listener may add and remove listeners while it is told.
template <class Operation, class... Arguments>
HRESULT Tell(ZEFListValZEFBaseUnknown_var listeners, Operation operation,
             const Arguments&... arguments) {
    // The list holds plain base handles, so each entry is converted to the listener interface
    // here, and one whose conversion gives null is passed over instead of being called.
    for (const ZEFITypeDictionaryListener_var listener : listeners)
        if (listener) (listener.Get()->*operation)(arguments...);
    // What the listeners answer is dropped: S_OK means that the round was made, even with an empty
    // list.
    return S_OK;
}

}  // namespace

HRESULT ZEFDruDictionary::AddDictionaryListener(const ZEFITypeDictionaryListener_var& listener) {
    if (!listener) return E_FAIL;
    // A listener is held once however often it is added, so a single removal ends its calls.
    // S_FALSE still passes SUCCEEDED.
    if (_listeners.Contains(listener)) return S_FALSE;
    _listeners.Append(listener.Identity());
    return S_OK;
}

HRESULT ZEFDruDictionary::RemoveDictionaryListener(const ZEFITypeDictionaryListener_var& listener) {
    // Fails when nothing was removed, for instance for a listener that was taken out before.
    return _listeners.RemoveValue(listener) != 0 ? S_OK : E_FAIL;
}

HRESULT ZEFDruDictionary::AdviseInstanciated(const ZEFIType_var& type,
                                             const ZEFIInstance_var& instance) {
    // Only the type is checked. The instance goes to the listeners as it came, even when it is
    // null.
    return type ? Tell(_listeners, &Listener::Instanciated, type, instance) : E_INVALIDARG;
}

HRESULT ZEFDruDictionary::AdviseTypeAdded(const ZEFIType_var& type) {
    return type ? Tell(_listeners, &Listener::TypeAdded, type) : E_INVALIDARG;
}

HRESULT ZEFDruDictionary::AdviseTypeUpdated(const ZEFIType_var& type) {
    return type ? Tell(_listeners, &Listener::TypeUpdated, type) : E_INVALIDARG;
}

HRESULT ZEFDruDictionary::AdviseTypeRemoved(const ZEFIType_var& type) {
    return type ? Tell(_listeners, &Listener::TypeRemoved, type) : E_INVALIDARG;
}

HRESULT ZEFDruDictionary::AdviseMethodAdded(const ZEFBaseUnknown_var& method) {
    // The method arrives as a plain base object, so it is recognised by whether it answers
    // ZEFIDruSignature. If it does not, no listener is called.
    if (!ZEFAnswers<ZEFIDruSignature>(method)) return E_INVALIDARG;
    return Tell(_listeners, &Listener::MethodAdded, method);
}

HRESULT ZEFDruDictionary::AdviseMethodRemoved(const ZEFBaseUnknown_var& method) {
    if (!ZEFAnswers<ZEFIDruSignature>(method)) return E_INVALIDARG;
    return Tell(_listeners, &Listener::MethodRemoved, method);
}

HRESULT ZEFDruDictionary::Synchronize() {
    return Tell(_listeners, &Listener::MustBeSynchronized);
}
