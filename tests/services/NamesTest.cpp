/*
 * Checks the names the parameter services accept, build and translate, and the language settings
 * they load. Name tests build a small tree of features and compare paths, roles and identifiers,
 * while publication names are made from a list of product objects defined here. Translations and
 * package lists are read from catalogues that a test writes to a scratch directory placed on the
 * message path. Settings tests change the sheet or a variable, then call the load function again
 * before reading the result from the relation factory.
 */
#include "tests/support/DocumentTest.h"

#include <pelmarix/dictionary/ZEFDruRelationFeatureFactory.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <platform/component/Registration.h>
#include <platform/features/StartUps.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/resources/Environment.h>
#include <platform/resources/SettingsSheets.h>
#include <platform/resources/ZEFIWuxLanguageSheetSettingAtt.h>
#include <platform/structure/MORVAProduct.h>
#include <platform/structure/MORVAPublication.h>
#include <platform/structure/ZEFITechnoLinkable.h>

namespace {

using Services = ZEFDruParmServices;
using Settings = ZEFDruRelationFeatureFactory;

// Catalogues that come before the project's own.
class ExtraCatalogs : public ScratchDirectory {
public:
    // The regular message directory stays on the path, so catalogues that a test does not write
    // can still be found. Create this object before the service call that reads the written files.
    ExtraCatalogs() {
        ZEFSetEnv("ZEFMsgCatalogPath", (Path() + ";" + DataDirectory() + "/messages").c_str());
    }
};

TEST(ParameterNames, FollowTheRulesOfTheLanguage) {
    // Keywords are matched as whole words and in either case, so "elsewhere" passes and "ELSE"
    // fails. Prohibited substrings count anywhere in an unquoted name. Back quotes lift these
    // rules, but an opening quote without its closing one does not, as "`a+b" shows; a lone quote
    // is accepted.
    Settings::GetKeywords()->Append("else");
    Settings::GetProhibitedSubStrings()->Append("+");
    for (const char* name : {"Width", "Width.12", "Width.", "elsewhere", "`1 + else`", "`"})
        EXPECT_TRUE(Services::AnalyseName(name)) << name;
    for (const char* name : {"Width.a", "Width.1.2", "1st", "else", "ELSE", "a+b", "`a+b"})
        EXPECT_FALSE(Services::AnalyseName(name)) << name;
}

// A product known by its part number alone. With an empty number it has no reference product,
// which is how the test makes one that is not loaded; otherwise it is its own reference.
class NumberedProduct final : public MORVAProduct {
    ZEF_DECLARE_CLASS(NumberedProduct)

public:
    explicit NumberedProduct(const char* number) : _number(number) {}
    ZEFUnicodeString GetPartNumber() const override { return _number; }
    MORVAProduct_var GetReferenceProduct() const override {
        return _number.IsNull() ? nullptr : this;
    }
    HRESULT GetProducts(ZEFListValZEFBaseUnknown_var&) const override { return S_OK; }
    ZEFBaseUnknown_var GetContextualLinkManager() const override { return nullptr; }

private:
    ZEFUnicodeString _number;
};

// Lets a product be converted to the linkable interface, which the test's product function returns
// and the publication path is made of.
class NumberedProductLinkable final : public ZEFITechnoLinkable {
    ZEF_DECLARE_CLASS(NumberedProductLinkable)
};

ZEF_REGISTER(Implementation<NumberedProduct, MORVAProduct>());
ZEF_REGISTER(CodeExtension<NumberedProductLinkable, ZEFITechnoLinkable>("NumberedProduct"));

TEST(PublicationNames, ListTheProductsBelowTheFirst) {
    struct Radius final : MORVAPublication {
        ZEFUnicodeString GetName() const override { return "Radius"; }
    };
    const auto product = [](const char* number) -> ZEFITechnoLinkable_var {
        return ZEFMake<NumberedProduct>(number);
    };
    const auto car = product("Car"), axle = product("Axle"), wheel = product("Wheel"),
               unloaded = product("");
    const auto radius = ZEFMake<Radius>();

    ZEFUnicodeString name;
    // The null entry is skipped and the first product, Car, becomes "..". The part numbers below
    // it and the publication's name follow, joined by "!", and back quotes enclose the whole.
    EXPECT_EQ(Services::ComputePublicationName(name, radius,
                                               {nullptr, car.Get(), axle.Get(), wheel.Get()}),
              S_OK);
    EXPECT_EQ(name, "`..!Axle!Wheel!Radius`");
    EXPECT_EQ(Services::ComputePublicationName(name, nullptr, {}), E_INVALIDARG);
    // A product is not a publication, so this fails with a different code from a null one. The
    // name still held the earlier result before these failing calls, so the last check shows that
    // a failure clears it.
    EXPECT_EQ(Services::ComputePublicationName(name, car, {}), E_FAIL);
    EXPECT_EQ(Services::ComputePublicationName(name, radius, {car.Get(), unloaded.Get()}), E_FAIL);
    EXPECT_EQ(name, "");
}

using NamesTest = DocumentTest;

TEST_F(NamesTest, PathsNameTheAncestorsButNeitherSetsNorTheRoot) {
    const ZEFIDruParm_var width = factory->CreateLength("Width", 0.01);
    EXPECT_EQ(width->Name(), "Width");
    Publish(width);
    EXPECT_EQ(width->Name(), "Width");

    const ZEFIParmPublisher_var body = NewFeature("Main body");
    const ZEFIParmPublisher_var pad =
        NewFeature("Pad", {{.name = "Height", .kind = TCKind::Double, .typeName = "LENGTH"}});
    // From here the tree is root, Main body, Pad, Width. Paths start below the root, so the root's
    // name appears in none of them.
    root->Append(body);
    body->Append(pad);
    pad->Append(width);
    EXPECT_EQ(Services::ComputePathname(pad, width), "Main body\\Pad\\Width");
    // A relative name leaves out the object it is relative to: from Main body it starts at Pad,
    // and from Pad it is the bare parameter name.
    EXPECT_EQ(AttributeParameter(pad, "Height")->RelativeName(body), "Pad\\Height");
    width->Rename("W");
    EXPECT_EQ(width->RelativeName(pad), "W");

    ZEFUnicodeString localName;
    // With an ancestor given, the path comes back in back quotes; with null it has none. The local
    // name receives just the last part.
    EXPECT_EQ(Services::GetObjectPathname(pad, root, localName), "`Main body\\Pad`");
    EXPECT_EQ(localName, "Pad");
    EXPECT_EQ(Services::GetObjectPathname(pad, nullptr, localName), "Main body\\Pad");
    EXPECT_EQ(Services::ComputeSpecPathname2(body, width, localName), "Pad\\W");
}

TEST_F(NamesTest, AttributeNamesAndRolesAreTranslatedByTheOwnersType) {
    const ExtraCatalogs catalogs;
    catalogs.Write("Solids.msg", "Mass = Weight\n");
    catalogs.Write("Blocks.msg", "Width = Breadth\n");
    // Solid has to exist before Block can derive from it. Each has its own catalogue, so finding
    // Mass for a block depends on searching the super types.
    const auto solid = ZEFSpecCreateStartUp(container, {.name = "Solid", .resourceFile = "Solids"});
    const auto block =
        ZEFSpecCreateStartUp(container,
                             {.name = "Block", .superType = solid, .resourceFile = "Blocks"})
            ->Instanciate("B", container);

    // The number after the first ## becomes a suffix and what follows a second ## is dropped:
    // Width##2##x gives Breadth.2. If no translation is found, the suffix is added to the full
    // name, hence Depth##2.2. Material counts as found though neither catalogue written here lists
    // it.
    const struct {
        const char* name;
        bool withSuperTypes;
        const char* shown;
        bool found;
    } cases[] = {
        {"Width", false, "Breadth", true},       {"Width##2##x", false, "Breadth.2", true},
        {"Depth##2", true, "Depth##2.2", false}, {"Mass", false, "Mass", false},
        {"Mass", true, "Weight", true},          {"Material", false, "Material", true},
    };
    for (const auto& expected : cases) {
        ZEFUnicodeString shown;
        const bool found = Services::FindNLSAttributeNameFromFeature(block, expected.name, shown,
                                                                     expected.withSuperTypes);
        EXPECT_EQ(found, expected.found) << expected.name;
        EXPECT_EQ(shown, expected.shown);
    }

    const ZEFIDruParm_var width = factory->CreateLength("Width", 0.01);
    EXPECT_EQ(Services::GetFunction(nullptr, width), "Width");
    // The translation needs an owner, so the role changes once the block holds the parameter.
    // Dynamic access then brings back the untranslated name.
    ZEFIParmPublisher_var(block)->Append(width);
    EXPECT_EQ(Services::GetFunction(nullptr, width), "Breadth");
    width->SetUserAccess(ZEFIDruParm::UserAccessMode::Dynamic);
    EXPECT_EQ(Services::GetFunction(nullptr, width), "Width");
    // An instance answers with the name of its start-up, not its own name "B"; a start-up itself
    // has no such role.
    EXPECT_EQ(Services::GetSpecFunction(nullptr, block), "Block");
    EXPECT_EQ(Services::GetSpecFunction(nullptr, solid), "");
}

TEST_F(NamesTest, VariableNameAndIdentifierSurviveAReload) {
    EXPECT_EQ(Services::GetVariableName(root), "");
    EXPECT_EQ(Services::GetVariableName(nullptr), "");
    EXPECT_EQ(Services::GetDiezele(nullptr), "");
    Services::SetVariableName(root, "Top");
    // Taken before the reload, so the comparison proves that the identifier was kept and not given
    // anew.
    const std::string identifier = std::to_string(ZEFGetUniqueIdentifier(root));
    Reload();
    EXPECT_EQ(Services::GetVariableName(root), "Top");
    EXPECT_EQ(Services::GetDiezele(root), identifier.c_str());
}

TEST(LanguageSettings, PackagesGiveEachOfTheirLibrariesOnce) {
    const ExtraCatalogs catalogs;
    // Geo and Plus are both contained in GeoPlus, which is loaded first. A plain substring search
    // for duplicates would wrongly drop them.
    catalogs.Write("ZEFPackageA.rsc", "PackageImplementation = GeoPlus\n");
    catalogs.Write("ZEFPackageB.rsc", "PackageImplementation = Geo\n");
    catalogs.Write("ZEFPackageC.rsc", "PackageImplementation = Plus\n");
    const auto sheet = ZEFOpenSettingsSheet<ZEFIWuxLanguageSheetSettingAtt>();
    // The empty entry and the package without a catalogue add nothing, and the second A does not
    // repeat its library. Each library that is kept ends with an underscore.
    sheet->SetPackages("A;;B;Unknown;A;C");
    Services::LoadSettingPackages();
    EXPECT_EQ(Settings::GetLoadLibrary(), "GeoPlus_Geo_Plus_");

    // Loading again replaces the earlier list with "ALL" and does not append to it.
    sheet->SetLoadAllPackages(true);
    Services::LoadSettingPackages();
    EXPECT_EQ(Settings::GetLoadLibrary(), "ALL");
}

TEST(LanguageSettings, TypesDirectoryIsExpandedWhenItCanBe) {
    const ScratchDirectory home;
    ZEFSetEnv("TYPES_HOME", home.Path().c_str());
    const auto sheet = ZEFOpenSettingsSheet<ZEFIWuxLanguageSheetSettingAtt>();
    sheet->SetTypesDirectory("${TYPES_HOME}");
    Services::LoadSettingTypesDirectory();
    EXPECT_EQ(Settings::GetLoadTypesDirectory(), home.Path().c_str());

    // With the variable removed, the text is kept as written, and the directory expanded before
    // must not linger.
    ZEFSetEnv("TYPES_HOME", nullptr);
    Services::LoadSettingTypesDirectory();
    EXPECT_EQ(Settings::GetLoadTypesDirectory(), "${TYPES_HOME}");
}

TEST(LanguageSettings, VariableOverridesTheSheetsTypesDirectory) {
    ZEFSetEnv("QTR_DefaultTypesDirectory", "imposed");
    // The sheet gets a value of its own, so the result shows that the variable wins and is not a
    // mere fallback.
    ZEFOpenSettingsSheet<ZEFIWuxLanguageSheetSettingAtt>()->SetTypesDirectory("chosen");
    Services::LoadSettingTypesDirectory();
    EXPECT_EQ(Settings::GetLoadTypesDirectory(), "imposed");
}

}  // namespace
