// A link to a parameter that data management resolves by meaning, and the listener that waits for
// its target.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIDruKnowledgeCalvexLink);
ZEF_DECLARE_HANDLE(ZEFIDruKnowledgeCalvexLinkListener);

// What a link tells its listener is between the two of them: the engine only introduces them.
class ZEFIDruKnowledgeCalvexLinkListener : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruKnowledgeCalvexLinkListener, ZEFBaseUnknown)
};

class ZEFIDruKnowledgeCalvexLink : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruKnowledgeCalvexLink, ZEFBaseUnknown)

public:
    // Fails when the target is not in the session and is not to be loaded.
    virtual HRESULT GetTarget(ZEFBaseUnknown_var& target, bool load) const = 0;

    // The parameter that the link keeps to stand in for an absent target.
    virtual HRESULT GetStoredParameter(ZEFBaseUnknown_var& parameter) const = 0;

    virtual HRESULT AddListener(const ZEFIDruKnowledgeCalvexLinkListener_var& listener) = 0;
};
