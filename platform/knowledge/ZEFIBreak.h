// A copy whose link to its original can be cut.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIBreak);

class ZEFIBreak : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIBreak, ZEFBaseUnknown)

public:
    enum class State { Unknown = 0, Linked = 1, Broken = 2 };

    virtual State GetBreakState() const = 0;
};
