/*
 * Defines the static type and startup handles and converts between text, numbers and names. The
 * conversions keep no state of their own, but LexxCleanUp obeys a flag of the relation factory.
 */
#include <pelmarix/dictionary/ZEFDruRelationFeatureFactory.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <platform/resources/Environment.h>
#include <platform/text/Numbers.h>

#include <algorithm>
#include <string>

// With constinit the handles exist before any dynamic initializer runs, so other statics can
// already use them.
#define ZEF_DEFINE_TYPE(handle, ...) constinit ZEFIDruType_var ZEFDruContext::handle;
#define ZEF_DEFINE_STARTUP(handle, name) constinit ZEFISpecObject_var ZEFDruContext::handle;
ZEF_DRU_TYPE_HANDLES(ZEF_DEFINE_TYPE)
ZEF_DRU_STORED_STARTUPS(ZEF_DEFINE_STARTUP)

namespace {

char16_t PlainCharacter(char16_t character) {
    static constexpr struct {
        char16_t first, last, plain;
    } kReplacements[] = {{0xE0, 0xE4, u'a'}, {0xE8, 0xEB, u'e'}, {0xEE, 0xEF, u'i'},
                         {0xF4, 0xF6, u'o'}, {0xFC, 0xFC, u'u'}, {u' ', u' ', u'_'}};
    // The ranges cover lower-case letters only: "Débit réel" becomes "Debit_reel", while a capital
    // with an accent stays.
    for (const auto& [first, last, plain] : kReplacements)
        if (character >= first && character <= last) return plain;
    return character;
}

}  // namespace

ZEFDruContext::~ZEFDruContext() = default;

int ZEFDruContext::AtoI(const ZEFUnicodeString& text) {
    int value = 0;
    ZEFReadLeadingInteger(text.View(), value);
    return value;
}

ZEFDru::Boolean ZEFDruContext::AtoR(const ZEFUnicodeString& text, double& value) {
    return SUCCEEDED(WLT::ConvertToNumEx(value, text, /*acceptPoint=*/1));
}

ZEFDru::Boolean ZEFDruContext::Convert(const ZEFUnicodeString& text, double& value) {
    return ZEFReadReal(text.View(), value, ZEFDecimalPoint::LocaleOrPoint);
}

ZEFUnicodeString ZEFDruContext::ItoA(int value) {
    return std::to_string(value);
}

ZEFUnicodeString ZEFDruContext::RtoA(double value) {
    std::string text = ZEFWriteFixed(value, 6, ZEFDecimalPoint::Locale);
    while (text.ends_with('0')) text.pop_back();
    // 2.5 is written with six decimals and cut back to 2.5, but 3 is first cut to "3." and must
    // lose the separator too, whichever the locale uses.
    if (text.ends_with('.') || text.ends_with(',')) text.pop_back();
    return text;
}

ZEFUnicodeString ZEFDruContext::LexxCleanUp(const ZEFUnicodeString& name) {
    if (ZEFDruRelationFeatureFactory::_pathEncadres) return name;
    std::u16string characters = name.ToWide();
    std::transform(characters.begin(), characters.end(), characters.begin(), PlainCharacter);
    return ZEFUnicodeString(characters);
}

void ZEFDruContext::RemoveDoubleCote(ZEFUnicodeString& text) {
    std::string escaped;
    for (const char character : text.View()) {
        // A quote closes the literal, adds chr(34) and opens it again: a"b becomes a"&chr(34)&"b.
        // One that follows a backslash stays as it is.
        if (character == '"' && !escaped.ends_with('\\')) escaped += "\"&chr(34)&";
        escaped += character;
    }
    text = escaped;
}

int ZEFDruDev() {
    // Read once, so a change of the variable during the run has no effect.
    static const bool developerMode = ZEFGetEnv("ZEF_DRU_DEV").has_value();
    return developerMode;
}
