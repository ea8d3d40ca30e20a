#include "platform/features/private/Catalogs.h"

#include <platform/component/Registration.h>
#include <platform/documents/ZEFDocumentNotification.h>
#include <platform/documents/ZEFDocumentServices.h>
#include <platform/documents/ZEFIDocLifeEvents.h>
#include <platform/documents/ZEFSession.h>

#include <map>

namespace {

// Holds a reference. A session that is never ended is not torn down at exit either, when the
// libraries that extend its objects may be gone.
ZEFSession* theSession = nullptr;

std::multimap<int, void (*)()>& DestructionCallbacks() {
    static auto* const callbacks = new std::multimap<int, void (*)()>;
    return *callbacks;
}

}  // namespace

ZEF_REGISTER(Implementation<ZEFSession, ZEFCallbackManager>().Adapts<ZEFIDocLifeEvents>());
ZEF_REGISTER(Implementation<ZEFDocumentNotification, ZEFNotification>());

ZEFSession* ZEFSession::GetPtrSession() {
    return theSession;
}

ZEFSession& ZEFSession::Start() {
    if (!theSession) theSession = new ZEFSession;
    return *theSession;
}

void ZEFSession::End() {
    // The closing of one may load another.
    while (theSession && !theSession->_documents.IsEmpty()) {
        const ZEFDocument_var document = theSession->_documents.Last();
        ZEFDocumentServices::Close(*document);
        if (theSession) theSession->_documents.RemoveValue(document);
    }
    zef::CloseCatalogs();
    for (const auto& [rank, function] : std::exchange(DestructionCallbacks(), {})) function();

    if (const auto session = ZEFHandle<ZEFSession>::Adopt(std::exchange(theSession, nullptr)))
        session->ChangeComponentState(ZEFComponentState::Activated, ZEFComponentState::Destroyed,
                                      nullptr);
}

void ZEFKezCallOnSessionDestruction(void (*function)(), int rank) {
    if (function) DestructionCallbacks().emplace(rank, function);
}
