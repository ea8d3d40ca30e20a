// Finds the clusters of the session's default context. Without one, every answer is "none".
#pragma once

#include <platform/structure/Clusters.h>

class ZEFDocument;

class PLATFORM_EXPORT ZEFKezClusterPublicService {
public:
    // S_OK when the container is that of a cluster's set, else S_FALSE.
    static HRESULT IsAClusterContainer(const ZEFBaseUnknown_var& container);
    static ZEFIJurSet_var GetSet(const ZEFBaseUnknown_var& container);

    static ZEFIJurClusterPlug_var GetPlug(const ZEFBaseUnknown_var& object);
    static ZEFBaseUnknown_var GetOwnerForPlug(const ZEFIJurClusterPlug_var& plug);
    static ZEFListValZEFIJurCluster_var ListAttachedClusters(const ZEFDocument& document);

    // Empty for no cluster, and for one that was never named.
    static ZEFUnicodeString GetClusterName(const ZEFIJurCluster_var& cluster);
};
