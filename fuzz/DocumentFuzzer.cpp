// Document files, past their checksum. The input is a file without it.
#include "fuzz/Exercise.h"
#include "fuzz/Fuzzer.h"
#include "fuzz/Samples.h"
#include "tests/support/FakeRelation.h"

#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <platform/features/FeatureNames.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/knowledge/ZEFIAllowUserInfo.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIDynamicAttributes.h>
#include <platform/knowledge/ZEFIObjectRightsManager.h>
#include <platform/knowledge/ZEFIParmManipulator.h>
#include <platform/knowledge/ZEFIParmTolerance.h>
#include <platform/knowledge/ZEFIType.h>
#include <platform/knowledge/ZEFIValue.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace fuzz {
namespace {

using Document = ZEFParameterDocument;
using BoundKind = ZEFIParmManipulator::BoundKind;

// Names that mean something to the engine and are in no seed.
constexpr const char* kOtherTypes[] = {"ObjectType",
                                       "List",
                                       "ListType",
                                       "Date",
                                       "DesignTable",
                                       "MILLIMETER",
                                       "MASS",
                                       "length",
                                       "Parameter",
                                       "__FeatureUnit__",
                                       "ZEFPrtCont",
                                       "ZEFProduct",
                                       "Parametres_type",
                                       "ASMPRODUCT",
                                       "ZEFCatalog",
                                       "ZEFPart",
                                       "ZEFDruRuse",
                                       "ZEFTXORuleBase",
                                       "ZEFQFLRefRefParameters",
                                       "ZEFSpecObject"};
constexpr const char* kOtherAttributes[] = {"",           "is_proxy",    "brokenStamp",
                                            "MaxNbSteps", "ListOfSteps", "MeasureType"};

// The counted texts that a mutation puts in the place of others.
std::vector<std::string> words;

void Decorate(const ZEFIDruParm_var& parameter) {
    // The range and both lists of permitted values, numbers and texts, are tried on a parameter of
    // whatever kind, and no result is checked.
    const ZEFIParmManipulator_var manipulator = parameter->CreateManipulator();
    manipulator->SetRange(1, BoundKind::InclusiveClamped, 100, BoundKind::Exclusive);
    manipulator->SetAuthorizedValues(ZEFRawColldouble{12, 25});
    manipulator->SetAuthorizedValues(ZEFListValZEFUnicodeString{"steel", "dark"});
    if (const ZEFIParmTolerance_var tolerance = parameter) tolerance->SetMinimumTolerance(-0.1);
    if (const ZEFIAllowUserInfo_var info = parameter) {
        info->SetComment("comment");
        info->SetURL("here", "site", 0);
    }
}

void AddStored(const Document& document, const Kind& kind) {
    const ZEFIDruType_var type = TypeIn(document, kind.type);
    Decorate(document.Publish(document.Factory()->CreateFromText(type, "Width", kind.text)));
}

// Reaches the same kind by another way: the parameter is an attribute of a feature and not an
// object of its own. The result of the first TypeIn is dropped, so that call counts only for what
// it does to the document.
void AddAttribute(const Document& document, const Kind& kind) {
    TypeIn(document, kind.type);
    const ZEFISpecObject_var pad =
        NewFeature(ContainerOf(document), "Pad", "Pad.1",
                   {{.name = "Height", .kind = kind.attribute, .typeName = kind.type}});
    document.Root()->Append(pad);
    AttributeOf(pad, "Height")->Valuate(kind.text);
    Decorate(AttributeOf(pad, "Height"));
}

// One feature that carries several additions at once: a real parameter with an empty name, an
// attribute and a supported type added at run time, a right with a key, and a URL.
void AddPart(const Document& document) {
    const ZEFISpecObject_var part = NewFeature(ContainerOf(document), "MechanicalPart", "Part1");
    document.Root()->Append(part);
    ZEFIParmPublisher_var(part)->Append(document.Factory()->CreateReal({}, 1));
    ZEFIDynamicAttributes_var(part)->Add("Extra", ZEFParmDictionary::AngleType, nullptr);
    ZEFIDynamicAttributes_var(part)->AddTypeSupport(ZEFParmDictionary::ListType);
    using Rights = ZEFIObjectRightsManager;
    ZEFHandle<Rights>(part)->SetRight(Rights::kFullAccess, Rights::ZEFProtectionType::ByKey, "key");
    ZEFIAllowUserInfo_var(part)->SetURL("here", "site", 0);
}

// Puts objects that stand for others into one document: a proxy, a relative parameter that names
// Width, and a deleted feature.
void AddStandIns(const Document& document) {
    const ZEFIDruParmFactory_var factory = document.Factory();
    NewProxy(document.Publish(factory->CreateInteger("Width", 3)), document);
    document.Root()->Append(factory->CreateRelativeParameter("Width"));
    // Here points to There and There back to Here, so following the paths never ends at a value
    // and a reader has to notice the loop.
    for (const auto& [name, path] : {std::pair("Here", "There"), std::pair("There", "Here")}) {
        const ZEFISpecObject_var relative = factory->CreateRelativeParameter(path);
        ZEFFelSetName(relative, name);
        document.Root()->Append(relative);
    }
    factory->CreateDeletedFeature(ZEFParmDictionary::LengthType, "Gone");
}

void AddTypedAttribute(const Document& document) {
    const ZEFISpecObject_var pad =
        NewFeature(ContainerOf(document), "Pad", "Pad.1",
                   {{"Height", TCKind::Double}, {"Seen", TCKind::Reference}});
    ZEFIDruParm_var height;
    // Views a plain double attribute as a length, which is then renamed. The feature's reference
    // attribute Seen points back at that parameter, and a proxy follows it too.
    ZEFDruGetTypedParm(pad.Get(), "Height", ZEFParmDictionary::LengthType.Get(), height);
    height->Rename("Depth");
    ZEFDru_SetSpecObject(pad, "Seen", height);
    NewProxy(height, document);
}

// Ties the two outputs to one relation by two routes: the factory's parameter through SetRelation,
// the feature's attribute through ZEFDruSetValuator.
void AddRelation(const Document& document) {
    const ZEFIDruParm_var output = document.Factory()->CreateReal("Output", 1);
    const ZEFIDruParm_var height = AttributeOf(
        NewFeature(ContainerOf(document), "Pad", "Pad.1", {{"Height", TCKind::Double}}), "Height");
    const auto relation = FakeRelation::Create(
        ContainerOf(document), {document.Factory()->CreateReal("Input", 2)}, {output, height});
    output->SetRelation(relation);
    ZEFDruSetValuator(height.Get(), relation.Get());
}

void AddCopies(const Document& document) {
    const ZEFIDruParm_var original = document.Publish(document.Factory()->CreateReal("Width", 1));
    for (const ZEFUnicodeString& name : {ZEFDRU_SPECATTR_Equals, ZEFDRU_SPECATTR_Reference}) {
        const ZEFISpecObject_var copy = document.Publish(document.Factory()->CreateReal(name, 2));
        const ZEFISpecAttrKey_var key =
            copy->AddAttribute(name, TCKind::Reference, ZEFInOutMode::In);
        ZEFISpecAttrAccess_var(copy)->SetSpecObject(key, original);
    }
}

// The first counted text at or after a place, with its length; empty when there is none.
std::string_view NextText(std::string_view file, std::size_t from) {
    // A counted text is a four-byte length and then the characters, so "Width" takes 9 bytes.
    constexpr std::size_t kLengthSize = sizeof(std::uint32_t);
    const auto isPrintable = [](char character) { return character >= ' ' && character <= '~'; };
    for (; from + kLengthSize < file.size(); ++from) {
        // Reads only the first length byte, so texts of up to 255 characters are found; the
        // comparison with Counted checks the other bytes. The cast keeps a byte above 127 from
        // turning into a huge length. Near the end substr returns less than was asked, and the
        // comparison then fails.
        const std::string_view text =
            file.substr(from + kLengthSize, static_cast<unsigned char>(file[from]));
        if (text.size() > 1 && std::all_of(text.begin(), text.end(), isPrintable) &&
            file.substr(from).starts_with(Counted(text)))
            return file.substr(from, kLengthSize + text.size());
    }
    return {};
}

// A type or an attribute is renamed only if all its mentions are.
void SwapText(std::string& file, std::size_t from, const std::string& word, bool everywhere) {
    // A copy, because NextText returns a view into the file that replace is about to change.
    const std::string text(NextText(file, from));
    if (text.empty()) return;
    // The search text includes its length, so "Pad" is not found within "Pad.1", and the length
    // stays right as the word brings its own. The search goes on behind the inserted word, so a
    // word that contains the text is not replaced again and again.
    for (auto place = file.find(text, everywhere ? 0 : from); place != std::string::npos;
         place = file.find(text, place + word.size())) {
        file.replace(place, text.size(), word);
        if (!everywhere) return;
    }
}

void LearnWords(const std::vector<std::string>& files) {
    // A set drops duplicates and sorts, so the same seeds give the same words in the same order,
    // and a mutation can be repeated from its random seed.
    std::set<std::string> texts;
    for (const char* name : kOtherTypes) texts.insert(Counted(name));
    for (const char* name : kOtherAttributes) texts.insert(Counted(name));
#define LEARN(suffix, name) texts.insert(Counted(name));
    ZEF_DRU_FEATURE_TYPE_NAMES(LEARN)
    ZEF_DRU_ATTRIBUTE_NAMES(LEARN)
#undef LEARN
    for (const std::string_view file : files)
        for (auto text = NextText(file, 0); !text.empty();
             text = NextText(file, text.end() - file.begin()))
            texts.emplace(text);
    words.assign(texts.begin(), texts.end());
}

}  // namespace

