// The settings sheet with the tolerances that new lengths and angles get. All is 0 at first.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIWuxToleranceSheetSettingAtt);

class ZEFIWuxToleranceSheetSettingAtt : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIWuxToleranceSheetSettingAtt, ZEFBaseUnknown)

public:
    static constexpr const char* kController = "ZEFWuxToleranceSheetSettingCtrl";

    // The one value of the activation setting that turns the tolerances on.
    static constexpr int kActive = 1;

    // The two default tolerances of a magnitude, in the order in which the sheet keeps them. The
    // sheet does not say which bound each one is: whoever reads them decides.
    struct Tolerances {
        double first = 0;
        double second = 0;
    };

    virtual int GetActivation() const = 0;
    virtual void SetActivation(int activation) = 0;

    virtual Tolerances GetLengthTolerances() const = 0;
    virtual void SetLengthTolerances(Tolerances tolerances) = 0;
    virtual Tolerances GetAngleTolerances() const = 0;
    virtual void SetAngleTolerances(Tolerances tolerances) = 0;
};
