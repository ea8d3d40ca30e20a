// Marks an object that can be a step on the way from one document to an object of another.
#pragma once

#include <platform/collections/Lists.h>

ZEF_DECLARE_HANDLE(ZEFITechnoLinkable);

class ZEFITechnoLinkable : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFITechnoLinkable, ZEFBaseUnknown)
};

using ZEFListPtrZEFITechnoLinkable = ZEFListOf<ZEFITechnoLinkable*>;
