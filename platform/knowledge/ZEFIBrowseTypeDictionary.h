// The type dictionary as a browser shows it: only the types that were added as browsable.
#pragma once

#include <platform/collections/Lists.h>

ZEF_DECLARE_HANDLE(ZEFIBrowseTypeDictionary);
ZEF_DECLARE_HANDLE(ZEFIType);

using ZEFListValZEFIType_var = ZEFListOf<ZEFIType_var>;

class ZEFIBrowseTypeDictionary : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIBrowseTypeDictionary, ZEFBaseUnknown)

public:
    virtual HRESULT AddType(const ZEFIType_var& type, const ZEFUnicodeString& package,
                            bool browsable) = 0;
    virtual HRESULT ListTypesForPackage(const ZEFUnicodeString& package,
                                        ZEFListValZEFIType_var& types,
                                        bool withPrerequisites) const = 0;
    virtual HRESULT ListTypesForPackages(const ZEFListValZEFUnicodeString& packages,
                                         ZEFListValZEFIType_var& types,
                                         bool withPrerequisites) const = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIBrowseTypeDictionary, Impl> final : ZEFIBrowseTypeDictionary {
    ZEF_DECLARE_ADAPTER(Impl)
    HRESULT AddType(const ZEFIType_var& type, const ZEFUnicodeString& package,
                    bool browsable) override {
        return _impl.AddType(type, package, browsable);
    }
    HRESULT ListTypesForPackage(const ZEFUnicodeString& package, ZEFListValZEFIType_var& types,
                                bool withPrerequisites) const override {
        return _impl.ListBrowsableTypesForPackage(package, types, withPrerequisites);
    }
    HRESULT ListTypesForPackages(const ZEFListValZEFUnicodeString& packages,
                                 ZEFListValZEFIType_var& types,
                                 bool withPrerequisites) const override {
        return _impl.ListBrowsableTypesForPackages(packages, types, withPrerequisites);
    }
};
