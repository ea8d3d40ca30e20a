// ZEFDruDictionary: the start of the language.

#include "src/dictionary/StaticHandles.h"

#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/types/ZEFDruAttributesTypeImpl.h>
#include <platform/documents/ZEFSession.h>
#include <platform/knowledge/ZEFAttributeInfos.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIType.h>
#include <platform/resources/ZEFMsgCatalog.h>

using zef::Keep;

namespace {

constexpr int kSessionDestructionRank = 9;
constexpr const char* kStandardPackage = "Standard";
constexpr const char* kBasicAccess = "ZEFBasicAttributeAccess";

// Asks the first catalog, then the second when the first gives nothing or merely hands the key
// back. With no text from either, the name itself is shown, so a type without a translation still
// has a label.
ZEFUnicodeString TypeNLSName(const ZEFUnicodeString& name) {
    ZEFUnicodeString text = ZEFMsgCatalog::BuildMessage("ZEFTamselSearchNLS", name);
    if (text.IsNull() || text == name) text = ZEFMsgCatalog::BuildMessage("ZEFDruDictionary", name);
    return text.IsNull() ? name : text;
}

// Bits to be combined: kWritable | kOptional is 3. kReadOnly is 0, the mere absence of kWritable,
// so it cannot be tested with &.
enum AttributeFlags { kReadOnly = 0, kWritable = 1, kOptional = 2 };

// The display text is looked up under displayKey where one is given, otherwise under the
// attribute's own name. "Children", for instance, takes its text from the key
// "DruFeature.Children", but keeps "Children" as its name.
ZEFAttributeInfos Attribute(const char* name, const ZEFIType_var& type, int flags,
                            const char* access, const char* displayKey = nullptr) {
    return {type,
            name,
            TypeNLSName(displayKey ? displayKey : name),
            (flags & kWritable) != 0,
            (flags & kOptional) != 0,
            /*visible=*/true,
            access};
}

// Makes an object type of the standard package; under "Feature" when no supertype is given.
ZEFIType_var AddStandardType(const char* name, const ZEFIType_var& superType = nullptr,
                             const ZEFListValZEFAttributeInfos& attributes = {},
                             const ZEFUnicodeString& instanciator = {}) {
    const ZEFITypeDictionary_var dico = ZEFGlobalFunctions::GetTypeDictionary();
    ZEFIType_var type;
    // Creation comes first because it fills the handle that AddType then puts into the package.
    dico->CreateType(name, TypeNLSName(name), superType, type, &attributes, instanciator);
    dico->AddType(type, kStandardPackage, /*browsable=*/true);
    return type;
}

void StartStandardPackage() {
    const ZEFITypeDictionary_var dico = ZEFGlobalFunctions::GetTypeDictionary();
    ZEF_ASSERT_AS(dico, "dico != NULL_var");
    // AddStandardType refers to the package by name, so the package has to be created before the
    // first type goes into it.
    dico->CreatePackage(kStandardPackage, {});
    // The supertype is spelled out because "Feature" cannot be its own default. "Document" below
    // leaves it out and so comes under the type made here, which is why the order matters.
    Keep(ZEFDruContext::FeatureType, AddStandardType("Feature", ZEFDruContext::ObjectType));
    Keep(ZEFParmDictionary::FeatureType, ZEFDruContext::FeatureType);
    AddStandardType("Document");
}

// "Owner" makes the type hold itself, a cycle that the registry breaks when it is cleared.
void DescribeFeature() {
    // The handle is to the implementation class, since SetupAttributesInfos is called on that
    // class and not through the type's interface.
    const ZEFHandle<ZEFDruAttributesTypeImpl> feature = ZEFDruContext::FeatureType;
    const ZEFIType_var text = ZEFParmDictionary::StringType, list = ZEFParmDictionary::ListType;
    const ZEFListValZEFAttributeInfos attributes = {
        Attribute("Name", text, kWritable, kBasicAccess),
        Attribute("Owner", feature, kReadOnly, kBasicAccess),
        Attribute("UserInfoComment", text, kWritable | kOptional, kBasicAccess,
                  "DruAllowUserInfo.Comment"),
        Attribute("NamedURLs", list, kWritable | kOptional, kBasicAccess,
                  "DruAllowUserInfo.NamedURLs"),
        Attribute("Children", list, kOptional, kBasicAccess, "DruFeature.Children"),
    };
    // The attributes are attached to a finished type instead of being passed at its creation,
    // because "Owner" needs the handle of "Feature" itself and two others need the list type,
    // which is made later than "Feature".
    const HRESULT described = feature->SetupAttributesInfos(&attributes);
    ZEF_ASSERT_AS(SUCCEEDED(described),
                  "SUCCEEDED(((ZEFDruAttributesTypeImpl "
                  "*)feature->GetImpl())->SetupAttributesInfos(&featureAttributeInfos))");
}

// Needs the Boolean type, which the stored vocabulary supplies.
void FinishStandardPackage() {
    using Types = ZEFParmDictionary;
    // Has to precede DescribeFeature, which reads ListType for "NamedURLs" and "Children".
    Keep(Types::ListType, AddStandardType("List"));
    DescribeFeature();
    AddStandardType("Visualizable", nullptr,
                    {
                        Attribute("Show", Types::BooleanType, kWritable, kBasicAccess),
                        Attribute("Color", Types::StringType, kWritable, kBasicAccess),
                        Attribute("Layer", Types::IntegerType, kWritable, kBasicAccess),
                        Attribute("Pick", Types::BooleanType, kWritable, kBasicAccess),
                    });
    // Unlike the types above, this one names an instanciator and gives its attributes an empty
    // access. The text form can be written, while "Value" is read-only.
    AddStandardType("Parameter", nullptr,
                    {
                        Attribute("ValueAsString", Types::StringType, kWritable | kOptional, ""),
                        Attribute("TypeName", Types::StringType, kWritable | kOptional, ""),
                        Attribute("Value", Types::RealType, kReadOnly, ""),
                    },
                    "ZEFDruParameterInstanciation");
}

}  // namespace

