#include "src/index/IndexSearch.h"

#include <platform/resources/Environment.h>
#include <platform/resources/Files.h>
#include <platform/resources/SettingsSheets.h>
#include <platform/resources/ZEFIWuxLanguageSheetSettingAtt.h>
#include <platform/text/ZEFToken.h>

namespace {

// The directories of a search path, up to the first entry that is empty.
std::vector<std::string> DirectoriesAlong(const char* variable) {
    std::vector<std::string> directories;
    ZEFToken entries(ZEFGetEnv(variable).value_or(""));
    for (auto entry = entries.GetNextToken(";"); !entry.IsNull(); entry = entries.GetNextToken(";"))
        directories.emplace_back(entry.View());
    return directories;
}

std::optional<std::string> KnowledgeResources() {
    const auto sheet = ZEFOpenSettingsSheet<ZEFIWuxLanguageSheetSettingAtt>();
    if (!sheet) return std::nullopt;
    const std::optional<std::string> root = ZEFGetRealPath(sheet->GetResourcesDirectory().View());
    if (!root) return std::nullopt;
    return ZEFMakePath(ZEFMakePath(*root, "resources"), "knowledge");
}

}  // namespace

std::vector<std::string> zef::StandardIndexFiles() {
    std::vector<std::string> directories = DirectoriesAlong("ZEFKnowledgePath");
    if (const std::optional<std::string> resources = KnowledgeResources())
        directories.insert(directories.begin(), *resources);

    std::vector<std::string> files;
    for (const std::string& directory : directories)
        for (const std::string& name : ZEFReadDirectory(directory))
            if (name.find(".ZEFTxoIdx") != std::string::npos)
                files.push_back(ZEFMakePath(directory, name));
    for (const std::string& directory : DirectoriesAlong("ZEFMsgCatalogPath"))
        files.push_back(ZEFMakePath(directory, "ZEFKnowledgeDictionary.idx"));
    return files;
}
