/*
 * Finds or creates types by name through the dictionary, and tests whether a type suits an
 * argument. It stores nothing itself: what Create makes goes into the dictionary, where the next
 * call finds it.
 */
#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/types/ZEFDruAttributesTypeImpl.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <pelmarix/types/ZEFDruVolatileType.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>

ZEFIDruType_var ZEFDruVolatileType::Create(const ZEFUnicodeString& name,
                                           const ZEFIDruType_var& superType,
                                           const ZEFUnicodeString& userName, ZEFDru::Boolean) {
    ZEFDruDictionary& dictionary = ZEFDruDictionary::GetDictionary();
    // A known name wins: superType and userName are then ignored, even if they differ.
    if (ZEFIDruType_var known = dictionary.FindType(name, "", 1)) return known;

    ZEFIDruType_var type = ZEFDruType::CreateDruType(name, superType.Get(), userName, nullptr, {});
    // The type is null when the supertype is of a foreign class; nothing is registered then.
    if (type) dictionary.AddType(type);
    return type;
}

HRESULT ZEFDruVolatileType::FindByNameAndExactType(const ZEFIAttributesDescription_var& description,
                                                   const ZEFUnicodeString& name,
                                                   std::unique_ptr<ZEFAttributeInfos>& found,
                                                   ZEFIAttributesDescription_var& definingType) {
    const ZEFVutSR<ZEFDruAttributesTypeImpl> type = description;
    return type ? type->FindByNameAndExactType(name, found, definingType) : E_INVALIDARG;
}

ZEFDru::Boolean ZEFDruVolatileType::FulfillArgumentType(const ZEFIDruType_var& type,
                                                        const ZEFIDruType_var& argumentType) {
    if (!type) return false;
    if (type == ZEFDruContext::UndefinedType) return true;
    // A magnitude takes any kind of Real, so an Integer or a different magnitude passes where a
    // length is expected.
    if (ZEFAnswers<ZEFIDruMagnitude>(argumentType)) return type->IsaKindOf(DruRealStr);
    return type->IsaKindOf(argumentType);
}
