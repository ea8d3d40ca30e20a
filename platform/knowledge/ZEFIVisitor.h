// Receives the children of a publisher, one at a time. Derive from ZEFVisitorAdapter to write one.
#pragma once

#include <platform/collections/Lists.h>

ZEF_DECLARE_HANDLE(ZEFIVisitor);
ZEF_DECLARE_HANDLE(ZEFIParmPublisher);

class ZEFIVisitor : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIVisitor, ZEFBaseUnknown)

public:
    // A failure ends the walk.
    virtual HRESULT Visit(ZEFBaseUnknown* object) = 0;

    // A failure asks the walk not to go down into that publisher.
    virtual HRESULT VisitPublisherForRecursion(const ZEFIParmPublisher_var& publisher) = 0;

    // The names of what the visitor wants beyond the ordinary children, in a list that it owns;
    // null for nothing.
    virtual const ZEFListValZEFUnicodeString* SpecialDataNeeded() const = 0;
};
