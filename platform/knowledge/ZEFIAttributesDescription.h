// Tells which attributes an object type or an instance has.
#pragma once

#include <platform/knowledge/ZEFAttributeInfos.h>

#include <memory>

ZEF_DECLARE_HANDLE(ZEFIAttributesDescription);

class ZEFIAttributesDescription : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIAttributesDescription, ZEFBaseUnknown)

public:
    // Appends the descriptions to a list that must be given; the inherited ones come last.
    virtual HRESULT List(ZEFListValZEFAttributeInfos* attributes, bool withInherited) const = 0;

    // Both give a copy of the description, inherited or not, in a pointer that comes in empty.
    // E_FAIL when there is none.
    virtual HRESULT FindByName(const ZEFUnicodeString& name,
                               std::unique_ptr<ZEFAttributeInfos>& found) const = 0;
    virtual HRESULT FindByNLSName(const ZEFUnicodeString& nlsName,
                                  std::unique_ptr<ZEFAttributeInfos>& found) const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIAttributesDescription, Impl> final : ZEFIAttributesDescription {
    ZEF_DECLARE_ADAPTER(Impl)
    HRESULT List(ZEFListValZEFAttributeInfos* attributes, bool withInherited) const override {
        return _impl.List(attributes, withInherited);
    }
    HRESULT FindByName(const ZEFUnicodeString& name,
                       std::unique_ptr<ZEFAttributeInfos>& found) const override {
        return _impl.FindByName(name, found);
    }
    HRESULT FindByNLSName(const ZEFUnicodeString& nlsName,
                          std::unique_ptr<ZEFAttributeInfos>& found) const override {
        return _impl.FindByNLSName(nlsName, found);
    }
};
