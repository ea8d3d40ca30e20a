// A feature that the knowledge language can hold as a value and refer to by name.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIDruFeature);
ZEF_DECLARE_HANDLE(ZEFIDruParm);
ZEF_DECLARE_HANDLE(ZEFIDruType);
ZEF_DECLARE_HANDLE(ZEFIParmPublisher);

class ZEFIDruFeature : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruFeature, ZEFBaseUnknown)

public:
    virtual ZEFIDruType_var GetType() const = 0;

    // The parameter that stands for the feature.
    virtual ZEFIDruParm_var SelectedLiteral() const = 0;

    virtual ZEFUnicodeString GetVariableName() const = 0;
    virtual void SetVariableName(const ZEFUnicodeString& name) = 0;
    virtual ZEFUnicodeString Pathname(ZEFUnicodeString& localName,
                                      const ZEFIParmPublisher_var& publisher) const = 0;

    // The role that the feature plays for its owner.
    virtual ZEFUnicodeString Function() const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIDruFeature, Impl> final : ZEFIDruFeature {
    ZEF_DECLARE_ADAPTER(Impl)
    ZEFIDruType_var GetType() const override { return _impl.GetType(); }
    ZEFIDruParm_var SelectedLiteral() const override { return _impl.SelectedLiteral(); }
    ZEFUnicodeString GetVariableName() const override { return _impl.GetVariableName(); }
    void SetVariableName(const ZEFUnicodeString& name) override { _impl.SetVariableName(name); }
    ZEFUnicodeString Pathname(ZEFUnicodeString& localName,
                              const ZEFIParmPublisher_var& publisher) const override {
        return _impl.Pathname(localName, publisher);
    }
    ZEFUnicodeString Function() const override { return _impl.Function(); }
};
