// Lets a feature say how the analysis of a document's structure treats it.
#pragma once

#include <platform/collections/Lists.h>
#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIStructureAnalyse);

class ZEFIStructureAnalyse : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIStructureAnalyse, ZEFBaseUnknown)

public:
    // Each appends to the list.
    virtual void ListParents(ZEFListValZEFBaseUnknown_var& parents) const = 0;
    virtual void ListChildren(ZEFListValZEFBaseUnknown_var& children) const = 0;
    virtual void ListComponents(ZEFListValZEFBaseUnknown_var& components) const = 0;
    virtual void ListReferences(ZEFListValZEFBaseUnknown_var& references) const = 0;
};
