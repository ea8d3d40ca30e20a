// ZEFDruParmServices: names, paths and roles.

#include <pelmarix/dictionary/ZEFDruRelationFeatureFactory.h>
#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/errors/Messages.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/stored/ZEFDruPrivateServices.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/features/FeatureNames.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/knowledge/ZEFGlobalFunctions2.h>
#include <platform/knowledge/ZEFIDruFeature.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/resources/ZEFMsgCatalog.h>
#include <platform/structure/MORVAProduct.h>
#include <platform/structure/MORVAPublication.h>
#include <platform/structure/ZEFITechnoLinkable.h>

#include <string>
#include <utility>

namespace {

constexpr const char* kDigits = "0123456789";

// A point may only introduce a number, and a number may not come first.
bool HasWellPlacedDigits(std::string_view name) {
    // Only the first point is looked up, and everything behind it must be digits. "Length.12" and
    // "Length." pass, while "a.b", "a.1.2" and "1a" do not.
    const std::size_t point = name.find('.');
    if (point != name.npos && name.find_first_not_of(kDigits, point + 1) != name.npos) return false;
    return name.find_first_of(kDigits) != 0;
}

// Empty when no catalogue of the feature's types has the key.
ZEFUnicodeString TranslateInTypes(const ZEFISpecObject_var& feature, const ZEFUnicodeString& key,
                                  bool withSuperTypes) {
    // Climbs from the feature through its super types and returns the first message found, so a
    // nearer type's translation hides one from further up. A type without a catalogue is passed
    // over.
    for (ZEFISpecObject_var type = feature; type;) {
        const ZEFUnicodeString catalog = ZEFSpecResourceFile(type);
        if (!catalog.IsNull()) {
            ZEFUnicodeString message = ZEFMsgCatalog::BuildMessage(catalog, key);
            if (!message.IsNull()) return message;
        }
        if (!withSuperTypes) break;
        const ZEFISpecObject_var superType = ZEFSpecObjServices::GetSuperType(type);
        // A type that is its own super type ends the climb, which would otherwise go on for ever.
        type = superType == type ? nullptr : superType;
    }
    return {};
}

}  // namespace

ZEFDru::Boolean ZEFDruParmServices::AnalyseName(const ZEFUnicodeString& name) {
    // A name in back quotes is accepted at once, whatever it contains. The rules below are for
    // bare names.
    if (name.StartsWith("`") && name.EndsWith("`")) return true;
    if (!HasWellPlacedDigits(name.View())) return false;
    // Any result other than kDifferent refuses the name, not just an exact match. The prohibited
    // parts below are refused wherever they occur in the name.
    for (const ZEFUnicodeString& keyword : *ZEFDruRelationFeatureFactory::GetKeywords())
        if (name.Compare(keyword) != ZEFUnicodeString::kDifferent) return false;
    for (const ZEFUnicodeString& part : *ZEFDruRelationFeatureFactory::GetProhibitedSubStrings())
        if (name.Contains(part.View())) return false;
    return true;
}

ZEFUnicodeString ZEFDruParmServices::ComputePathname(const ZEFIParmPublisher_var& publisher,
                                                     const ZEFIDruParm_var& parameter) {
    // GetObjectPathname needs somewhere to put the local name, which is not wanted here.
    ZEFUnicodeString localName;
    return GetObjectPathname(parameter, publisher, localName);
}

ZEFUnicodeString ZEFDruParmServices::ComputeSpecPathname2(const ZEFIParmPublisher_var& publisher,
                                                          const ZEFISpecObject_var& feature,
                                                          ZEFUnicodeString& localName, int, int*) {
    // Asks for the relative path, where GetObjectPathname asks for the full one. The last two
    // parameters are not used.
    return ZEFGlobalFunctions2::GetNamingManager()->GetPathname(
        feature, publisher, /*relative=*/true, /*plain=*/true, &localName);
}

ZEFUnicodeString ZEFDruParmServices::GetObjectPathname(const ZEFBaseUnknown_var& object,
                                                       const ZEFIParmPublisher_var& publisher,
                                                       ZEFUnicodeString& localName, int*) {
    // A parameter that is not also a ZEFIDruFeature gets the plain form, and so does any object
    // when there is no publisher.
    const bool isBareParameter =
        ZEFAnswers<ZEFIDruParm>(object) && !ZEFAnswers<ZEFIDruFeature>(object);
    return ZEFGlobalFunctions2::GetNamingManager()->GetPathname(
        object, publisher, /*relative=*/false, /*plain=*/!publisher || isBareParameter, &localName);
}

HRESULT ZEFDruParmServices::ComputePublicationName(ZEFUnicodeString& name,
                                                   const ZEFBaseUnknown_var& publication,
                                                   const ZEFListPtrZEFITechnoLinkable& path) {
    if (!publication) return E_INVALIDARG;
    // From here on a failure leaves the name empty. The null publication above is refused with the
    // caller's name untouched.
    name = {};
    const MORVAPublication_var published = publication;
    if (!published) return E_FAIL;

    ZEFUnicodeString text = "..!";
    bool belowTop = false;
    for (const MORVAProduct_var product : path) {
        // The first product in the path is the top one and is left out. Null entries are passed
        // over before the exchange, so they do not count as the top. A path of top, "Wheel" and
        // "Rim" with the publication "Axis" gives "..!Wheel!Rim!Axis".
        if (!product || !std::exchange(belowTop, true)) continue;
        const MORVAProduct_var reference = product->GetReferenceProduct();
        if (!reference) return E_FAIL;
        text += reference->GetPartNumber() + "!";
    }
    text += published->GetName();

    // The name is set first so that it holds the text even if ValidPathname has nothing to
    // correct. That is why its answer can be ignored.
    name = text;
    ZEFDruValueServices::ValidPathname(text, name);
    return S_OK;
}

