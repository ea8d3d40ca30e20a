// A named piece of work of the application, which sends events and can be called back when the
// application is idle.
#pragma once

#include <platform/component/ZEFBaseUnknown_WR.h>
#include <platform/events/ZEFCallbackManager.h>
#include <platform/text/ZEFUnicodeString.h>

class PLATFORM_EXPORT ZEFCommand : public ZEFCallbackManager {
    ZEF_DECLARE_CLASS(ZEFCommand)

public:
    // The father may be null, and is not kept alive.
    ZEFCommand(const ZEFCommand* father, const ZEFUnicodeString& name);

    ZEFHandle<ZEFCommand> GetFather() const { return _father.Lock(); }
    const ZEFUnicodeString& GetName() const { return _name; }
    ZEFCallbackManager* GetCallbackManager() { return this; }

    // Takes over the owner's reference, and releases it when the main application is next idle; at
    // once when there is none.
    void RequestDelayedDestruction();

private:
    ZEFBaseUnknown_WR _father;
    ZEFUnicodeString _name;
};
