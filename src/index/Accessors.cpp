// The engine's two accessors: that of types and that of signatures.
#include "src/index/IndexFormat.h"

#include <pelmarix/dictionary/ZEFPackage.h>
#include <pelmarix/index/ZEFDruDictionaryIndexElement.h>
#include <pelmarix/index/ZEFDruDictionaryIndexElementAccessorAdapter.h>
#include <platform/component/Registration.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIDruArg.h>
#include <platform/knowledge/ZEFIDruSignature.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIType.h>

// Loading a library runs its code, which may add to an element: its lists are walked as copies.

namespace {

using Element = ZEFDruDictionaryIndexElement;

// An element is installed when a library is known to implement one of its packages.
class PackageAccessor : public ZEFDruDictionaryIndexElementAccessorAdapter {
public:
    int isInstalled(const Element& element) const override {
        for (const ZEFString& package : element.getRepositories()) {
            if (!ZEFPackage::GetImplFromPackage(package).IsNull()) return 1;
            ZEFPrintDiagnostic("Le package " + package + " n'est pas la\n");
        }
        return 0;
    }
};

class ZEFDruDictionaryIndexElementAccessorZEFITypeExt final : public PackageAccessor {
    ZEF_DECLARE_CLASS(ZEFDruDictionaryIndexElementAccessorZEFITypeExt)

public:
    ZEFString getIndexName(const ZEFBaseUnknown_var& object) const override {
        const ZEFIType_var type = object;
        return type ? ZEFString(type->Name().View()) : ZEFString();
    }

    ZEFBaseUnknown_var getIndexedObject(const Element& element,
                                        ZEFBaseUnknown_var&) const override {
        const ZEFITypeDictionary_var dictionary = ZEFGlobalFunctions::GetTypeDictionary();
        if (!dictionary) return nullptr;
        const ZEFUnicodeString name = element.getKey().getIndexName();

        ZEFIType_var type;
        for (const ZEFString& package : ZEFListValZEFString(element.getRepositories())) {
            dictionary->ForcedFindType(name, package, type);
            if (type) return type;
        }
        for (const ZEFString& library : ZEFListValZEFString(element.getPhysicalRepositories())) {
            dictionary->LoadLibrary(library.c_str());
            dictionary->FindType(name, type);
            if (type) return type;
        }
        return nullptr;
    }
};

class ZEFDruDictionaryIndexElementAccessorZEFIDruSignatureExt final : public PackageAccessor {
    ZEF_DECLARE_CLASS(ZEFDruDictionaryIndexElementAccessorZEFIDruSignatureExt)

public:
    ZEFString getIndexName(const ZEFBaseUnknown_var& object) const override {
        const ZEFIDruSignature_var signature = object;
        if (!signature) return {};
        ZEFListValZEFUnicodeString names = {signature->Name()};
        if (const ZEFListValZEFBaseUnknown_var* arguments = signature->Arguments())
            for (const ZEFIDruArg_var argument : *arguments) names.Append(NameOf(argument->Type()));

        ZEFString indexName;
        for (const ZEFUnicodeString& name : names) {
            if (name.Contains("@")) return {};
            indexName.append(name.View()).append("@");
        }
        return indexName.append("@").append(NameOf(signature->ResultType()).View());
    }

    ZEFBaseUnknown_var getIndexedObject(const Element& element,
                                        ZEFBaseUnknown_var&) const override {
        const ZEFITypeDictionary_var dictionary = ZEFGlobalFunctions::GetTypeDictionary();
        if (!dictionary) return nullptr;
        const ZEFString& name = element.getKey().getIndexName();
        ZEFListValZEFUnicodeString packages;
        packages.Append(element.getRepositories());

        for (const ZEFUnicodeString& package : packages) {
            dictionary->LoadPackage(package);
            ZEFListValZEFBaseUnknown_var methods;
            dictionary->ListMethodsForPackage(package, methods);
            if (ZEFBaseUnknown_var signature = Find(name, methods)) return signature;
        }
        for (const ZEFString& library : ZEFListValZEFString(element.getPhysicalRepositories())) {
            dictionary->LoadLibrary(library.c_str());
            ZEFListValZEFBaseUnknown_var methods;
            dictionary->ListMethodsForPackages(packages, methods);
            if (ZEFBaseUnknown_var signature = Find(name, methods)) return signature;
        }
        return nullptr;
    }

private:
    static ZEFUnicodeString NameOf(const ZEFIDruType_var& type) {
        return type ? type->Name() : ZEFUnicodeString();
    }

    ZEFBaseUnknown_var Find(const ZEFString& indexName,
                            const ZEFListValZEFBaseUnknown_var& methods) const {
        for (const ZEFIDruSignature_var signature : methods)
            if (signature && indexName.starts_with(signature->Name().View()) &&
                getIndexName(signature) == indexName)
                return signature;
        return nullptr;
    }
};

}  // namespace

ZEF_REGISTER(
    Interface<ZEFIDruDictionaryIndexElementAccessor>("{75973F49-0289-42D6-BF18-57EFAD307724}"));
ZEF_REGISTER(StatelessExtension<ZEFDruDictionaryIndexElementAccessorZEFITypeExt>(zef::kTypeAccessor)
                 .Implements<ZEFIDruDictionaryIndexElementAccessor>());
ZEF_REGISTER(StatelessExtension<ZEFDruDictionaryIndexElementAccessorZEFIDruSignatureExt>(
                 zef::kSignatureAccessor)
                 .Implements<ZEFIDruDictionaryIndexElementAccessor>());
