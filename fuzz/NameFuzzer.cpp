// Names, relative paths, link names and colours. The input is a name to give, a line feed, and a
// text to look for.
#include "fuzz/Fuzzer.h"
#include "fuzz/Samples.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/instances/ZEFDruColorServices.h>
#include <pelmarix/services/CreationNames.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/features/ZEFIAlias.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIDynamicAttributes.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIRelativeParameter.h>
#include <platform/knowledge/ZEFIType.h>
#include <platform/knowledge/ZEFIValue.h>
#include <platform/structure/ZEFITechnoLinkableParameters.h>

#include <algorithm>
#include <array>

namespace fuzz {
namespace {

using Values = ZEFDruValueServices;

// Part1 holds Width and Pad.1, which has the attribute Height and holds a parameter without name.
struct Tree {
    // Runs once the members below are initialized, and links them into the tree.
    Tree() {
        ZEFIParmPublisher_var(part)->Append(width);
        ZEFIParmPublisher_var(part)->Append(pad);
        ZEFIParmPublisher_var(pad)->Append(unnamed);
    }

    // The order of these members matters, since each is built from earlier ones: the container
    // from the document, the factory and features from the container, the parameters from the
    // factory.
    ZEFParameterDocument document = ZEFParameterDocument::New();
    ZEFIContainer_var container = document.Document()->CreateContainer("ZEFPrtCont");
    ZEFIDruParmFactory_var factory = container;
    ZEFISpecObject_var part = NewFeature(container, "MechanicalPart", "Part1");
    ZEFISpecObject_var pad =
        NewFeature(container, "Pad", "Pad.1",
                   {{.name = "Height", .kind = TCKind::Double, .typeName = "LENGTH"}});
    ZEFIDruParm_var width = factory->CreateLength("Width", 0.01);
    ZEFIDruParm_var unnamed = factory->CreateInteger({}, 1);
};

// Reads the text as a colour, writes that colour and reads it again. The text itself is not
// compared, as one colour can be written in several ways.
void TryAsColour(const ZEFUnicodeString& text) {
    using Colour = std::array<std::uint32_t, 3>;
    const auto read = [](const ZEFUnicodeString& written) {
        // Starts at zero, so components that the call leaves unset compare equal on both reads.
        Colour colour{};
        ZEFDruColorServices::StringToRGB(colour[0], colour[1], colour[2], written);
        return colour;
    };
    Colour colour = read(text);
    ZEFUnicodeString written;
    ZEFDruColorServices::RGBToString(colour[0], colour[1], colour[2], written);
    // Done after writing, so that RGBToString still gets the large values. A component of 300 is
    // expected back as 255, while 128 must come back as 128.
    for (std::uint32_t& component : colour) component = std::min(component, 255U);
    ZEF_ASSERT_AS(read(written) == colour, "a colour is read back as it was written");
}

// These calls need no document. Their results are dropped, as any name, however malformed, may be
// given.
void Analyse(const ZEFUnicodeString& name) {
    ZEFUnicodeString corrected;
    Values::ValidPathname(name, corrected);
    Values::SuppressBackQuote(name);
    Values::RemoveBackQuotes(name);
    ZEFDruParmServices::AnalyseName(name);
    ZEFParmDictionary::FindType(name);
    ZEFParmDictionary::FindMagnitude(name);
    ZEFParmDictionary::FindUnit(name);
}

// Gives one name to the parameter, two copies of the pad, an alias and an attribute, so that it
// clashes with itself inside Part1.
void Give(const Tree& tree, const ZEFUnicodeString& name) {
    tree.width->Rename(name);
    const ZEFISpecObject_var twin = tree.pad->Instanciate(name, tree.container);
    const ZEFISpecObject_var pasted = tree.pad->Instanciate(name, tree.container);
    // Both copies are put under the part before the second is renamed, so that the renaming
    // happens among siblings that already bear the name.
    for (const ZEFISpecObject_var& feature : {twin, pasted})
        ZEFIParmPublisher_var(tree.part)->Append(feature);
    UpdatePastedObjectName(pasted, name);
    ZEFIAlias_var(pasted)->SetAlias(name);
    UpdateOptimCreationName(pasted);
    ZEFIDynamicAttributes_var(tree.pad)->Add(name, ZEFParmDictionary::RealType, nullptr);

    const ZEFITechnoLinkableParameters_var links = tree.part;
    // Covers a parameter held by the part, one without a name, and one that is an attribute of a
    // copied feature.
    for (const auto& parameter : {tree.width, tree.unnamed, AttributeOf(twin, "Height")}) {
        ZEFUnicodeString path;
        links->GetPathName(parameter.Get(), &path);
        parameter->Pathname(nullptr);
        parameter->RelativeName(tree.part);
    }
}

// Runs after Give, so the text can match a name that the same input has just handed out.
void LookFor(const Tree& tree, const ZEFUnicodeString& text) {
    ZEFParmDictionary::FindParm(tree.part, text, true);
    Values::ParameterNameAlreadyExists(text, tree.part);
    Values::FindAttributeValue(tree.pad, text, 1);
    ZEFIInstance_var(tree.pad)->GetValue(text);

    const ZEFIDruParm_var relative = tree.factory->CreateRelativeParameter(text);
    // The path starts at the pad, so a text has to climb out of it to reach the parameters of the
    // part.
    ZEFIRelativeParameter_var(relative)->SetStartObject(tree.pad);
    relative->Pathname(tree.part);
    relative->Show();

    const ZEFITechnoLinkableParameters_var links = tree.part;
    // Both lookups have the same signature and must keep the same promise, so one body serves them
    // through a member pointer.
    for (const auto find : {&ZEFITechnoLinkableParameters::GetNamedObject,
                            &ZEFITechnoLinkableParameters::GetPathObject}) {
        void* found = nullptr;
        const HRESULT code = (*links.*find)(text, ZEFBaseUnknown::ClassId(), &found);
        // Takes over the reference that the lookup returned, so that it is released even though it
        // came as a bare pointer.
        const auto object = ZEFBaseUnknown_var::Adopt(static_cast<ZEFBaseUnknown*>(found));
        // Holds both ways: success must come with a parameter, and a failure must not leave one
        // behind.
        ZEF_ASSERT_AS(SUCCEEDED(code) == ZEFAnswers<ZEFIDruParm>(object),
                      "a link name gives a parameter or fails");
    }
}

}  // namespace

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds = {
        "Width\nWidth",    "`Côté 2`\n`Côté 2`",     "Pad.7\nPad.1\\Height",
        "a\\b\n..\\Width", "Pad.2147483647\n?Width", "LENGTH\n..\\..\\Pad.1\\Height",
        "INCH\n#1A2b3C",   "x_1\n255, 128,0",        "Height\nMagenta",
    };
    // The names and paths that the engine itself gives are added to the nine fixed seeds: three
    // parameters with two texts each make six more.
    const Tree tree;
    for (const auto& parameter : {tree.width, tree.unnamed, AttributeOf(tree.pad, "Height")}) {
        ZEFUnicodeString name;
        ZEFUnicodeString path;
        ZEFITechnoLinkableParameters_var(tree.part)->GetObjectName(parameter.Get(), &name);
        ZEFITechnoLinkableParameters_var(tree.part)->GetPathName(parameter.Get(), &path);
        for (const auto& text : {name, path}) seeds.push_back("Width\n" + std::string(text.View()));
    }
    return seeds;
}

// Splits at the first line feed only; later ones stay in the text. "Width\nPad.1" has it at 5,
// which gives "Width" and "Pad.1". Without a line feed, the whole input serves as both name and
// text; with one at the very end, the text is empty.
void Try(std::string_view input) {
    const std::size_t end = input.find('\n');
    const ZEFUnicodeString name = input.substr(0, end);
    const ZEFUnicodeString text = input.substr(end == std::string::npos ? 0 : end + 1);

    TryAsColour(text);
    Analyse(name);
    // Built anew for each input, so that names given by one do not affect the next.
    const Tree tree;
    Give(tree, name);
    LookFor(tree, text);
}

}  // namespace fuzz