// Many small files, so that a mutation is likely to hit what matters.
std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    const auto add = [&](const auto& fill) {
        const Document document = Document::New();
        fill(document);
        seeds.push_back(ContentOf(document));
    };
    // Two seeds for each kind, then five and one more below: n kinds give 2n + 6 files.
    for (const Kind& kind : kKinds) {
        add([&](const Document& document) { AddStored(document, kind); });
        add([&](const Document& document) { AddAttribute(document, kind); });
    }
    for (const auto fill : {AddPart, AddStandIns, AddTypedAttribute, AddRelation, AddCopies})
        add(fill);
    const ZEFIDruParm_var target = TargetsIn(OpenSource()).front();
    add([&](const Document& document) { NewProxy(target, document); });
    // Comes last, because it collects words from the finished seeds. The mutator draws from words,
    // so Seeds has to run before it.
    LearnWords(seeds);
    return seeds;
}

void Try(std::string_view input) {
    if (const Document document = OpenContent(input)) Exercise(document);
}

}  // namespace fuzz

// A blind mutation hardly ever leaves a file readable. So most swap a name for another, change a
// few bytes in place, or make one byte a small number such as a kind or an identifier.
extern "C" [[gnu::visibility("default")]] std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data,
                                                                              std::size_t size,
                                                                              std::size_t capacity,
                                                                              unsigned seed) {
    // An empty input has no place to change, and the remainder below would divide by zero.
    if (size == 0) return LLVMFuzzerMutate(data, size, capacity);
    std::mt19937 random(seed);
    const std::size_t place = random() % size;
    // Of eight equal draws, one leaves the whole input to libFuzzer, one mutates a short stretch,
    // two change a single byte and four swap a text.
    switch (random() % 8) {
        case 0:
            return LLVMFuzzerMutate(data, size, capacity);
        case 1: {
            // At least 1, as place is below size, and never past the end: with size 100 and place
            // 97 the stretch is at most 3 bytes. Passing the width as capacity too keeps the rest
            // of the file where it is.
            const std::size_t width = std::min<std::size_t>(1 + random() % 8, size - place);
            LLVMFuzzerMutate(data + place, width, width);
            return size;
        }
        case 2:
        case 3:
            // Half the time a value from 0 to 31, otherwise the old one moved by -2 to 2. The sum
            // is cut to a byte, so 1 moved by -2 becomes 255.
            data[place] = random() % 2 ? random() % 32 : data[place] + random() % 5 - 2;
            return size;
        default:
            std::string file(data, data + size);
            fuzz::SwapText(file, place, fuzz::words[random() % fuzz::words.size()], random() % 2);
            // A longer word can make the file outgrow the buffer; copy writes at most capacity
            // bytes and returns how many, which is the new size.
            return file.copy(reinterpret_cast<char*>(data), capacity);
    }
}
