// The base of the extensions that present a feature to the knowledge language. It has the
// operations of ZEFIDruFeature; a subclass registers that interface for its own feature types.
#pragma once

#include <pelmarix/Export.h>
#include <platform/knowledge/ZEFIDruFeature.h>

ZEF_DECLARE_HANDLE(ZEFISpecAttrKey);

class PELMARIX_EXPORT ZEFDruFeature : public ZEFBaseUnknown {
public:
    // The type "Feature".
    virtual ZEFIDruType_var GetType() const;

    // The feature itself when it is a parameter, else a new parameter that holds it.
    virtual ZEFIDruParm_var SelectedLiteral() const;

    // Here a feature has no variable name, path or role: the texts are empty.
    virtual ZEFUnicodeString GetVariableName() const;
    virtual void SetVariableName(const ZEFUnicodeString& name);
    virtual ZEFUnicodeString Pathname(ZEFUnicodeString& localName,
                                      const ZEFIParmPublisher_var& publisher) const;
    virtual ZEFUnicodeString Function() const;

protected:
    virtual ZEFISpecAttrKey_var VariableNameAttrKey() const;
};
