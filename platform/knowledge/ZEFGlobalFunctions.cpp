#include <platform/component/Registration.h>
#include <platform/component/ZEFObject.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFITypeDictionaryDelegate.h>

namespace {

constexpr const char* kDictionaryType = "ZEFDruRuse";

// Owns a reference. It is no handle because the engine frees the dictionary while the process
// exits.
ZEFBaseUnknown* dictionary = nullptr;

class ZEFTypeDictionaryDelegate final : public ZEFITypeDictionaryDelegate {
    ZEF_DECLARE_CLASS(ZEFTypeDictionaryDelegate)

public:
    HRESULT GenerateTypesFromDirectory() override {
        const ZEFITypeDictionary_var types = this;
        return types ? types->LoadPackage("UserDefinedType") : E_FAIL;
    }
};

ZEF_REGISTER(CodeExtension<ZEFTypeDictionaryDelegate, ZEFITypeDictionaryDelegate>(kDictionaryType));

}  // namespace

const ZEFUnicodeString ZEFGlobalFunctions::InstanciatorFromContainer = "<container>";
const ZEFUnicodeString ZEFGlobalFunctions::InstanciatorFromFather = "<father>";
const ZEFUnicodeString ZEFGlobalFunctions::InstanciatorFromStartup = "<startup>";

ZEFITypeDictionary_var ZEFGlobalFunctions::GetTypeDictionary() {
    if (!dictionary) dictionary = new ZEFObject(kDictionaryType);
    return dictionary;
}

void ZEFGlobalFunctions::FreeDictionary() {
    if (const auto ending = ZEFBaseUnknown_var::Adopt(std::exchange(dictionary, nullptr)))
        ending->ChangeComponentState(ZEFComponentState::Activated, ZEFComponentState::Destroyed,
                                     nullptr);
}
