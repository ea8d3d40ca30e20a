// Generating an index from plug-in libraries, and finding their content through it.
#include "tests/support/Scratch.h"

#include <host/Host.h>
#include <pelmarix/dictionary/ZEFDruAddLibraryListener.h>
#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/ZEFPmxErrorManager.h>
#include <pelmarix/index/ZEFDruDictionaryIndexElement.h>
#include <pelmarix/index/ZEFDruDictionaryIndexElementAccessorAdapter.h>
#include <pelmarix/index/ZEFDruDictionaryIndexFillAdapter.h>
#include <pelmarix/index/ZEFDruDictionaryIndexVisitorMethod.h>
#include <platform/component/Registration.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/documents/ZEFSession.h>
#include <platform/knowledge/ZEFDruGlobalFunctions.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIAddLibrary.h>
#include <platform/knowledge/ZEFIAddTypeLibrary.h>
#include <platform/knowledge/ZEFIDruFunctionFactory.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIType.h>
#include <platform/knowledge/ZEFITypeDictionaryInternal.h>
#include <platform/resources/Environment.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using Element = ZEFDruDictionaryIndexElement;
using Kind = ZEFDruDictionaryIndex::predefined_types;
using Texts = ZEFListValZEFUnicodeString;

// The libraries that have registered, and the user-defined types that have been asked for.
Texts loaded;

ZEFIType_var AddType(const char* name, const char* package) {
    const ZEFITypeDictionary_var dictionary = ZEFGlobalFunctions::GetTypeDictionary();
    ZEFIType_var type;
    dictionary->CreatePackage(package, {});
    dictionary->CreateType(name, name, nullptr, type, nullptr, ZEFUnicodeString());
    dictionary->AddType(type, package, true);
    return type;
}

// The arguments are all integers and the result is real, so the count fixes the index key: pitch
// with 2 becomes pitch@Integer@Integer@@Real, with 0 pitch@@Real. The signature is returned after
// it has been added, and the callers set its flags then.
ZEFIDruSignature_var AddFunction(const char* name, int argumentCount) {
    const ZEFIDruFunctionFactory_var factory = ZEFDruGlobalFunctions::GetFunctionFactory();
    const ZEFIDruSignature_var signature = factory->CreateFunction(
        name, ZEFParmDictionary::RealType, nullptr, nullptr, ZEFIDruSignature::Mode::Function);
    for (int count = 0; count < argumentCount; ++count)
        signature->AddArgument(
            factory->CreateArg("x", ZEFParmDictionary::IntegerType, ZEFIDruArg::Mode::In));
    ZEFGlobalFunctions::GetTypeDictionary()->CreatePackage("Sizing", {});
    ZEFGlobalFunctions::GetTypeDictionary()->AddMethod(signature, "Sizing");
    return signature;
}

// Implements the package "Fasteners".
class FastenerTypes final : public ZEFIAddTypeLibrary {
    ZEF_DECLARE_CLASS(FastenerTypes)

public:
    void Add() override {
        loaded.Append(ClassName());
        AddType("Bolt", "Fasteners");
    }
};

// Implements the package "Sizing".
class SizingFunctions final : public ZEFIAddLibrary {
    ZEF_DECLARE_CLASS(SizingFunctions)

public:
    void Add() override {
        loaded.Append(ClassName());
        AddFunction("pitch", 0);
        AddFunction("pitch", 2)->SetVariableArguments(true);
        AddFunction("pitchAngle", 1)->SetVisible(false);
        // The @ separates the parts of a function key, so this name cannot stand in one; the
        // generated file must not contain it.
        AddFunction("odd@name", 0);
    }
};

// Adds to both packages, and implements neither. Its rivets are also listed under a package whose
// name sorts first.
class Extras final : public ZEFIAddTypeLibrary {
    ZEF_DECLARE_CLASS(Extras)

public:
    void Add() override {
        loaded.Append(ClassName());
        const ZEFIType_var rivet = AddType("Rivet", "Fasteners");
        ZEFGlobalFunctions::GetTypeDictionary()->CreatePackage("Anchors", {});
        // The index files Rivet under Anchors, which has no resource file naming an
        // implementation, so the library Extras has to be recorded with the element for it to be
        // found.
        ZEFGlobalFunctions::GetTypeDictionary()->AddType(rivet, "Anchors", true);
        AddFunction("grip", 0);
    }
};

// Tells the generation which library an object came from. The index keeps that name where it is
// not the implementation of the object's package: Rivet gets one physical repository, Bolt none.
struct Librarian final : ZEFDruAddLibraryListener {
    void BeforeLoad(const char*) override {}
    void AfterLoad(const char*) override {}
    HRESULT GetLibraryOf(const ZEFBaseUnknown_var& object, ZEFUnicodeString& library) override {
        const ZEFIType_var type = object;
        const ZEFUnicodeString name = type ? type->Name() : ZEFIDruSignature_var(object)->Name();
        if (name == "Rivet" || name == "grip")
            library = "Extras";
        else
            library = type ? "FastenerTypes" : "SizingFunctions";
        return S_OK;
    }
};

