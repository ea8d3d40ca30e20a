/*
 * Exercises the static helpers around values: tolerant and ordered comparison, conversion between
 * units, recognition of texts, units and paths, and the copying and finding of parameters. The
 * first part works on values and parameters in memory; the tests on the document fixture need
 * features and a root to publish to. Forced levels, current units and the message switch are
 * shared state that outlasts a call. Some tests change it while others expect it untouched, so the
 * tests depend on starting from a fresh state.
 */
#include "tests/support/DocumentTest.h"
#include "tests/support/RecordingEnvironment.h"

#include <pelmarix/dictionary/ZEFDruRelationFeatureFactory.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/ZEFDelayedMsgCmd.h>
#include <pelmarix/instances/ZEFDruParameterInstance.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/values/ZEFDruUsrFactory.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/component/ZEFObject.h>
#include <platform/documents/ZEFSession.h>
#include <platform/knowledge/ZEFIAllowUserInfo.h>
#include <platform/knowledge/ZEFIDruInst.h>
#include <platform/knowledge/ZEFIDruMKS.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/knowledge/ZEFIParmManipulator.h>
#include <platform/knowledge/ZEFIType.h>
#include <platform/text/ZEFTime.h>

#include <limits>

namespace {

using Services = ZEFDruValueServices;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Makes parameters that live in memory only, outside any document.
ZEFIDruParmFactory_var Volatile() {
    return ZEFParmDictionary::GetVolatileFactory();
}

ZEFIDruType_var Type(const char* name) {
    return ZEFDruTypeDico::FindType(name);
}

TEST(ValueServices, TheRelativeTestFollowsTheForcedMode) {
    // `same` compares 2 with 2, `close` compares 1 with 1 + 1e-12 under a tolerance of 1e-8. In
    // mode 2 the level decides: up to 8029 the tolerance applies, at 8030 even identical numbers
    // differ, and at 14010 only identical ones agree. In the rows for the other modes, 1 finds
    // nothing equal, and 0 applies the tolerance despite a level of 8030.
    const struct {
        unsigned mode;
        std::int16_t level;
        bool same, close;
    } cases[] = {{2, 0, true, true},      {2, -5, true, true},     {2, 8029, true, true},
                 {2, 8030, false, false}, {2, 14010, true, false}, {1, 0, false, false},
                 {0, 8030, true, true}};
    for (const auto& [mode, level, same, close] : cases) {
        // Both settings stay in force after a row, so each row sets the pair again.
        Services::ForceChangeValueR14(mode);
        Services::ForceChangeValue(level);
        EXPECT_EQ(Services::RelativeCompare(2, 2, 1e-8), same) << mode << ' ' << level;
        EXPECT_EQ(Services::RelativeCompare(1, 1 + 1e-12, 1e-8), close) << mode << ' ' << level;
    }
}

TEST(ValueServices, TheRelativeTestHasAFloorAndNoRoomForInfinities) {
    // A tolerance of 0 still forgives a difference of a few units in the last place.
    EXPECT_TRUE(Services::RelativeCompare(1, 1 + 1e-15, 0));
    // The test is purely relative: next to 0, even 1e-300 is a difference of its full size.
    EXPECT_FALSE(Services::RelativeCompare(0, 1e-300, 1e-8));
    // Scaling the tolerance by an infinite operand would make it infinite and everything equal to
    // it, so infinities are kept apart from finite numbers.
    EXPECT_FALSE(Services::RelativeCompare(kInfinity, 5, 1e-8));
    EXPECT_FALSE(Services::RelativeCompare(5, -kInfinity, 1e-8));
}

TEST(ValueServices, TheAbsoluteTestAndTheToleranceInTheStorageUnit) {
    // The comparisons below assume that no level is forced.
    EXPECT_EQ(Services::IsChangeValueForced(), 0);
    // The bound is included: a difference of exactly 0.5 passes a tolerance of 0.5. These numbers
    // are exact in binary, so no rounding decides the case.
    EXPECT_TRUE(Services::AbsoluteCompare(1, 1.5, 0.5));
    EXPECT_FALSE(Services::AbsoluteCompare(1, 1.5, 0.25));
    // NaN equals nothing, itself included, however wide the tolerance.
    EXPECT_FALSE(Services::AbsoluteCompare(kNaN, kNaN, kInfinity));
    // Cuts towards zero; rounding down would give -3.
    EXPECT_EQ(Services::ZEFDruGetEntirePart(-2.7), -2);
    EXPECT_EQ(Services::ZEFDruGetEntirePart(2.7), 2);
    EXPECT_DOUBLE_EQ(Services::GetEpsilonAsStored(ZEFIDruMagnitude_var(Type("LENGTH")).Get()),
                     1e-6);
    // Without a magnitude there is no tolerance, so the result is 0 and not an error.
    EXPECT_EQ(Services::GetEpsilonAsStored(nullptr), 0);
}

TEST(ValueServices, ConvertsBeforeTheLanguageHasStarted) {
    EXPECT_DOUBLE_EQ(Services::MKSToModel(0.025, Type("LENGTH")), 25);
    EXPECT_DOUBLE_EQ(Services::ModelToMKS(25, Type("LENGTH")), 0.025);
    // A Real has no storage unit, so the number passes through unchanged.
    EXPECT_EQ(Services::MKSToModel(25, Type("Real")), 25);
    double inches = 0;
    EXPECT_EQ(Services::MKSToUnitGivenBySymbol(0.0508, "in", inches, nullptr), S_OK);
    // An unknown symbol fails and leaves the output alone: the 2 from the call before, 0.0508
    // divided by 0.0254, is still there afterwards.
    EXPECT_EQ(Services::MKSToUnitGivenBySymbol(1, "cubit", inches, nullptr), E_FAIL);
    EXPECT_DOUBLE_EQ(inches, 2);
    // Still null, so none of the conversions above has started the language as a side effect.
    EXPECT_FALSE(ZEFDruContext::ObjectType);
}

TEST(ValueServices, OrdersValuesOfAnyKind) {
    const ZEFIDruParmFactory_var make = Volatile();
    const auto real = [&](double value) { return make->CreateReal({}, value); };
    const auto text = [&](const char* value) { return make->CreateString({}, value); };
    const auto date = [&](std::int64_t seconds) {
        // A date reaches its parameter by way of a value, whose own type then serves as the type
        // of the parameter.
        const ZEFIDruInst_var value = ZEFDruUsrFactory::Current()->Bind(ZEFTime(seconds));
        return make->CreateFromValue(value->Type(), {}, value);
    };
    const ZEFIDruParm_var three = make->CreateInteger({}, 3), yes = make->CreateBoolean({}, true);
    // Typed but not given a value. It reads as 0, which makes it equal to real(0) until
    // SameSetState asks whether both are set.
    const ZEFIDruParm_var unset = make->CreateOfType(Type("Real"), {});
    // Flags widen or narrow what may be compared. Without any, an integer and a real compare as
    // numbers, but a text and a number are Different. TextWithNumber reads the text, with its unit
    // if it has one, so "1in" is 0.0254 m and less than 0.03. It does not cover "true" against a
    // Boolean, which needs TextWithEnumeration. Where a text can't be read as a number, the answer
    // stays Different.
    const struct {
        ZEFIDruParm_var first, second;
        unsigned flags;
        Services::ComparisonResult result;
    } cases[] = {
        {three, real(3), 0, Services::Equal},
        {three, real(3), Services::SameType, Services::Different},
        {real(1), real(1 + 1e-12), 0, Services::Less},
        {real(1), real(1 + 1e-12), Services::WithinTolerance, Services::Equal},
        {text("ABC"), text("abc"), 0, Services::Less},
        {text("ABC"), text("abc"), Services::IgnoreCase, Services::Equal},
        {text("2"), three, 0, Services::Different},
        {text("2"), three, Services::TextWithNumber, Services::Less},
        {text("x"), three, Services::TextWithNumber, Services::Different},
        {text("1in"), make->CreateLength({}, 0.03), Services::TextWithNumber, Services::Less},
        {text("true"), yes, Services::TextWithNumber, Services::Different},
        {date(2'000'000'000), text("4000000000"), Services::TextWithNumber, Services::Less},
        {real(2e9), date(4'000'000'000), 0, Services::Less},
        {text("true"), yes, Services::TextWithEnumeration, Services::Equal},
        {make->CreateObjectParm(make), make->CreateObjectParm(make.Identity()), 0, Services::Equal},
        {make->CreateObjectParm(make), text("a"), 0, Services::Different},
        {unset, real(0), 0, Services::Equal},
        {unset, real(0), Services::SameSetState, Services::Invalid},
        {nullptr, three, 0, Services::Invalid},
    };
    for (const auto& row : cases) {
        // The trace gives the index of the row, since a row may hold a null parameter with nothing
        // to print.
        SCOPED_TRACE(&row - cases);
        EXPECT_EQ(Services::CompareParametersValues(row.first, row.second, row.flags), row.result);
        // Swapping the operands must turn Less into Greater and leave the other answers as they
        // are. For this to work a row has to put the smaller value first and not state Greater.
        EXPECT_EQ(Services::CompareParametersValues(row.second, row.first, row.flags),
                  row.result == Services::Less ? Services::Greater : row.result);
    }
}

TEST(ValueServices, ComparesValuesStrictlyOrLoosely) {
    const ZEFDruUsrFactory& values = *ZEFDruUsrFactory::Current();
    const ZEFIDruInst_var length = values.Bind(Type("LENGTH"), 0.0254);
    // The strict comparison minds the type first: a real just 1e-12 above the length is Different,
    // not Less. The loose one reads "1in" as 0.0254 m and forgives the small excess.
    for (const ZEFIDruInst_var& alike : {values.Bind("1in"), values.Bind(0.0254 + 1e-12)}) {
        EXPECT_EQ(Services::CompareValues(length, alike), Services::Different);
        EXPECT_TRUE(Services::RelativeCompare(length, alike));
    }
    // Loose about numbers only; the case of letters still counts.
    EXPECT_FALSE(Services::RelativeCompare(values.Bind("abc"), values.Bind("ABC")));
    // Two nulls are Invalid, not Equal.
    EXPECT_EQ(Services::CompareValues(nullptr, nullptr), Services::Invalid);
}

TEST(ValueServices, OrdersDatesBeyond2038) {
    const auto date = [](std::int64_t seconds) {
        return ZEFDruUsrFactory::Current()->Bind(ZEFTime(seconds));
    };
    // 4'000'000'000 cut to 32 signed bits would be negative and would turn the order round.
    EXPECT_EQ(Services::CompareValues(date(1'000'000'000), date(4'000'000'000)), Services::Less);
    // One second at this size is a relative difference of 2.5e-10, so a tolerance of 1e-8 would
    // call these dates equal. Dates must compare exactly.
    EXPECT_EQ(Services::CompareValues(date(4'000'000'001), date(4'000'000'000)), Services::Greater);
}

TEST(ValueServices, KnowsWhichTextsSuitATypeEvenBeforeTheLanguageHasStarted) {
    // An integer takes an empty text and any notation of a whole number in range: "1.0e1" is 10,
    // while 2147483648 is one more than INT_MAX. A Boolean ignores case and a blank at the end,
    // but not one in front. For a length the unit has to fit as well.
    const struct {
        const char* type;
        const char* text;
        bool suits;
    } cases[] = {{"Integer", "", true},       {"Integer", "1.0e1", true},
                 {"Integer", "2.5", false},   {"Integer", "2147483648", false},
                 {"Boolean", "FALSE ", true}, {"Boolean", " true", false},
                 {"LENGTH", "3in", true},     {"LENGTH", "3kg", false},
                 {"String", "3kg", true},     {"Enumere", "3", false}};
    for (const auto& [type, text, suits] : cases)
        EXPECT_EQ(Services::TypeIsCompliant(Type(type), text), suits) << type << ' ' << text;
    // Checked before a type is created below, so it speaks for the lookups and text checks alone.
    EXPECT_FALSE(ZEFDruContext::ObjectType);

    const ZEFIDruType_var finish = Services::CreateEnumereType("Finish", {}, {"Matt"}, {});
    EXPECT_TRUE(Services::TypeIsCompliant(finish, "Matt"));
    EXPECT_TRUE(Services::IsValuationCompatible(Type("String"), finish));
    EXPECT_FALSE(Services::IsValuationCompatible(Type("String"), Type("Real")));
    // The name is already taken by the type above, so null comes back even though the values
    // differ.
    EXPECT_FALSE(Services::CreateEnumereType("Finish", {}, {"Gloss"}, {}));
    // Two values with a single entry in the last list are refused; that list was simply empty for
    // Finish.
    EXPECT_FALSE(Services::CreateEnumereType("Other", {}, {"A", "B"}, {"a"}));
}

TEST(ValueServices, ASubTypeTakesTheTextsOfItsBasicType) {
    const auto subType = [](const char* name, const char* basic) {
        return ZEFParmDictionary::CreateType(name, Type(basic), name);
    };
    const ZEFIDruType_var label = subType("Label", "String"), count = subType("Count", "Integer"),
                          flag = subType("Flag", "Boolean");
    // The sub-types must be judged by the rules of their basic type: a count refuses "2.5" just as
    // an Integer does.
    const struct {
        const ZEFIDruType_var& type;
        const char* text;
        bool suits;
    } cases[] = {{label, "hello", true},
                 {count, "2", true},
                 {count, "2.5", false},
                 {flag, "true", true},
                 {flag, "maybe", false}};
    for (const auto& [type, text, suits] : cases)
        EXPECT_EQ(Services::TypeIsCompliant(type, text), suits) << type->Name() << ' ' << text;
    EXPECT_TRUE(Services::IsValuationCompatible(label, Type("String")));
    // A sub-type of String is no more compatible with a Real than String itself, while one of
    // Integer is.
    EXPECT_FALSE(Services::IsValuationCompatible(label, Type("Real")));
    EXPECT_TRUE(Services::IsValuationCompatible(count, Type("Real")));
}

TEST(ValueServices, GuessesTheTypeAndNumberOfAText) {
    // TypeOfValue may change the text that it is given: around a number, with or without a unit,
    // the blanks are removed, but "true " and " abc" stay as they came. `left` is the text after
    // the call.
    const struct {
        const char *text, *type, *left;
        double number;
    } cases[] = {{" 12 ", "Integer", "12", 12},    {"1e3", "Integer", "1e3", 1000},
                 {"12.5", "Real", "12.5", 12.5},   {"2kg ", "MASS", "2kg", 2},
                 {"true ", "Boolean", "true ", 0}, {" abc", "String", " abc", 0}};
    for (const auto& [given, type, left, number] : cases) {
        ZEFUnicodeString text = given;
        EXPECT_EQ(Services::TypeOfValue(text)->Name(), type);
        EXPECT_EQ(text, left);
        double value = 0;
        // A number of 0 in the table stands for a text that is not numerical, so a row for the
        // text "0" would not work here.
        EXPECT_EQ(Services::IsNumerical(text, value), number != 0) << given;
        EXPECT_EQ(value, number) << given;
    }

    ZEFUnicodeString blanks = "  ";
    EXPECT_EQ(Services::TypeOfValue(blanks)->Name(), "String");
    EXPECT_EQ(blanks, "  ");
    // Starts at 5 to show that an empty text, which counts as numerical, sets the output to 0.
    double nothing = 5;
    EXPECT_TRUE(Services::IsNumerical("", nothing));
    EXPECT_EQ(nothing, 0);

    // A whole number for the reader of reals, and 0 for that of integers, if it is one at all.
    double accepted = 0, value = 0;
    EXPECT_EQ(ZEFDruContext::Convert("0x10", accepted), Services::IsNumerical("0x10", value));
    EXPECT_EQ(value, accepted);
}

TEST(ValueServices, CutsAKnownUnitOffAText) {
    // With `keep` the extension runs from the opening parenthesis to the end of the text, so that
    // the two pieces join up again; without it, only the bare symbol is returned. Nothing is cut
    // when the parentheses lie inside backquotes, stand the wrong way round, or hold something
    // that is not a unit, as in "(big)".
    const struct {
        const char* text;
        bool keep;
        const char *extension, *left;
    } cases[] = {{"Length ( mm )", false, "mm", "Length "},
                 {"`a`(mm) x", true, "(mm) x", "`a`"},
                 {"`a (mm)`", true, "", "`a (mm)`"},
                 {"a (big)", true, "", "a (big)"},
                 {"a )mm(", true, "", "a )mm("}};
    for (const auto& [given, keep, extension, left] : cases) {
        ZEFUnicodeString text = given;
        EXPECT_EQ(Services::ExtractUnitExtension(text, keep), extension);
        EXPECT_EQ(text, left);
    }
    EXPECT_EQ(Services::AddUnitExtension("12", "mm"), "12mm");
    // A text that already ends in a unit gets no second one, even if the units differ.
    EXPECT_EQ(Services::AddUnitExtension("12in", "mm"), "12in");
}

TEST(ValueServices, EnclosesThePathsThatCannotBeWrittenPlainly) {
    const auto written = [](const ZEFUnicodeString& path) {
        // The placeholder survives when ValidPathname returns false without writing a correction,
        // which tells a path that was refused outright from one that was put in backquotes.
        ZEFUnicodeString corrected = "unwritten";
        return Services::ValidPathname(path, corrected) ? path : corrected;
    };
    // Plain paths have parts that start with a letter. A dot may be followed by digits or end the
    // path, and a backslash may end it too.
    for (const char* path : {"Length.1", "Set1\\Pad.1\\Length", "a_b", "abc.", "a\\"})
        EXPECT_EQ(written(path), path);
    // Each of these breaks one rule, such as a part that starts with a digit, or letters after a
    // dot. The elements become ZEFUnicodeString here because two character pointers can't be
    // joined with a plus sign.
    for (const ZEFUnicodeString path :
         {"1abc", "_abc", ".abc", "a b", "a.b", "a.1b", "a.\\b", "a\\1", "a\\_b", "\\", "é", "`"})
        EXPECT_EQ(written(path), "`" + path + "`");
    EXPECT_EQ(written(""), "unwritten");
    // A path already in backquotes is not enclosed a second time.
    EXPECT_EQ(written("`a b`"), "unwritten");
    // With this switch on, even a path that could be written plainly is enclosed. It stays on for
    // later calls, so the checks that depend on it come after all the others.
    ZEFDruRelationFeatureFactory::_pathEncadres = true;
    EXPECT_EQ(written("Length"), "`Length`");

    EXPECT_EQ(Services::SuppressBackQuote("`ab"), "ab");
    // Drops the first and the last character without looking at the last one, so the b is lost.
    // Use it only on a text enclosed at both ends; SuppressBackQuote takes away just the backquote
    // that is there.
    EXPECT_EQ(Services::RemoveBackQuotes("`ab"), "a");
    EXPECT_EQ(Services::RemoveBackQuotes("`"), "");
}

TEST(ValueServices, TheDefaultStepIsOneCurrentUnit) {
    // The step is one current unit expressed in the storage unit, so a metre is 1000 mm. A step is
    // a difference: one degree Fahrenheit is 5/9 of a degree Celsius, and the offset between the
    // scales must not enter.
    const struct {
        const char *type, *unit;
        double step;
    } cases[] = {{"LENGTH", "MILLIMETER", 1},
                 {"LENGTH", "METER", 1000},
                 {"TEMPERATURE", "CELSIUS", 1},
                 {"TEMPERATURE", "FAHRENT", 5.0 / 9}};
    for (const auto& [type, unit, step] : cases) {
        ZEFParmDictionary::FindMagnitude(type)->SetCurrentUnit(ZEFParmDictionary::FindUnit(unit));
        const ZEFIDruParm_var parameter = Volatile()->CreateOfType(Type(type), "P");
        EXPECT_DOUBLE_EQ(Services::GetDefaultStep(*parameter), step) << unit;
        EXPECT_EQ(Services::GetUnitSymbolOfParm(parameter),
                  ZEFParmDictionary::FindUnit(unit)->Symbol());
    }
    // Without a unit the step is 1, whatever value the parameter holds.
    EXPECT_EQ(Services::GetDefaultStep(*Volatile()->CreateReal("R", 5)), 1);
    // An object that is not a parameter has a step of 0.
    EXPECT_EQ(Services::GetDefaultStep(*Volatile()), 0);
}

TEST(ValueServices, CopiesTheAuthorisedTextsOfAnyKindOfString) {
    const ZEFIDruParmFactory_var make = Volatile();
    // Both parameters are of a sub-type, so a copier that looked for String itself would pass them
    // by.
    const ZEFIDruType_var label = ZEFParmDictionary::CreateType("Label", Type("String"), "Label");
    const ZEFIDruMKS_var source = make->CreateOfType(label, "a"),
                         target = make->CreateOfType(label, "b");
    const ZEFListValZEFUnicodeString given{"left", "right"};
    source->SetFacet(ZEFIDruMKS::FacetType::ListOfValues, given);

    Services::SetFacet(source, target);
    ZEFListValZEFUnicodeString copied;
    target->GetFacet(ZEFIDruMKS::FacetType::ListOfValues, copied);
    EXPECT_EQ(copied, given);
}

TEST(ValueServices, DelayedMessagesObeyTheirSwitch) {
    Services::AddDelayedMessage(nullptr, "from", "kept", "summary", "E", 0, {}, 0, 0);
    Services::EnableTXOMessages(0);
    // The switch stops messages from being added but leaves those already waiting, so only the
    // first is listed below.
    Services::AddDelayedMessage(nullptr, "from", "dropped", "summary", "E", 0, {}, 0, 0);
    EXPECT_EQ(*ZEFDelayedMsgCmd::GetMessages(), ZEFListValZEFUnicodeString{"kept"});
    EXPECT_EQ(*ZEFDelayedMsgCmd::GetTypes(), ZEFListValZEFUnicodeString{"Error"});
}

using ValueServicesInDocument = DocumentTest;

TEST_F(ValueServicesInDocument, CopiesFacetsAndThenTheComment) {
    // Makes a feature with one real attribute and returns the parameter that stands for that
    // attribute.
    const auto newAttribute = [&](const char* feature) {
        return AttributeParameter(
            NewFeature(feature, {{.name = "Ratio", .kind = TCKind::Double, .typeName = "Real"}}),
            "Ratio");
    };
    const ZEFIDruMKS_var source = newAttribute("Source");
    const ZEFRawColldouble range = {1.0, 1.0, 9.0, 3.0};
    source->SetFacet(ZEFIDruMKS::FacetType::Range, range);
    ZEFIAllowUserInfo_var(source)->SetComment("Why");

    const ZEFIDruMKS_var stored = newAttribute("Target"), inMemory = Volatile()->CreateReal("V", 2);
    // The result tells how far the copy got: -1 for a target that is not a parameter, -2 for one
    // in memory and 1 for a stored one. The loop below shows that -2 is no total failure, as the
    // range was copied there too.
    EXPECT_EQ(Services::SetFacet(source, root), -1);
    EXPECT_EQ(Services::SetFacet(source, inMemory), -2);
    EXPECT_EQ(Services::SetFacet(source, stored), 1);
    for (const ZEFIDruMKS_var& target : {stored, inMemory}) {
        ZEFRawColldouble copied;
        target->GetFacet(ZEFIDruMKS::FacetType::Range, copied);
        EXPECT_EQ(copied, range);
    }
    EXPECT_EQ(ZEFIAllowUserInfo_var(stored)->GetComment(), "Why");
}

TEST_F(ValueServicesInDocument, FindsAParameterAmongAttributesChildrenAndSets) {
    const ZEFIParmPublisher_var pad = NewFeature("Pad");
    const ZEFIDruParm_var height = factory->CreateLength("H", 1);
    // Renamed after it was made, so the search has to use the current name and not the "H" given
    // at first.
    height->Rename("Height");
    pad->Append(height);
    EXPECT_EQ(Services::FindAttributeValue(pad, "Height", 0), height);
    const auto instance = ZEFDruParameterInstance::createParameterInstance(height);
    // An attribute that is not a parameter itself is still returned as one, here holding the name
    // of the type.
    EXPECT_EQ(Services::FindAttributeValue(instance, "TypeName", 0)->Show(), "LENGTH");

    const ZEFIDruParm_var first = Publish(factory->CreateReal("A", 1)),
                          second = Publish(factory->CreateReal("B", 2));
    // Two parameters share a name on purpose. The last argument of the search then picks among
    // them, counted from 0 in the order of publication, and the dynamic one is counted too.
    first->Rename("Width");
    second->Rename("Width");
    second->SetUserAccess(ZEFIDruParm::UserAccessMode::Dynamic);
    EXPECT_EQ(Services::FindAttributeValue(root, "Width", 0), first);
    EXPECT_EQ(Services::FindAttributeValue(root, "Width", 1), second);
    EXPECT_FALSE(Services::FindAttributeValue(root, "Depth", 0));
}

TEST_F(ValueServicesInDocument, OnlyALocalParameterTakesAName) {
    RecordingEnvironment::AttachTo(*ZEFSession::GetPtrSession());
    const ZEFIParmPublisher_var rule = NewFeatureOfType("RelationExpFct"), pad = NewFeature("Pad");
    for (const ZEFIParmPublisher_var& owner : {rule, pad}) {
        const ZEFIDruParm_var width = factory->CreateReal("W", 1);
        owner->Append(width);
        // The name is set with backquotes but asked for without them below, so the quotes are not
        // part of the name that is compared.
        width->Rename("`Net width`");
    }
    EXPECT_TRUE(Services::ParameterNameAlreadyExists("Net width", rule));
    EXPECT_FALSE(Services::ParameterNameAlreadyExists("net width", rule));
    // The pad owns a parameter of the very same name, yet only the one under the relation makes
    // the name count as taken. Case matters, as the line above shows.
    EXPECT_FALSE(Services::ParameterNameAlreadyExists("Net width", pad));
}

TEST_F(ValueServicesInDocument, EveryObjectHasAMainType) {
    const ZEFIDruParm_var length = factory->CreateLength("L", 1);
    const auto stranger = ZEFMake<ZEFObject>("Stranger");
    EXPECT_EQ(Services::MainType(length)->Name(), "LENGTH");
    EXPECT_EQ(Services::MainType(document)->Name(), "Document");
    // Null gets a type as well, so the result can be used here without a check.
    EXPECT_EQ(Services::MainType(nullptr)->Name(), "UndefinedType");
    // An object of an unknown class falls back to Feature. MainTypeOfObject has no such fallback
    // and returns null, so its callers must check.
    EXPECT_EQ(Services::MainType(stranger)->Name(), "Feature");
    EXPECT_FALSE(Services::MainTypeOfObject(stranger));
    // A length supports Real as well as its own type, but not String.
    EXPECT_TRUE(Services::IsSupporting(Type("Real"), length, 0));
    EXPECT_FALSE(Services::IsSupporting(Type("String"), length, 1));
}

}  // namespace
