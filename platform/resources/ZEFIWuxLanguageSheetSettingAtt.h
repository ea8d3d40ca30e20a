// The settings sheet that says what the knowledge language loads, and from where. All is false or
// empty at first.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIWuxLanguageSheetSettingAtt);

class ZEFIWuxLanguageSheetSettingAtt : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIWuxLanguageSheetSettingAtt, ZEFBaseUnknown)

public:
    static constexpr const char* kController = "ZEFWuxLanguageSheetSettingCtrl";

    virtual bool GetLoadAllPackages() const = 0;
    virtual void SetLoadAllPackages(bool all) = 0;

    // The packages to load otherwise, separated by ";".
    virtual ZEFUnicodeString GetPackages() const = 0;
    virtual void SetPackages(const ZEFUnicodeString& packages) = 0;

    // Where the user-defined types are.
    virtual ZEFUnicodeString GetTypesDirectory() const = 0;
    virtual void SetTypesDirectory(const ZEFUnicodeString& directory) = 0;

    // The directory that holds resources/knowledge.
    virtual ZEFUnicodeString GetResourcesDirectory() const = 0;
    virtual void SetResourcesDirectory(const ZEFUnicodeString& directory) = 0;
};