// Notes which element was asked for and finds nothing, so the tests judge by the list of loaded
// names alone whether a request was made.
class UserTypeAccessor final : public ZEFDruDictionaryIndexElementAccessorAdapter {
    ZEF_DECLARE_CLASS(UserTypeAccessor)

public:
    ZEFBaseUnknown_var getIndexedObject(const Element& element,
                                        ZEFBaseUnknown_var&) const override {
        loaded.Append(element.getKey().getIndexName());
        return nullptr;
    }
};

// Does what a test tells it to.
class ScriptedFiller final : public ZEFDruDictionaryIndexFillAdapter {
    ZEF_DECLARE_CLASS(ScriptedFiller)

public:
    // The filler is registered for the whole program, so without a script it must leave the index
    // alone.
    int fill(ZEFDruDictionaryIndex& index) const override {
        if (script) script(index);
        return 1;
    }

    static inline std::function<void(ZEFDruDictionaryIndex&)> script;
};

ZEF_REGISTER(Implementation<FastenerTypes, ZEFIAddTypeLibrary>().Creatable());
ZEF_REGISTER(Implementation<SizingFunctions, ZEFIAddLibrary>().Creatable());
ZEF_REGISTER(Implementation<Extras, ZEFIAddTypeLibrary>().Creatable());
// Elements whose Acc field has this name are handed to UserTypeAccessor.
ZEF_REGISTER(StatelessExtension<UserTypeAccessor, ZEFIDruDictionaryIndexElementAccessor>(
    "ZEFDruDictionaryIndexElementAccessorUDFType"));
ZEF_REGISTER(StatelessExtension<ScriptedFiller, ZEFIDruDictionaryIndexFill>("ScriptedFill"));

// The list of loaded names grows for the life of the process, and the cases compare it exactly, so
// such a case needs a process in which no library has registered before.
class PlugInIndex : public testing::Test {
protected:
    PlugInIndex() {
        ZEFUseHost();
        // These files tie a package to the class that implements it. Anchors gets none.
        scratch.Write("ZEFPackageFasteners.rsc", "PackageImplementation = FastenerTypes");
        scratch.Write("ZEFPackageSizing.rsc", "PackageImplementation = SizingFunctions");
        ZEFSetEnv("ZEFMsgCatalogPath",
                  (scratch.Path() + ';' + DataDirectory() + "/messages").c_str());
        ZEFSetEnv("ZEFKnowledgePath", scratch.Path().c_str());
        SetAddLibraryListener(&librarian);
        ZEFSession::Start();
    }
    // Runs before the members are destroyed, so the librarian still exists while the session ends.
    ~PlugInIndex() override { ZEFSession::End(); }

    // Has a second process leave a generated file where the engine looks for one, so that this one
    // has never loaded a library. That process runs the case again from its start up to here, with
    // a scratch directory of its own, and learns the path from the environment.
    void GenerateInAnotherProcess() {
        constexpr const char* kPathVariable = "PelmarixGeneratedIndex";
        // In the first process the variable is unset and the path is its own file. The second one
        // has another scratch directory, hence another file, and must take the path of the first
        // from the variable.
        const std::string path = ZEFGetEnv(kPathVariable).value_or(file);
        ZEFSetEnv(kPathVariable, path.c_str());
        const auto generate = [&] {
            index.generate({});
            index.save(path);
            std::destroy_at(&scratch);  // Nothing else removes it: this process ends here.
            std::_Exit(EXIT_SUCCESS);
        };
        // This style starts the program anew and runs the case from its beginning; a mere fork
        // would share the state reached so far. Whatever a test does before calling this method
        // therefore happens in both processes.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_EXIT(generate(), testing::ExitedWithCode(EXIT_SUCCESS), "");
        ZEFDruGlobalFunctions::InitializeLiteralsEnvironment();
    }

    static ZEFITypeDictionaryInternal_var Dictionary() {
        return ZEFGlobalFunctions::GetTypeDictionary();
    }

    ScratchDirectory scratch;
    const std::string file = scratch.Path("plugins.ZEFTxoIdx");
    Librarian librarian;
    ZEFDruDictionaryIndex index;
};

