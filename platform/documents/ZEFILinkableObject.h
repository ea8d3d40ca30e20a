// Answered by whatever lies in a document: its containers, their members and attribute views.
#pragma once

#include <platform/component/ZEFHandle.h>

class ZEFDocument;
ZEF_DECLARE_HANDLE(ZEFILinkableObject);

class ZEFILinkableObject : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFILinkableObject, ZEFBaseUnknown)

public:
    // Null once the document is closed. No reference is added.
    virtual ZEFDocument* GetDocument() const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFILinkableObject, Impl> final : ZEFILinkableObject {
    ZEF_DECLARE_ADAPTER(Impl)
    ZEFDocument* GetDocument() const override { return _impl.GetDocument(); }
};

// Null for an object that lies in no open document. No reference is added.
inline ZEFDocument* ZEFDocumentOf(const ZEFILinkableObject_var& object) {
    return object ? object->GetDocument() : nullptr;
}
