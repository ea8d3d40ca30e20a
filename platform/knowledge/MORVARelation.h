// The mark of the features that automation clients, and the user, see as relations.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(MORVARelation);

class MORVARelation : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(MORVARelation, ZEFBaseUnknown)
};