TEST_F(PlugInIndex, DescribesTypesAndSignaturesInAFileThatSavesBackTheSame) {
    GenerateInAnotherProcess();
    index.load(file);
    // The last column counts the physical repositories. Only the rivets, which come from Extras,
    // have one. In the keys the argument types follow single @ signs and the result follows a
    // double one.
    const struct {
        const char* name;
        Kind kind;
        const char* package;
        const char* root;
        int others;
    } cases[] = {
        {"Bolt", Kind::Type, "Fasteners", "<Root F=\"Feature\"/>", 0},
        {"Rivet", Kind::Type, "Anchors", "<Root F=\"Feature\"/>", 1},
        {"pitch@@Real", Kind::Function, "Sizing", "<Root N=\"F\"/>", 0},
        {"pitch@Integer@Integer@@Real", Kind::Function, "Sizing", "<Root N=\"F\" VA=\"Y\"/>", 0},
        {"pitchAngle@Integer@@Real", Kind::Function, "Sizing", "<Root N=\"F\" Visible=\"N\"/>", 0}};
    for (const auto& [name, kind, package, root, others] : cases) {
        const auto element = index.FindIndex({name, kind});
        ASSERT_TRUE(element) << name;
        const ZEFOctets& blob = element->getBlob();
        EXPECT_TRUE(std::string(blob.begin(), blob.end()).ends_with(root)) << name;
        EXPECT_EQ(element->getRepositories(), ZEFListValZEFString{package});
        EXPECT_EQ(element->getPhysicalRepositories().Size(), others) << name;
    }

    index.save(scratch.Path("again"));
    EXPECT_EQ(scratch.Read("again"), ReadWholeFile(file));
    EXPECT_EQ(ReadWholeFile(file).find("odd"), std::string::npos);
}

TEST_F(PlugInIndex, IndexesOnlyTheLibrariesThatItIsToldTo) {
    // Generation runs in this process and takes the names of the libraries from here; the check at
    // the end shows that it leaves the setting as it was.
    ZEFSetEnv("ZEFDRU_INDEX_LIBS", "SizingFunctions");
    index.generate({});
    EXPECT_TRUE(index.FindIndex({"pitch@@Real", Kind::Function}));
    EXPECT_FALSE(index.FindIndex({"Bolt", Kind::Type}));
    EXPECT_EQ(ZEFDruDictionary::GetLoadLibrary(), "SizingFunctions") << "the settings stay";
}

TEST_F(PlugInIndex, ListsPackagesWithoutLoadingAndLoadsEachLibraryOnceOnDemand) {
    GenerateInAnotherProcess();
    Texts packages;
    Dictionary()->ListInstalledPackages(packages);
    EXPECT_TRUE(packages.Contains("Fasteners") && packages.Contains("Sizing"));
    EXPECT_EQ(loaded, Texts());

    ZEFIType_var type;
    EXPECT_EQ(Dictionary()->FindTypeWithIndex("Screw", type), E_FAIL);
    EXPECT_EQ(Dictionary()->FindTypeWithIndex("Bolt", type), S_OK);
    // The second lookup must find the type already there and not run the library again, which
    // would add a second FastenerTypes to the list.
    EXPECT_EQ(Dictionary()->FindTypeWithIndex("Bolt", type), S_OK);
    EXPECT_EQ(loaded, Texts{"FastenerTypes"});
    EXPECT_EQ(Dictionary()->FindTypeWithIndex("Rivet", type), S_OK);
    EXPECT_EQ(type->Name(), "Rivet");
    EXPECT_EQ(loaded, (Texts{"FastenerTypes", "Extras"}));
}

TEST_F(PlugInIndex, FindsEverySignatureOfAName) {
    GenerateInAnotherProcess();
    ZEFListValZEFBaseUnknown_var methods;
    Dictionary()->ListMethodsByName("pitch", methods);
    EXPECT_EQ(methods.Size(), 2);
    EXPECT_EQ(loaded, Texts{"SizingFunctions"});

    // The list already holds both pitch signatures, and they are not appended twice; grip then
    // makes three.
    Dictionary()->ListMethodsByName("pitch", methods);
    Dictionary()->ListMethodsByName("grip", methods);
    EXPECT_EQ(methods.Size(), 3);
    EXPECT_EQ(loaded, (Texts{"SizingFunctions", "Extras"}));
}

TEST_F(PlugInIndex, IsNotReadWhenSwitchedOff) {
    // Set before the second process starts, so it applies there as well: it stops the reading of
    // an index, not its generation.
    ZEFSetEnv("DRU_INDEX_INACTIF", "");
    GenerateInAnotherProcess();
    // Without this check a missing entry would explain the failed lookup just as well.
    ASSERT_NE(ReadWholeFile(file).find("Idx:Bolt;"), std::string::npos);
    ZEFIType_var type;
    EXPECT_EQ(Dictionary()->FindTypeWithIndex("Bolt", type), E_FAIL);
    EXPECT_EQ(loaded, Texts());
}

