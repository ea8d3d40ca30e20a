// What a cluster's set sends around an undo or a redo, under the name of the class.
#pragma once

#include <platform/events/ZEFNotification.h>

class ZEFSpecNotification;

class PLATFORM_EXPORT ZEFKezClusterUndoRedoNotif : public ZEFNotification {
    ZEF_DECLARE_CLASS(ZEFKezClusterUndoRedoNotif)

public:
    // Borrows the feature modeler's notification, which may be null.
    explicit ZEFKezClusterUndoRedoNotif(ZEFSpecNotification* carried) : _carried(carried) {}

    ZEFSpecNotification* GetSpecNotification() const { return _carried; }

private:
    ZEFSpecNotification* _carried;
};

class PLATFORM_EXPORT ZEFKezClusterBeforeUndoRedoNotif : public ZEFKezClusterUndoRedoNotif {
    ZEF_DECLARE_CLASS(ZEFKezClusterBeforeUndoRedoNotif)

public:
    using ZEFKezClusterUndoRedoNotif::ZEFKezClusterUndoRedoNotif;
};

class PLATFORM_EXPORT ZEFKezClusterAfterUndoRedoNotif : public ZEFKezClusterUndoRedoNotif {
    ZEF_DECLARE_CLASS(ZEFKezClusterAfterUndoRedoNotif)

public:
    using ZEFKezClusterUndoRedoNotif::ZEFKezClusterUndoRedoNotif;
};
