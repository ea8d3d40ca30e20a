// Answered by the late type "QVNEServices", through which the user interface hears of clusters.
#pragma once

#include <platform/structure/Clusters.h>

ZEF_DECLARE_HANDLE(ZEFIQVNEServices);

class ZEFIQVNEServices : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIQVNEServices, ZEFBaseUnknown)

public:
    // The cluster is empty when it could not be made.
    virtual void OnClusterCreated(const ZEFIJurCluster_var& cluster) = 0;
};
