// The entry points that libFuzzer calls.
#include "fuzz/Fuzzer.h"

#include <host/Host.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/ZEFPmxErrorManager.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/documents/ZEFDocumentServices.h>
#include <platform/documents/ZEFSession.h>
#include <platform/resources/Environment.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace {

// The types that inputs name pile up in the registry until the session ends.
constexpr int kInputsPerSession = 2000;

void StartSession() {
    ZEFSession::Start();
    ZEFDocumentServices::Close(*ZEFDocumentServices::New());  // Sets the engine up for documents.
}

void CloseDocuments() {
    const auto& documents = ZEFSession::Start().ListDocuments();
    while (!documents.IsEmpty()) ZEFDocumentServices::Close(*ZEFDocument_var(documents.Last()));
}

// Adds the seeds as one more corpus, unless the command line names files to run.
void OfferSeeds(const std::vector<std::string>& seeds, int& count, char**& arguments) {
    const auto isFile = [](const char* path) { return std::filesystem::is_regular_file(path); };
    if (std::any_of(arguments + 1, arguments + count, isFile)) return;
    for (std::size_t rank = 0; rank < seeds.size(); ++rank)
        fuzz::Scratch().Write("seeds/" + std::to_string(rank), seeds[rank]);

    static std::string corpus = fuzz::Scratch().Path("seeds");
    static std::vector<char*> extended(arguments, arguments + count);
    extended.insert(extended.end(), {corpus.data(), nullptr});
    arguments = extended.data();
    ++count;
}

}  // namespace

const ScratchDirectory& fuzz::Scratch() {
    static const ScratchDirectory directory;
    return directory;
}

// Exported, because libFuzzer holds only a weak reference to it.
extern "C" [[gnu::visibility("default")]] int LLVMFuzzerInitialize(int* count, char*** arguments) {
    ZEFUseHost();
    ZEFSetEnv("ZEFFeatureCatalogPath", (DataDirectory() + "/catalogs").c_str());
    ZEFSetEnv("ZEFMsgCatalogPath", (DataDirectory() + "/messages").c_str());
    ZEFSetEnv("DRU_ENABLE_DYNAMIC_TYPE", "1");
    ZEFErrorLog::EchoToStandardError(false);

    StartSession();
    OfferSeeds(fuzz::Seeds(), *count, *arguments);
    CloseDocuments();
    std::atexit(ZEFSession::End);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ZEFPmxErrorManager::Instance()->ErrorTry();
    fuzz::Try({reinterpret_cast<const char*>(data), size});
    CloseDocuments();
    ZEFPmxErrorManager::Instance()->ErrorClean(ZEFPmxErrorManager::kDrop);
    ZEFErrorLog::Clear();

    if (static int inputs = 0; ++inputs % kInputsPerSession == 0) {
        ZEFSession::End();
        StartSession();
    }
    return 0;
}
