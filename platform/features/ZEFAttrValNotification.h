// Says that a value held by a feature has changed.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/events/ZEFNotification.h>

#include <utility>

class PLATFORM_EXPORT ZEFAttrValNotification : public ZEFNotification {
    ZEF_DECLARE_CLASS(ZEFAttrValNotification)

public:
    explicit ZEFAttrValNotification(ZEFBaseUnknown_var feature) : _feature(std::move(feature)) {}

    const ZEFBaseUnknown_var& GetFeature() const { return _feature; }

private:
    ZEFBaseUnknown_var _feature;
};