TEST_F(PlugInIndex, AnElementIsInstalledOnceOneOfItsPackagesHasALibrary) {
    const std::string accessor = ";Type:1;Acc:ZEFDruDictionaryIndexElementAccessorZEFIType";
    // A is installed because Fasteners has a resource file, and that brings in Old as well. Gone
    // has none, so B is not. C names an accessor that does not exist, so Sizing stays out although
    // it is implemented.
    scratch.Write("a.ZEFTxoIdx", "Version:2\nIdx:A" + accessor + ";Lieux:Old,Fasteners\nIdx:B" +
                                     accessor + ";Lieux:Gone\nIdx:C;Type:1;Acc:None;Lieux:Sizing");
    Texts packages;
    testing::internal::CaptureStderr();
    Dictionary()->ListInstalledPackages(packages);
    // Asks twice to show that a missing package is announced once: the first and the last
    // occurrence of each line coincide.
    Dictionary()->ListInstalledPackages(packages);
    const ZEFUnicodeString printed = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(packages.Contains("Old") && packages.Contains("Fasteners"));
    EXPECT_FALSE(packages.Contains("Gone") || packages.Contains("Sizing"));
    for (const char* line : {"Le package Old n'est pas la", "Le package Gone n'est pas la"}) {
        EXPECT_TRUE(printed.Contains(line));
        EXPECT_EQ(printed.SearchSubString(line), printed.SearchLastSubString(line));
    }
}

TEST_F(PlugInIndex, LoadingAPackageRebuildsItsUserDefinedTypes) {
    const std::string accessor = ";Type:1;Acc:ZEFDruDictionaryIndexElementAccessorUDFType";
    scratch.Write("a.ZEFTxoIdx", "Version:2\nIdx:Mine" + accessor + ";Lieux:Shop\nIdx:Theirs" +
                                     accessor + ";Lieux:UserDefinedType");
    // Loading Shop asks for Mine, its one element, and succeeds although the accessor returns
    // null. Theirs belongs to UserDefinedType and is asked for by the generation below, which does
    // not ask for Mine again.
    EXPECT_EQ(ZEFGlobalFunctions::GetTypeDictionary()->LoadPackage("Shop"), S_OK);
    EXPECT_EQ(loaded, Texts{"Mine"});
    EXPECT_EQ(ZEFDruDictionary::GetDictionary().GenerateTypesFromDirectory(), S_OK);
    EXPECT_EQ(loaded, (Texts{"Mine", "Theirs"}));
}

TEST_F(PlugInIndex, ASignatureThatCannotBeLoadedIsReportedOnlyOnRequest) {
    index.AddIndex({"lost@@Real", Kind::Function})
        ->addRepository("Gone")
        .setAccessorName("ZEFDruDictionaryIndexElementAccessorZEFIDruSignature");
    ZEFPmxErrorManager& manager = *ZEFPmxErrorManager::Instance();
    manager.ErrorTry();
    // Goes without a report first, so an error caught there cannot stem from the other round.
    // ErrorCatch answers whether the error was raised, which has to equal the flag.
    for (const bool report : {false, true}) {
        ZEFListValZEFBaseUnknown_var signatures;
        ZEFDruDictionaryIndexVisitorMethod visitor("lost", signatures, report);
        index.traverse(visitor);
        EXPECT_TRUE(signatures.IsEmpty());
        EXPECT_EQ(manager.ErrorCatch("ZEFTxoMethodNotLoadableFromIndex", manager.kDrop), report);
    }
}

TEST_F(PlugInIndex, IsNotSavedDuringGenerationButIsAfterAFillerHasThrown) {
    const std::string saved = scratch.Write("saved", "old");
    // The save inside the filler is refused and logged, so the old file survives a generation that
    // fails halfway.
    ScriptedFiller::script = [&](ZEFDruDictionaryIndex& filled) {
        filled.AddIndex({"Wizard", Kind::ReusableDialog});
        filled.save(saved);
        throw std::runtime_error("filler");
    };
    EXPECT_THROW(index.generate({}), std::runtime_error);
    EXPECT_EQ(ReadWholeFile(saved), "old");
    EXPECT_EQ(ZEFErrorLog::Entries("DRU_INDEX_NOT_SAVED").size(), 1U);

    // Works again, so the exception must have ended the state in which saving is refused; the
    // element added before it is kept.
    index.save(saved);
    EXPECT_NE(ReadWholeFile(saved).find("Idx:Wizard;Type:4"), std::string::npos);
}

TEST(IndexFillAdapter, WithNothingOverriddenAnswersZero) {
    ZEFDruDictionaryIndex index;
    // ScriptedFiller overrides one of the two methods and relies on this default for the other.
    const ZEFDruDictionaryIndexFillAdapter adapter;
    EXPECT_EQ(adapter.fill(index), 0);
    EXPECT_EQ(adapter.fillWithContext(index, {}), 0);
}

}  // namespace
