// An instance of the type "Parameter": a snapshot of a parameter as two texts. The attributes
// "TypeName" and "ValueAsString" can be read and written; "Value" is read back from them.
#pragma once

#include <pelmarix/instances/ZEFDruInstanceAdapter.h>

class PELMARIX_EXPORT ZEFDruParameterInstance : public ZEFDruInstanceAdapter {
    ZEF_DECLARE_CLASS(ZEFDruParameterInstance)

public:
    explicit ZEFDruParameterInstance(ZEFUnicodeString typeName = {},
                                     ZEFUnicodeString valueText = {});

    // A null parameter gives two empty texts.
    static ZEFIInstance_var createParameterInstance(const ZEFIDruParm_var& parameter);

    ZEFIType_var Type() const override;
    HRESULT SetValue(const ZEFUnicodeString& name, const ZEFIValue_var& value) override;

    // A new volatile parameter at each call.
    ZEFIValue_var GetValue(const ZEFUnicodeString& name) const override;

private:
    ZEFUnicodeString _typeName;
    ZEFUnicodeString _valueText;
};
