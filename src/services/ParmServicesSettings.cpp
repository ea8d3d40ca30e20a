// ZEFDruParmServices: the settings that come from the language sheet.

#include <pelmarix/dictionary/ZEFDruRelationFeatureFactory.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/values/ZEFDruInstantiateComponent.h>
#include <platform/resources/Environment.h>
#include <platform/resources/Files.h>
#include <platform/resources/ZEFIWuxLanguageSheetSettingAtt.h>
#include <platform/resources/ZEFRscCatalog.h>

#include <sstream>
#include <string>

namespace {

// Null while the controller cannot be made; it is tried again each time.
ZEFIWuxLanguageSheetSettingAtt_var LanguageSheet() {
    // The static is shared by both loaders below, so once a controller has been made every later
    // call returns that same one.
    static ZEFIWuxLanguageSheetSettingAtt_var sheet;
    if (!sheet) sheet = ZEFDruInstantiateComponent(ZEFIWuxLanguageSheetSettingAtt::kController);
    return sheet;
}

// The libraries that implement the packages, each once and each followed by "_".
ZEFUnicodeString LibrariesOf(const ZEFUnicodeString& packages) {
    ZEFUnicodeString libraries;
    std::istringstream names{std::string(packages.View())};
    for (std::string name; std::getline(names, name, ';');) {
        // An input such as "A;;B" yields an empty name between the separators. Skipping it keeps
        // the bare prefix "ZEFPackage" from being looked up.
        if (name.empty()) continue;
        const ZEFUnicodeString library =
            ZEFRscCatalog::BuildResource("ZEFPackage" + name, "PackageImplementation");
        // Both sides get a leading "_" so that the tail of a listed name does not count as listed.
        // With "ABC_" collected, "BC" is searched as "_BC_" in "_ABC_" and not found, while "ABC"
        // is found.
        const bool isListed = ("_" + libraries).Contains(("_" + library + "_").View());
        if (!library.IsNull() && !isListed) libraries += library + "_";
    }
    return libraries;
}

ZEFUnicodeString ExpandedIfPossible(const ZEFUnicodeString& directory) {
    ZEFUnicodeString expanded = directory;
    // The expansion works on a copy, so a failure or an empty result falls back on the text as it
    // was given.
    return ZEFExpandString(expanded) == S_OK && !expanded.IsNull() ? expanded : directory;
}

}  // namespace

void ZEFDruParmServices::LoadSettingPackages() {
    const ZEFIWuxLanguageSheetSettingAtt_var sheet = LanguageSheet();
    if (!sheet) return;
    ZEFDruRelationFeatureFactory::SetLoadLibrary(
        sheet->GetLoadAllPackages() ? "ALL" : LibrariesOf(sheet->GetPackages()));
}

void ZEFDruParmServices::LoadSettingTypesDirectory() {
    // Read once for the whole process, and it takes precedence over the sheet.
    static const std::optional<std::string> imposed = ZEFGetEnv("QTR_DefaultTypesDirectory");
    const ZEFIWuxLanguageSheetSettingAtt_var sheet = LanguageSheet();
    ZEFUnicodeString directory;
    if (imposed)
        directory = *imposed;
    else if (sheet)
        directory = ExpandedIfPossible(sheet->GetTypesDirectory());
    // Reached without a sheet too, in which case the directory set is empty.
    ZEFDruRelationFeatureFactory::SetLoadTypesDirectory(directory);
}
