// Clusters: named packages of sets, plugged onto a product, each set with a container of its own.
// ZEFKezClusterPublicService leads to them.
#pragma once

#include <platform/collections/Lists.h>

ZEF_DECLARE_HANDLE(ZEFIJurCluster);
ZEF_DECLARE_HANDLE(ZEFIJurClusterPlug);
ZEF_DECLARE_HANDLE(ZEFIJurContBasedSet);
ZEF_DECLARE_HANDLE(ZEFIJurSet);
ZEF_DECLARE_HANDLE(ZEFIJurSetFactory);

using ZEFListValZEFIJurCluster_var = ZEFListOf<ZEFIJurCluster_var>;
using ZEFListValZEFIJurSet_var = ZEFListOf<ZEFIJurSet_var>;

class ZEFIJurSet : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIJurSet, ZEFBaseUnknown)

public:
    virtual ZEFUnicodeString GetName() const = 0;
    virtual ZEFUnicodeString GetType() const = 0;
    virtual ZEFIJurCluster_var GetCluster() const = 0;

    // The object that sends the notifications of ZEFKezClusterUndoRedoNotif.h.
    virtual ZEFBaseUnknown_var GetEventPublisher() const = 0;
};

// A set whose members live in a container.
class ZEFIJurContBasedSet : public ZEFIJurSet {
    ZEF_DECLARE_INTERFACE(ZEFIJurContBasedSet, ZEFIJurSet)

public:
    virtual ZEFBaseUnknown_var GetContainer() const = 0;
};

class ZEFIJurCluster : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIJurCluster, ZEFBaseUnknown)

public:
    virtual ZEFUnicodeString GetName() const = 0;
    virtual void SetName(const ZEFUnicodeString& name) = 0;
    virtual ZEFListValZEFIJurSet_var GetSets() const = 0;
    virtual ZEFIJurClusterPlug_var GetPlug() const = 0;
};

// Answered by a cluster that can take more sets.
class ZEFIJurSetFactory : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIJurSetFactory, ZEFBaseUnknown)

public:
    virtual ZEFIJurSet_var CreateSet(const ZEFUnicodeString& name, const ZEFUnicodeString& type,
                                     const ZEFUnicodeString& containerType) = 0;
};

// The place on an object to which clusters are attached.
class ZEFIJurClusterPlug : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIJurClusterPlug, ZEFBaseUnknown)

public:
    virtual ZEFBaseUnknown_var GetOwner() const = 0;

    // The cluster that takes new objects; may be empty.
    virtual ZEFIJurCluster_var GetCurrentCluster() const = 0;
    virtual void SetCurrentCluster(const ZEFIJurCluster_var& cluster) = 0;
};
