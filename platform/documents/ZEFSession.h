// The open documents of the process. There is at most one session, and there may be none. It
// answers ZEFIDocLifeEvents.
#pragma once

#include <platform/collections/ZEFListOf.h>
#include <platform/events/ZEFCallbackManager.h>

ZEF_DECLARE_HANDLE(ZEFDocument);

namespace zef {
class SessionDocuments;
}

class PLATFORM_EXPORT ZEFSession : public ZEFCallbackManager {
    ZEF_DECLARE_CLASS(ZEFSession)

public:
    // The session, or null. No reference is added.
    static ZEFSession* GetPtrSession();

    // The session, made if there is none.
    static ZEFSession& Start();

    // Closes the documents without saving them, latest first, then the feature catalogues, and runs
    // the destruction callbacks. The last two are done without a session as well.
    static void End();

    // Oldest first.
    const ZEFListOf<ZEFDocument_var>& ListDocuments() const { return _documents; }

private:
    friend class zef::SessionDocuments;

    ZEFSession() = default;

    ZEFListOf<ZEFDocument_var> _documents;
};

// Has a function called once by the next ZEFSession::End, the lowest ranks first.
PLATFORM_EXPORT void ZEFKezCallOnSessionDestruction(void (*function)(), int rank);
