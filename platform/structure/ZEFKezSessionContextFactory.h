// The context that keeps a session's clusters. The platform has none of its own: a library that
// provides clusters extends the session with ZEFIKezSessionContext.
#pragma once

#include <platform/structure/Clusters.h>

class ZEFDocument;
ZEF_DECLARE_HANDLE(ZEFIKezSessionContext);

class ZEFIKezSessionContext : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIKezSessionContext, ZEFBaseUnknown)

public:
    virtual ZEFIJurSet_var GetSet(const ZEFBaseUnknown_var& container) const = 0;
    virtual ZEFIJurClusterPlug_var GetPlug(const ZEFBaseUnknown_var& object) = 0;
    virtual ZEFListValZEFIJurCluster_var ListAttachedClusters(
        const ZEFDocument& document) const = 0;
    virtual ZEFIJurCluster_var CreateCluster(const ZEFIJurClusterPlug_var& plug) = 0;
};

class PLATFORM_EXPORT ZEFKezSessionContextFactory {
public:
    // Empty without a session, or when nobody provides clusters.
    static ZEFIKezSessionContext_var GetDefaultContext();
};
