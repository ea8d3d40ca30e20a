// Comes with the events of a parameter or a magnitude, and says which one it is about.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/events/ZEFNotification.h>

class PLATFORM_EXPORT ZEFParmNotification : public ZEFNotification {
    ZEF_DECLARE_CLASS(ZEFParmNotification)

public:
    // Keeps the object alive, so that a handler may drop the last other reference to it.
    explicit ZEFParmNotification(const ZEFBaseUnknown* object) : _object(object) {}
    ~ZEFParmNotification() override;

    ZEFBaseUnknown_var GetInterfaceObject() const { return _object; }

    // For a change of value: whether the value differs from the one before, or is the first.
    bool IsEffectiveChange() const { return _effective; }
    void SetEffectiveChange(bool effective) { _effective = effective; }

private:
    ZEFBaseUnknown_var _object;
    bool _effective = false;
};
