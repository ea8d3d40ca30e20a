// Makes clusters in the session's default context.
#pragma once

#include <platform/structure/Clusters.h>

class PLATFORM_EXPORT ZEFKezClusterFactoryService {
public:
    // A cluster without name or sets, attached to the plug; empty when none can be made.
    static ZEFIJurCluster_var CreateDefaultCluster(const ZEFIJurClusterPlug_var& plug);
};
