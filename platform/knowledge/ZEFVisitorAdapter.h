// The base of visitors. It enters every publisher and needs nothing special; Visit is left to
// write.
#pragma once

#include <platform/knowledge/ZEFIVisitor.h>

class ZEFVisitorAdapter : public ZEFIVisitor {
public:
    HRESULT VisitPublisherForRecursion(const ZEFIParmPublisher_var&) override { return S_OK; }
    const ZEFListValZEFUnicodeString* SpecialDataNeeded() const override { return nullptr; }
};
