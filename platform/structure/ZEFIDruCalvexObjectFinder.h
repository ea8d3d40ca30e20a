// Answered by a container whose members are mirrored by data-management objects.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIDruCalvexObjectFinder);

class ZEFIDruCalvexObjectFinder : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruCalvexObjectFinder, ZEFBaseUnknown)

public:
    enum class Change { Creation = 1, Modification = 16 };

    // Marks the data-management object that mirrors `object`. `owner`, which may be empty, is the
    // feature that holds it.
    virtual HRESULT MarkModified(const ZEFBaseUnknown_var& object, const ZEFBaseUnknown_var& owner,
                                 Change change, const char* reason) = 0;

    // Fails, and may say why, when saving the object would lose something.
    virtual HRESULT CheckSavable(const ZEFBaseUnknown_var& object, ZEFUnicodeString& message) = 0;
};

// Tells the finder of a container, if it has one, that a member changed.
inline void ZEFMarkModified(
    const ZEFBaseUnknown_var& container, const ZEFBaseUnknown_var& object, const char* reason,
    const ZEFBaseUnknown_var& owner = nullptr,
    ZEFIDruCalvexObjectFinder::Change change = ZEFIDruCalvexObjectFinder::Change::Modification) {
    if (const ZEFIDruCalvexObjectFinder_var finder = container)
        finder->MarkModified(object, owner, change, reason);
}
