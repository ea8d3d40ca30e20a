// Says which document the session has loaded or is about to remove.
#pragma once

#include <platform/events/ZEFNotification.h>

class ZEFDocument;

class PLATFORM_EXPORT ZEFDocumentNotification : public ZEFNotification {
    ZEF_DECLARE_CLASS(ZEFDocumentNotification)

public:
    explicit ZEFDocumentNotification(ZEFDocument* document) : _document(document) {}

    ZEFDocument* GetDocument() const { return _document; }

private:
    ZEFDocument* _document;
};