ZEFUnicodeString ZEFDruParmServices::GetFunction(const ZEFIParmPublisher_var& publisher,
                                                 const ZEFIDruParm_var& parameter) {
    return GetFunctionOnSpec(publisher, parameter);
}

ZEFUnicodeString ZEFDruParmServices::GetFunctionOnSpec(const ZEFIParmPublisher_var&,
                                                       const ZEFISpecObject_var& feature) {
    if (!feature) return {};
    const ZEFIDruParm_var parameter = feature;
    ZEFUnicodeString role = parameter ? parameter->InternalRole() : ZEFUnicodeString();
    const ZEFISpecObject_var father = feature->GetFather();
    // Without a father there is no type to translate the role, so it is returned as it is. For a
    // feature that is not a parameter it is empty.
    if (!father) return role;

    // The user chose the roles of dynamic attributes and of a set's members: no type knows them.
    const bool isDeclared = parameter &&
                            parameter->UserAccess() != ZEFIDruParm::UserAccessMode::Dynamic &&
                            ZEFDRU_SPEC_ParameterSet != father->GetImpl()->IsA();
    ZEFUnicodeString translation;
    // The lookup fills the translation even when it finds none, so its answer has to be tested
    // before the text is used. Otherwise the display name serves.
    if (isDeclared && FindNLSAttributeNameFromFeature(father, role, translation))
        return translation;
    return feature->GetDisplayName();
}

ZEFUnicodeString ZEFDruParmServices::GetSpecFunction(const ZEFIParmPublisher_var&,
                                                     const ZEFISpecObject_var& feature) {
    ZEFUnicodeString role;
    ZEFDruGetRole(feature.Get(), &role);
    return role;
}

// The role is the display name of the start-up from which the feature was made, and is empty when
// there is no feature or no start-up. The role pointer must not be null.
void ZEFDruGetRole(ZEFBaseUnknown* object, ZEFUnicodeString* role) {
    ZEF_ASSERT_AS(role, "oStr");
    const ZEFISpecObject_var feature = object;
    const ZEFISpecObject_var startUp = feature ? feature->GetStartUp() : nullptr;
    *role = startUp ? startUp->GetDisplayName() : ZEFUnicodeString();
}

ZEFDru::Boolean ZEFDruParmServices::FindNLSAttributeNameFromFeature(
    const ZEFISpecObject_var& feature, const ZEFUnicodeString& attributeName,
    ZEFUnicodeString& translation, bool withSuperTypes) {
    // This name has its own catalogue. It is answered without a look at the feature, which may
    // even be null here.
    if (attributeName == "Material") {
        translation = ZEFGetNlsString("ZEFMatMaterial", "MaterialParameterName");
        return true;
    }

    // "Key##Suffix" is shown as the key's translation, a point and the suffix.
    constexpr std::string_view kMark = "##";
    const std::string_view name = attributeName.View();
    const std::size_t mark = name.find(kMark);
    const ZEFUnicodeString key = name.substr(0, mark);
    const std::string_view tail = mark == name.npos ? "" : name.substr(mark + kMark.size());
    // The suffix ends at a second mark, if there is one: "Length##3##x" has the key "Length" and
    // the suffix "3". If the key translates to "Longueur", the result is "Longueur.3".
    const ZEFUnicodeString suffix = tail.substr(0, tail.find(kMark));

    // A key with characters outside ASCII is not looked up and counts as having no translation.
    const ZEFUnicodeString message =
        key.IsAscii() ? TranslateInTypes(feature, key, withSuperTypes) : ZEFUnicodeString();
    translation = message.IsNull() ? attributeName : message;
    if (!suffix.IsNull()) translation += "." + suffix;
    // False means that the text was built from the attribute name itself and not from a catalogue.
    return !message.IsNull();
}

// An object without attribute access has an empty name, like one whose name is empty, so the two
// cannot be told apart here.
ZEFUnicodeString ZEFDruParmServices::GetVariableName(const ZEFBaseUnknown_var& object) {
    const ZEFISpecAttrAccess_var access = object;
    return access ? access->GetString(ZEFDRU_SPECATTR_NameFeature) : ZEFUnicodeString();
}

void ZEFDruParmServices::SetVariableName(const ZEFBaseUnknown_var& object,
                                         const ZEFUnicodeString& name) {
    const ZEFISpecAttrKey_var key = ZEFDruGetOrAddKey(object.Get(), ZEFDRU_SPECATTR_NameFeature,
                                                      TCKind::String, TCKind::None, true);
    // Without a key nothing is written, and the caller is not told.
    if (key) ZEFISpecAttrAccess_var(object)->SetString(key, name);
}

ZEFUnicodeString ZEFDruParmServices::GetDiezele(const ZEFISpecObject_var& feature) {
    const std::uint32_t identifier = ZEFGetUniqueIdentifier(feature);
    // An identifier of 0 means that there is none, and gives an empty text rather than "0".
    return identifier != 0 ? std::to_string(identifier) : std::string();
}
