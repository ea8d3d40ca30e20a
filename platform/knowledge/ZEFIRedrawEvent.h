// An object that has a node in a tree on the screen.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIRedrawEvent);

class ZEFIRedrawEvent : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIRedrawEvent, ZEFBaseUnknown)

public:
    virtual void Redraw() = 0;

    // The object is about to be deleted.
    virtual void RedrawDeleted() = 0;

    // The way it is displayed has changed.
    virtual void RedrawDisplay() = 0;

    // Its children have changed.
    virtual void RedrawChildren() = 0;
};

// Redraws an object that has a node; any other, and null, is left alone.
inline void ZEFRequestRedraw(const ZEFIRedrawEvent_var& object) {
    if (object) object->Redraw();
}
