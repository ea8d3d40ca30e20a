// The settings sheet of part documents.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIYrbPartInfrastructureSettingAtt);

class ZEFIYrbPartInfrastructureSettingAtt : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIYrbPartInfrastructureSettingAtt, ZEFBaseUnknown)

public:
    static constexpr const char* kController = "ZEFYrbPartInfrastructureSettingCtrl";

    // Whether an update follows a part's links to other documents; true at first.
    virtual bool GetSynchronizeExternalLinks() const = 0;
    virtual void SetSynchronizeExternalLinks(bool synchronize) = 0;
};
