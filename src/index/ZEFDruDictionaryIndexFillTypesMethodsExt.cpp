// The engine's filler: it loads the plug-in libraries and indexes the types and signatures of every
// package.
#include "src/index/IndexFormat.h"

#include <pelmarix/dictionary/ZEFDruAddLibraryListener.h>
#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFPackage.h>
#include <pelmarix/index/ZEFDruDictionaryIndexElement.h>
#include <pelmarix/index/ZEFDruDictionaryIndexFillAdapter.h>
#include <platform/component/Registration.h>
#include <platform/component/ZEFObject.h>
#include <platform/knowledge/ZEFDruGlobalFunctions.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIDruSignature.h>
#include <platform/knowledge/ZEFIType.h>
#include <platform/resources/Environment.h>
#include <platform/text/ZEFXmlElement.h>

#include <algorithm>

namespace {

using Accessor = ZEFIDruDictionaryIndexElementAccessor_var;
using Kind = ZEFDruDictionaryIndex::predefined_types;

// Empty for a type without a supertype.
ZEFString Describe(const ZEFIType& type) {
    const ZEFIType_var superType = ZEFIType_var::Adopt(type.SuperType());
    if (!superType) return {};
    ZEFXmlElement root("Root");
    root.AddAttribute("F", superType->Name().View());
    return root.WriteDocument();
}

ZEFString Describe(const ZEFIDruSignature& signature) {
    constexpr std::string_view kModeLetters = "FMOSAE";  // From Function to Event.
    const auto mode = static_cast<std::size_t>(signature.GetMode()) - 1;

    ZEFXmlElement root("Root");
    if (mode < kModeLetters.size()) root.AddAttribute("N", kModeLetters.substr(mode, 1));
    if (signature.HasVariableArguments()) root.AddAttribute("VA", "Y");
    if (!signature.IsVisible()) root.AddAttribute("Visible", "N");
    return root.WriteDocument();
}

// Enters the objects of one package in an index.
class PackageIndexer {
public:
    PackageIndexer(ZEFDruDictionaryIndex& index, const ZEFUnicodeString& package,
                   ZEFDruAddLibraryListener* listener)
        : _index(index),
          _package(package.View()),
          _implementation(ZEFPackage::GetImplFromPackage(package)),
          _listener(listener) {}

    template <class Interface>
    void Add(const ZEFHandle<Interface>& object, Kind kind, const Accessor& accessor) const {
        const ZEFString name = accessor->getIndexName(object);
        if (name.empty()) return;
        zef::kIndexTrace.PrintLine((kind == Kind::Type ? "  Type = " : "  Method = ") + name);
        const ZEFHandle<ZEFDruDictionaryIndexElement> element = _index.AddIndex({name, kind});
        if (!element) return;

        element->addRepository(_package).setAccessor(accessor.Get());
        if (const ZEFUnicodeString library = OtherLibraryOf(object); !library.IsNull())
            element->addPhysicalRepository(ZEFString(library.View()));
        if (const ZEFString description = Describe(*object); !description.empty()) {
            zef::kIndexTrace.PrintLine(description);
            element->setBlob(ZEFOctets(description.begin(), description.end()));
        }
    }

private:
    // The library that defined an object, when it is known and is not the package's own.
    ZEFUnicodeString OtherLibraryOf(const ZEFBaseUnknown_var& object) const {
        ZEFUnicodeString library;
        const bool isKnown = _listener && SUCCEEDED(_listener->GetLibraryOf(object, library));
        return isKnown && library != _implementation ? library : ZEFUnicodeString();
    }

    ZEFDruDictionaryIndex& _index;
    ZEFString _package;
    ZEFUnicodeString _implementation;
    ZEFDruAddLibraryListener* _listener;
};

// The type dictionary, with the libraries to be indexed loaded into it. The settings that this
// takes stay in force.
ZEFITypeDictionary_var LoadLibraries() {
    const std::string libraries = ZEFGetEnv("ZEFDRU_INDEX_LIBS").value_or("");
    ZEFDruDictionary::SetDynamicLibrairies(1);
    ZEFDruDictionary::SetLoadLibrary(libraries.empty() ? "ALL" : libraries);
    ZEFDruGlobalFunctions::InitializeLiteralsEnvironment();

    ZEFITypeDictionary_var dictionary = ZEFGlobalFunctions::GetTypeDictionary();
    if (!dictionary) return nullptr;
    ZEFDruDictionary::SetLoadTypesDirectoryPath("");
    dictionary->LoadLibrary(nullptr);
    return dictionary;
}

Accessor MakeAccessor(const char* lateType, const ZEFString& interfaceName) {
    Accessor accessor = ZEFMake<ZEFObject>(lateType);
    if (!accessor)
        zef::kIndexTrace.PrintLine(
            "ZEFDruDictionaryIndexFillTypesMethodsExt::fill : erreur recuperation " +
            interfaceName + " acc");
    return accessor;
}

ZEFListValZEFUnicodeString SortedPackages(const ZEFITypeDictionary& dictionary) {
    ZEFListValZEFUnicodeString packages;
    dictionary.ListPackages(packages);
    std::sort(packages.begin(), packages.end());
    return packages;
}

class ZEFDruDictionaryIndexFillTypesMethodsExt final : public ZEFDruDictionaryIndexFillAdapter {
    ZEF_DECLARE_CLASS(ZEFDruDictionaryIndexFillTypesMethodsExt)

public:
    int fillWithContext(ZEFDruDictionaryIndex& index,
                        const ZEFListValZEFUnicodeString&) const override {
        ZEFDruAddLibraryListener* listener = GetAddLibraryListener();
        const ZEFITypeDictionary_var dictionary = LoadLibraries();
        if (!dictionary) return 0;
        const Accessor ofTypes = MakeAccessor(zef::kTypeAccessor, ZEFIType::ClassName());
        if (!ofTypes) return 0;
        const Accessor ofSignatures =
            MakeAccessor(zef::kSignatureAccessor, ZEFIDruSignature::ClassName());
        if (!ofSignatures) return 0;

        for (const ZEFUnicodeString& package : SortedPackages(*dictionary)) {
            zef::kIndexTrace.PrintLine(("Package = " + package).View());
            const PackageIndexer indexer(index, package, listener);

            ZEFListValZEFIType_var types;
            dictionary->ListTypesForPackage(package, types, false);
            for (const ZEFIType_var& type : types) indexer.Add(type, Kind::Type, ofTypes);

            ZEFListValZEFBaseUnknown_var methods;
            dictionary->ListMethodsForPackage(package, methods);
            for (const ZEFIDruSignature_var signature : methods)
                indexer.Add(signature, Kind::Function, ofSignatures);
        }
        return 1;
    }
};

}  // namespace

ZEF_REGISTER(StatelessExtension<ZEFDruDictionaryIndexFillTypesMethodsExt>(
                 "ZEFDruDictionaryIndexFillTypesMethods")
                 .Implements<ZEFIDruDictionaryIndexFill>());
