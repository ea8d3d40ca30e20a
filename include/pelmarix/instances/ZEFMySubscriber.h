// A sample listener of instances and of the type dictionary. Every callback does nothing.
#pragma once

#include <pelmarix/Export.h>
#include <platform/knowledge/ZEFIInstanceListener.h>
#include <platform/knowledge/ZEFTypeDictionaryListenerAdapter.h>

// Accepts every notification about an instance and answers S_OK without reading its arguments. It
// declares no data members of its own, so these callbacks depend on no order of calls and leave
// nothing behind between them.
class PELMARIX_EXPORT ZEFMySubscriber : public ZEFTypeDictionaryListenerAdapter {
    ZEF_DECLARE_CLASS(ZEFMySubscriber)

public:
    // The dictionary's callbacks are those of the base.
    using ZEFTypeDictionaryListenerAdapter::Instanciated;

    // The three parameters set this overload apart from the base's callbacks of the same name.
    // Declaring it would hide those, so the using declaration above has to stay for them to remain
    // callable through this class.
    HRESULT Instanciated(const ZEFIInstance_var&, const ZEFUnicodeString&, const ZEFIValue_var&) {
        return S_OK;
    }
    HRESULT Removed(const ZEFIInstance_var&) { return S_OK; }
    HRESULT Modification(const ZEFIInstance_var&) { return S_OK; }
    HRESULT TypeChanged(const ZEFIInstance_var&) { return S_OK; }
    HRESULT AttributeChanged(const ZEFIInstance_var&, const ZEFUnicodeString&,
                             const ZEFIValue_var&) {
        return S_OK;
    }
    HRESULT AttributeAdded(const ZEFIInstance_var&, const ZEFUnicodeString&, const ZEFIValue_var&) {
        return S_OK;
    }
    HRESULT AttributeRemoved(const ZEFIInstance_var&, const ZEFUnicodeString&) { return S_OK; }
    HRESULT AttributeRenamed(const ZEFIInstance_var&, const ZEFUnicodeString&,
                             const ZEFUnicodeString&) {
        return S_OK;
    }
    // The event comes as a plain ZEFBaseUnknown, so an implementation that reads it must first
    // query it for the interface it expects.
    HRESULT SpecificEvent(const ZEFIInstance_var&, const ZEFBaseUnknown_var&,
                          const ZEFListValZEFBaseUnknown_var&) {
        return S_OK;
    }
};
