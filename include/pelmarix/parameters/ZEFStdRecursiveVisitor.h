// A visitor that hands each object to another visitor and then goes down into its children, if it
// is a publisher that has not been met yet. The first answer other than S_OK ends the walk for
// good.
#pragma once

#include <pelmarix/Export.h>
#include <platform/knowledge/ZEFVisitorAdapter.h>

#include <unordered_set>

class PELMARIX_EXPORT ZEFStdRecursiveVisitor : public ZEFVisitorAdapter {
    ZEF_DECLARE_CLASS(ZEFStdRecursiveVisitor)

public:
    explicit ZEFStdRecursiveVisitor(ZEFIVisitor* visitor, int expectedPublishers = 0);

    HRESULT Visit(ZEFBaseUnknown* object) override;

private:
    HRESULT _status = S_OK;
    ZEFIVisitor_var _visitor;

    // Held, so that a new object at the address of a dead one is not taken for it.
    std::unordered_set<ZEFBaseUnknown_var> _visited;
};
