// The operations of the type dictionary that also reach what is indexed but not loaded yet.
#pragma once

#include <platform/collections/Lists.h>

// Lets callers search a type dictionary's index, list its installed packages and reach its
// sub-processes and behaviours. The template at the end turns each call on the interface into a
// call of the same name on an implementing class, and passes arguments and result codes through
// unchanged. That class has to offer a matching member for each operation; one that keeps no
// sub-processes or behaviours can take those answers from ZEFTypeDictionaryAdapter.
class ZEFDruDictionaryIndexVisitor;
ZEF_DECLARE_HANDLE(ZEFIType);
ZEF_DECLARE_HANDLE(ZEFITypeDictionaryInternal);

// An operation added here also needs its forwarding override in the adapter below; without it the
// adapter stays abstract and cannot be created.
class ZEFITypeDictionaryInternal : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFITypeDictionaryInternal, ZEFBaseUnknown)

public:
    // Not const, unlike FindType of ZEFITypeDictionary, which leaves an implementation free to
    // load what it finds in the index.
    virtual HRESULT FindTypeWithIndex(const ZEFUnicodeString& name, ZEFIType_var& type) = 0;
    virtual HRESULT ListMethodsByName(const ZEFUnicodeString& name,
                                      ZEFListValZEFBaseUnknown_var& methods) = 0;
    virtual HRESULT ListInstalledPackages(ZEFListValZEFUnicodeString& packages) = 0;

    // Sub-processes and behaviours. A dictionary that keeps none answers E_NOTIMPL.
    virtual HRESULT ListSubProcessesInPackage(const ZEFUnicodeString& package,
                                              ZEFListValZEFBaseUnknown_var& subProcesses) = 0;
    virtual HRESULT FindSubProcess(const ZEFUnicodeString& name,
                                   ZEFBaseUnknown_var& subProcess) = 0;
    virtual HRESULT ForcedFindSubProcess(const ZEFUnicodeString& name,
                                         const ZEFUnicodeString& package,
                                         ZEFBaseUnknown_var& subProcess) = 0;
    virtual HRESULT ListMainBehaviorsForType(const ZEFIType_var& type,
                                             ZEFListValZEFBaseUnknown_var& behaviors) = 0;
    virtual HRESULT FindMainBehaviorForType(const ZEFIType_var& type, const ZEFUnicodeString& name,
                                            ZEFBaseUnknown_var& behavior) = 0;
    virtual HRESULT ForcedFindMainBehaviorsForType(const ZEFIType_var& type,
                                                   ZEFListValZEFBaseUnknown_var& behaviors) = 0;

    // The visitor's class is only forward-declared here, so a caller has to include its full
    // definition to make one.
    virtual HRESULT TraverseIndex(ZEFDruDictionaryIndexVisitor& visitor) = 0;
    // The answer comes in `loaded`, not in the result code: ZEFTypeDictionaryAdapter returns S_OK
    // with zero for a package that it does not list.
    virtual HRESULT PackageIsLoaded(const ZEFUnicodeString& package, int& loaded) const = 0;
};

// Final, so different behaviour belongs in Impl. The members of Impl are found by name at compile
// time and need not be virtual: a subclass of ZEFTypeDictionaryAdapter that declares its own
// FindSubProcess hides the E_NOTIMPL of the base, and the call from here reaches the new one.
template <class Impl>
struct ZEFAdapter<ZEFITypeDictionaryInternal, Impl> final : ZEFITypeDictionaryInternal {
    ZEF_DECLARE_ADAPTER(Impl)
    HRESULT FindTypeWithIndex(const ZEFUnicodeString& name, ZEFIType_var& type) override {
        return _impl.FindTypeWithIndex(name, type);
    }
    HRESULT ListMethodsByName(const ZEFUnicodeString& name,
                              ZEFListValZEFBaseUnknown_var& methods) override {
        return _impl.ListMethodsByName(name, methods);
    }
    HRESULT ListInstalledPackages(ZEFListValZEFUnicodeString& packages) override {
        return _impl.ListInstalledPackages(packages);
    }
    HRESULT ListSubProcessesInPackage(const ZEFUnicodeString& package,
                                      ZEFListValZEFBaseUnknown_var& subProcesses) override {
        return _impl.ListSubProcessesInPackage(package, subProcesses);
    }
    HRESULT FindSubProcess(const ZEFUnicodeString& name, ZEFBaseUnknown_var& subProcess) override {
        return _impl.FindSubProcess(name, subProcess);
    }
    HRESULT ForcedFindSubProcess(const ZEFUnicodeString& name, const ZEFUnicodeString& package,
                                 ZEFBaseUnknown_var& subProcess) override {
        return _impl.ForcedFindSubProcess(name, package, subProcess);
    }
    HRESULT ListMainBehaviorsForType(const ZEFIType_var& type,
                                     ZEFListValZEFBaseUnknown_var& behaviors) override {
        return _impl.ListMainBehaviorsForType(type, behaviors);
    }
    HRESULT FindMainBehaviorForType(const ZEFIType_var& type, const ZEFUnicodeString& name,
                                    ZEFBaseUnknown_var& behavior) override {
        return _impl.FindMainBehaviorForType(type, name, behavior);
    }
    HRESULT ForcedFindMainBehaviorsForType(const ZEFIType_var& type,
                                           ZEFListValZEFBaseUnknown_var& behaviors) override {
        return _impl.ForcedFindMainBehaviorsForType(type, behaviors);
    }
    HRESULT TraverseIndex(ZEFDruDictionaryIndexVisitor& visitor) override {
        return _impl.TraverseIndex(visitor);
    }
    HRESULT PackageIsLoaded(const ZEFUnicodeString& package, int& loaded) const override {
        return _impl.PackageIsLoaded(package, loaded);
    }
};
