/*
 * Answers questions about clusters by passing each one to the context that the session provides.
 * Nothing is kept here between calls: a method that needs the context asks GetDefaultContext for
 * it anew. A missing context or an empty argument gives an empty handle, list or name, so callers
 * test the result rather than an error code.
 */
#include <platform/component/Registration.h>
#include <platform/documents/ZEFSession.h>
#include <platform/structure/Clusters.h>
#include <platform/structure/ZEFKezClusterFactoryService.h>
#include <platform/structure/ZEFKezClusterPublicService.h>
#include <platform/structure/ZEFKezClusterUndoRedoNotif.h>
#include <platform/structure/ZEFKezSessionContextFactory.h>

// The second argument is the direct base, so both the before and the after notification lead
// through ZEFKezClusterUndoRedoNotif to ZEFNotification.
ZEF_REGISTER(Implementation<ZEFKezClusterUndoRedoNotif, ZEFNotification>());
ZEF_REGISTER(Implementation<ZEFKezClusterBeforeUndoRedoNotif, ZEFKezClusterUndoRedoNotif>());
ZEF_REGISTER(Implementation<ZEFKezClusterAfterUndoRedoNotif, ZEFKezClusterUndoRedoNotif>());

ZEFIKezSessionContext_var ZEFKezSessionContextFactory::GetDefaultContext() {
    // The session itself serves as the context, seen through the ZEFIKezSessionContext with which
    // a library extends it.
    return ZEFSession::GetPtrSession();
}

HRESULT ZEFKezClusterPublicService::IsAClusterContainer(const ZEFBaseUnknown_var& container) {
    // S_FALSE is a success code too, so SUCCEEDED holds for both answers; callers must compare
    // with S_OK.
    return GetSet(container) ? S_OK : S_FALSE;
}

ZEFIJurSet_var ZEFKezClusterPublicService::GetSet(const ZEFBaseUnknown_var& container) {
    const ZEFIKezSessionContext_var context = ZEFKezSessionContextFactory::GetDefaultContext();
    return context && container ? context->GetSet(container) : nullptr;
}

ZEFIJurClusterPlug_var ZEFKezClusterPublicService::GetPlug(const ZEFBaseUnknown_var& object) {
    const ZEFIKezSessionContext_var context = ZEFKezSessionContextFactory::GetDefaultContext();
    return context && object ? context->GetPlug(object) : nullptr;
}

ZEFBaseUnknown_var ZEFKezClusterPublicService::GetOwnerForPlug(const ZEFIJurClusterPlug_var& plug) {
    // The plug knows its owner, so this works without a context.
    return plug ? plug->GetOwner() : nullptr;
}

ZEFListValZEFIJurCluster_var ZEFKezClusterPublicService::ListAttachedClusters(
    const ZEFDocument& document) {
    const ZEFIKezSessionContext_var context = ZEFKezSessionContextFactory::GetDefaultContext();
    return context ? context->ListAttachedClusters(document) : ZEFListValZEFIJurCluster_var();
}

ZEFUnicodeString ZEFKezClusterPublicService::GetClusterName(const ZEFIJurCluster_var& cluster) {
    return cluster ? cluster->GetName() : ZEFUnicodeString();
}

ZEFIJurCluster_var ZEFKezClusterFactoryService::CreateDefaultCluster(
    const ZEFIJurClusterPlug_var& plug) {
    const ZEFIKezSessionContext_var context = ZEFKezSessionContextFactory::GetDefaultContext();
    return context && plug ? context->CreateCluster(plug) : nullptr;
}