void ZEFDruDictionary::InitStaticForMagnitudes() {
// The handles are looked up by name in the registry, not created. Keep also registers each one, so
// that it is emptied together with the registry and does not outlive the type it points to.
#define ZEF_FIND_OWN(handle, name) Keep(handle, ZEFDruTypeDico::FindType(name));
// Fills the handles of the same kind that belong to ZEFParmDictionary, by qualifying the name and
// reusing the macro above.
#define ZEF_FIND_PUBLIC(handle, name) ZEF_FIND_OWN(ZEFParmDictionary::handle, name)
    ZEF_DRU_BASIC_TYPES(ZEF_FIND_OWN)
    ZEF_PARM_BASIC_TYPES(ZEF_FIND_PUBLIC)
}

ZEFIDruType_var ZEFDruDictionary::AddVolatileType(const ZEFUnicodeString& name,
                                                  const ZEFIDruType_var& superType,
                                                  const ZEFUnicodeString& userName) {
    const ZEFIDruType_var type =
        ZEFDruType::CreateDruType(name, superType.Get(), userName, nullptr, {});
    // Callers store the result in a handle and use it as a supertype without a test, so a type
    // that could not be created raises here.
    if (!type) ZEF_RAISE(AssertFailed);
    // InternalAddType registers the type and tells the listeners, but leaves out the enumeration
    // constants and the upkeep of the literal lists that AddType adds.
    InternalAddType(type);
    return type;
}

// Runs once for each life of the registry. Clearing the registry empties ObjectType, so the next
// Init passes the guard and builds everything again. The steps depend on each other: basic types,
// then the package with "Feature", then the language types, and last the attributes.
void ZEFDruDictionary::InitStaticForLanguage() {
    // The first handle to be filled, so it also stops the calls that the start-up itself causes.
    if (ObjectType) return;
    // Has Delete called when the session ends, which clears the registry and with it the handles
    // filled below.
    ZEFKezCallOnSessionDestruction(Delete, kSessionDestructionRank);
    // Comes before all creation of types, because it supplies ObjectType, the supertype used for
    // "Feature" and "VoidType".
    InitStaticForMagnitudes();
    Keep(ZEFParmDictionary::LawType, AddVolatileType("Law", nullptr, {}));
    StartStandardPackage();

    Keep(ZEFParmDictionary::VoidType, AddVolatileType("VoidType", ObjectType, {}));
// #handle turns the handle's spelling into the type's name, so renaming a handle in the list also
// renames the type that FindType knows.
#define ZEF_MAKE_TYPE(handle, superType) Keep(handle, AddVolatileType(#handle, superType, {}));
    ZEF_DRU_LANGUAGE_TYPES(ZEF_MAKE_TYPE)

    ZEFDruInitStaticTypesAndKeys(_container);
    FinishStandardPackage();
}
