// A base for type dictionaries, with the answers of one that keeps only types and methods.
#pragma once

#include <platform/collections/Lists.h>

// Supplies default answers about loaded packages, sub-processes and behaviours. A subclass has to
// write ListPackages, on which PackageIsLoaded relies; the sub-process and behaviour operations
// leave their outputs untouched. These defaults are not virtual, so a subclass replaces one by
// hiding it, and calls made through this base still get the default.
ZEF_DECLARE_HANDLE(ZEFIType);

class ZEFTypeDictionaryAdapter : public ZEFBaseUnknown {
public:
    virtual HRESULT ListPackages(ZEFListValZEFUnicodeString& packages) const = 0;

    // A package that is not listed gives S_OK with `loaded` at zero. If the listing fails,
    // `loaded` keeps the caller's value.
    HRESULT PackageIsLoaded(const ZEFUnicodeString& package, int& loaded) const {
        ZEFListValZEFUnicodeString packages;
        ZEF_RETURN_IF_FAILED(ListPackages(packages));
        loaded = packages.Contains(package);
        return S_OK;
    }

    HRESULT ListSubProcessesInPackage(const ZEFUnicodeString&, ZEFListValZEFBaseUnknown_var&) {
        return E_NOTIMPL;
    }
    HRESULT FindSubProcess(const ZEFUnicodeString&, ZEFBaseUnknown_var&) { return E_NOTIMPL; }
    HRESULT ForcedFindSubProcess(const ZEFUnicodeString&, const ZEFUnicodeString&,
                                 ZEFBaseUnknown_var&) {
        return E_NOTIMPL;
    }
    HRESULT ListMainBehaviorsForType(const ZEFIType_var&, ZEFListValZEFBaseUnknown_var&) {
        return E_NOTIMPL;
    }
    HRESULT FindMainBehaviorForType(const ZEFIType_var&, const ZEFUnicodeString&,
                                    ZEFBaseUnknown_var&) {
        return E_NOTIMPL;
    }
    HRESULT ForcedFindMainBehaviorsForType(const ZEFIType_var&, ZEFListValZEFBaseUnknown_var&) {
        return E_NOTIMPL;
    }
};
