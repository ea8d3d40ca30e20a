// A base for the extensions through which other libraries make parameters of their own features.
// Such a feature is its own value: it answers ZEFIDruFeature, and its extension overrides
// ValuateObject to take another.
#pragma once

#include <pelmarix/stored/ZEFDruParmFeatureSimple.h>

class PELMARIX_EXPORT ZEFDruParmAdapter : public ZEFDruParmFeatureSimple {
    ZEF_DECLARE_CLASS(ZEFDruParmAdapter)

public:
    ZEFIDruType_var Type() const override;
    ZEFIDruInst_var Value() const override;
    void DoValuate(ZEFDru::Boolean changed, const ZEFIDruInst_var& value) override;
};
