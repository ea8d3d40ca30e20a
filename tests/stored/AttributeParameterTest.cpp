/*
 * Tests parameters that have no storage of their own but stand on an attribute of a feature: the
 * value lies in the attribute, and additions such as a relation, dynamic type or URLs lie in
 * facets beside it. The fixture builds one feature, Pad, with attributes that suit a type, suit
 * none or contradict the type they name. Tests act through the parameter and then look at the
 * attribute, or the other way round, and use undo, redo and reload to see that nothing lives in
 * the parameter object alone.
 */
#include "tests/stored/Observers.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/FakeRelation.h"
#include "tests/support/RecordingListener.h"

#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <pelmarix/stored/ZEFDruParmAttribut.h>
#include <pelmarix/stored/ZEFDruValuateParameter.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <platform/component/ZEFObject.h>
#include <platform/features/AttributeServices.h>
#include <platform/features/ZEFWFelLiteral.h>
#include <platform/knowledge/ZEFIAllowUserInfo.h>
#include <platform/knowledge/ZEFIDruMKSUnit.h>
#include <platform/knowledge/ZEFIParmEvents.h>
#include <platform/knowledge/ZEFISpecUpdate.h>
#include <platform/knowledge/ZEFISpecValueFactory.h>
#include <platform/resources/Environment.h>

namespace {

using Texts = ZEFListValZEFUnicodeString;

class AttributeAsParameter : public DocumentTest {
protected:
    // Looks the feature up by name at every call, so it also works after a reload, when the handle
    // pad still belongs to the former document.
    ZEFIDruParm_var Get(const char* attribute) const {
        return AttributeParameter(Find("Pad"), attribute);
    }
    ZEFISpecAttrKey_var Key(const char* attribute) const { return pad->GetAttrKey(attribute); }

    HRESULT GiveType(const char* attribute, const char* type) const {
        ZEFIDruParm_var parameter;
        return ZEFDruGetTypedParm(pad.Get(), attribute, ZEFDruTypeDico::FindType(type), parameter);
    }

    // Height and Hollow name a type that fits their kind, Number and Count get theirs from the
    // kind, and Byte has none. Unfit names a length but stores text, and Numbers is a list, which
    // cannot become a parameter.
    const ZEFISpecAttrAccess_var pad = NewFeature(
        "Pad",
        {{.name = "Height", .kind = TCKind::Double, .mode = ZEFInOutMode::In, .typeName = "LENGTH"},
         {.name = "Hollow", .kind = TCKind::Integer, .typeName = "Boolean"},
         {.name = "Number", .kind = TCKind::Double},
         {.name = "Count", .kind = TCKind::Integer},
         {.name = "Byte", .kind = TCKind::Octet},
         {.name = "Unfit", .kind = TCKind::String, .typeName = "LENGTH"},
         {.name = "Numbers", .kind = TCKind::List, .elementKind = TCKind::Double}});
};

TEST_F(AttributeAsParameter, KeepsItsValueInTheAttribute) {
    Get("Height")->Valuate("2cm");
    // The attribute holds millimetres, so 2cm is stored as 20.
    EXPECT_DOUBLE_EQ(pad->GetDouble(Key("Height")), 20);
    Get("Hollow")->Valuate(false);
    // The stored integer is the reverse of the truth value: false is written as 1, and a 0 in the
    // attribute reads as true.
    EXPECT_EQ(pad->GetInteger(Key("Hollow")), 1);
    pad->SetInteger(Key("Hollow"), 0);
    EXPECT_TRUE(Get("Hollow")->Value()->AsBoolean());

    // An empty value clears the attribute instead of storing a zero.
    Get("Height")->Valuate(ZEFIDruInst_var());
    EXPECT_FALSE(pad->HasValue(Key("Height")));

    const ZEFISpecUpdate_var update = Get("Height");
    EXPECT_FALSE(update->IsUpToDate(nullptr));
    // Updating the parameter brings the whole feature up to date, as a parameter on an attribute
    // has no state of its own to update.
    update->Update(nullptr);
    EXPECT_TRUE(ZEFISpecObject_var(pad)->IsUpToDate());
}

TEST_F(AttributeAsParameter, BearsAnAttributeThatNoTypeSuits) {
    const ZEFIDruParm_var byte = Get("Byte");
    // Type, value and unit are all empty rather than an error, so callers must check them before
    // use.
    EXPECT_FALSE(byte->Type() || byte->Value() || ZEFIDruMKS_var(byte)->GetMKS());
    EXPECT_EQ(byte->Family(), "");
    EXPECT_EQ(ZEFDruValuateParameter(byte.Get(), Get("Count")->Value().Get(), 0).code, E_FAIL);
    // Even a driven parameter without a type must take a valuation without throwing; the value is
    // dropped.
    byte->SetRelation(FakeRelation::Create(container, {}, {byte}), false);
    EXPECT_NO_THROW(byte->Valuate(Get("Count")->Value()));
    ZEFUnicodeString text;
    EXPECT_EQ(ZEFISpecValueFactory_var(ZEFCreateClassInstance("ZEFDruValueFactory"))
                  ->GetValueInCurrentUnit(pad, Key("Byte"), text),
              E_FAIL);

    // The text would be a valid length, but the attribute cannot hold one, so nothing changes and
    // no event may be sent.
    HeardEvents events(Get("Unfit"));
    Get("Unfit")->Valuate("2cm");
    EXPECT_EQ(events.Take(), "");
}

TEST_F(AttributeAsParameter, AnnouncesBecomingSetWithTheValueItShowed) {
    const ZEFIDruParm_var height = Get("Height");
    height->Unset();
    HeardEvents events(height);
    // An unset length already shows 0, so the number does not change, but the attribute goes from
    // empty to filled and that must be announced.
    height->Valuate(0.0);
    EXPECT_EQ(events.Take(), "OnChangeValue");
    EXPECT_TRUE(pad->HasValue(Key("Height")));

    // Told to send at every valuation, it also sends the valuation that changed nothing.
    height->Unset();
    ZEFIParmEvents_var(height)->DefineSendBehavior(ZEFIParmEvents::SendBehavior::Always);
    // Empties the list of what Unset sent, so that the two events expected below both come from
    // the one valuation.
    events.Take();
    height->Valuate(0.0);
    EXPECT_EQ(events.Take(), "OnChangeValue OnChangeValue");
}

TEST_F(AttributeAsParameter, ComesBackWhollyFromAnUndo) {
    const ZEFIDruParm_var height = Get("Height");
    height->Valuate("3mm");
    // Groups five changes of different kinds into one step, so a single undo must take back the
    // value, constancy, name, role and comment together.
    Edit([&] {
        height->Valuate("5mm");
        height->SetConst(true);
        height->Rename("Depth");
        height->SetInternalRole("Deep");
        ZEFIAllowUserInfo_var(height)->SetComment("Measured");
    });
    Undo();
    EXPECT_EQ(height->Show(), "3mm");
    EXPECT_FALSE(height->IsConst() || height->IsNamed());
    // The role falls back on the name of the attribute, as it was before any role was given.
    EXPECT_EQ(height->InternalRole(), "Height");
    EXPECT_EQ(ZEFIAllowUserInfo_var(height)->GetComment(), "");
    Redo();
    // Joins value, name and role into one text to check that the redo restored all three.
    EXPECT_EQ(height->Show() + height->Name() + height->InternalRole(), "5mmDepthDeep");
    EXPECT_TRUE(height->IsConst());
}

TEST_F(AttributeAsParameter, WithoutValueCountsAsSetButLogsIt) {
    // The attribute is empty, yet the answer is true by default; the logged message is the sole
    // sign that the two disagree.
    EXPECT_TRUE(IsLoggedBy("DRU_ZEFDRUPARMATTRIBUT_INCONSISTENT_IS_SET",
                           [&] { EXPECT_TRUE(Get("Height")->IsSet()); }));
}

TEST_F(AttributeAsParameter, WithoutValueIsUnsetOnRequest) {
    // With this variable set, an empty attribute makes the parameter unset.
    ZEFSetEnv("ZEFDruEnableConsistentIsSetOnAttributeParameter", "1");
    EXPECT_FALSE(Get("Height")->IsSet());
}

TEST_F(AttributeAsParameter, CanBeHiddenOnlyInAParameterSet) {
    const ZEFISpecObject_var set = NewFeatureOfType("ParameterSet");
    set->AddAttribute("Extra", TCKind::Double);
    // For a feature that is no parameter set the request has no effect and reports no error, as
    // the checks below show.
    Get("Height")->SetHidden(true);
    AttributeParameter(set, "Extra")->SetHidden(true);
    EXPECT_FALSE(Get("Height")->IsHidden());
    EXPECT_TRUE(AttributeParameter(set, "Extra")->IsHidden());
}

TEST_F(AttributeAsParameter, IsLocalOnlyToARelation) {
    // What counts is the feature that bears the attribute: a relation makes its attributes local,
    // a plain feature does not.
    const ZEFISpecObject_var relation = FakeRelation::Create(container);
    relation->AddAttribute("Local", TCKind::Double);
    EXPECT_TRUE(AttributeParameter(relation, "Local")->IsLocal());
    EXPECT_FALSE(Get("Height")->IsLocal());
}

TEST_F(AttributeAsParameter, TakesItsRoleFromTheAttributeAGivenTextOrACatalogue) {
    const ZEFIDruParm_var height = Get("Height");
    EXPECT_EQ(height->Name(), "Pad\\Height");
    EXPECT_EQ(height->Role(), "Height");
    ZEFDru_MakeParm("Depth", pad, Key("Height"));
    // The role given first stays; a second call for the same attribute does not replace it.
    ZEFDru_MakeParm("Ignored", pad, Key("Height"));
    EXPECT_EQ(height->InternalRole(), "Depth");
    EXPECT_FALSE(height->IsNamed());

    const auto listener = RecordingListener::On(ZEFIInstance_var(pad));
    // From now on the role is a key into a catalogue: the internal role keeps the key LENGTH,
    // while the role shown is the text found there, Length.
    EXPECT_EQ(ZEFDruSetNLSNamingInfos(height.Get(), "LiteralsNLS", "LENGTH"), S_OK);
    EXPECT_EQ(listener->Heard(), std::vector<std::string>{"Renamed LENGTH LENGTH"});
    EXPECT_EQ(height->InternalRole(), "LENGTH");
    EXPECT_EQ(height->Role(), "Length");
    // An empty catalogue name is a wrong argument, whereas the read-only feature below is a
    // failure. Neither changes the role.
    EXPECT_EQ(ZEFDruSetNLSNamingInfos(height.Get(), "", "LENGTH"), E_INVALIDARG);

    ZEFWFelLiteral(pad.Get()).SetReadOnly(true);
    EXPECT_EQ(ZEFDruSetNLSNamingInfos(height.Get(), "LiteralsNLS", "ANGLE"), E_FAIL);
    EXPECT_EQ(height->InternalRole(), "LENGTH");
}

TEST_F(AttributeAsParameter, FindsARelationStoredByNameOnlyIfItIsTheOneActiveWriter) {
    const auto first = FakeRelation::Create(container, {}, {Get("Height")});
    const auto second = FakeRelation::Create(container, {}, {Get("Height")});
    // Stores a plain name instead of a link, so the relation has to be sought among those that
    // write the parameter. With two active writers the choice is open and none is given.
    ZEFSpecSetFacetString(pad, Key("Height"), "ZEFDruValby", "Formula.1");
    EXPECT_FALSE(Get("Height")->Relation());
    first->active = false;
    // One active writer is left, so the stored name is resolved to it.
    EXPECT_EQ(Get("Height")->Relation(), second);

    // Freeing the parameter ends the search although the second relation is still an active
    // writer: without a stored entry, writers are not consulted.
    ZEFDru_GetNewLittImpl(Get("Height"))->LibereValuant();
    EXPECT_FALSE(Get("Height")->Relation());
    // Each has the prefix of a link but nothing usable after it. They must read as no relation,
    // and the one active writer must not step in for them.
    for (const char* damaged : {"DruLink://", "DruLink://!!", "DruLink://AAAA"}) {
        ZEFSpecSetFacetString(pad, Key("Height"), "ZEFDruValby", damaged);
        EXPECT_FALSE(Get("Height")->Relation()) << damaged;
    }
}

TEST_F(AttributeAsParameter, IsFreedByItsRelationAgainByARedo) {
    const ZEFIDruParm_var height = Get("Height");
    const auto relation = FakeRelation::Create(container, {}, {height});
    // Done outside the edit, so the undo below goes back to the driven state and not to a
    // parameter that never had a relation.
    ZEFDruSetValuator(height.Get(), relation.Get());
    Edit([&] { EXPECT_EQ(ZEFDruParmServices::FreeValuating(height.Get(), relation.Get()), S_OK); });
    EXPECT_FALSE(height->IsReadOnly());
    Undo();
    EXPECT_EQ(height->Relation(), relation);
    Redo();
    EXPECT_FALSE(height->Relation() || height->IsReadOnly());
}

TEST_F(AttributeAsParameter, KeepsNoLinkToARelationOfAnotherDocumentEvenUnchecked) {
    const TestDocument other;
    ZEFDru_GetNewLittImpl(Get("Height"))
        ->SetRelation(FakeRelation::Create(other.container), /*checkDocument=*/false,
                      /*asLink=*/true);
    EXPECT_FALSE(Get("Height")->Relation());
    // Nothing may stay behind in the facet either, or a later search would meet an entry that
    // leads out of the document.
    EXPECT_EQ(ZEFSpecGetFacetString(pad, Key("Height"), "ZEFDruValby"), "");
}

TEST_F(AttributeAsParameter, TakesATypeOnlyWhenThatIsEnabled) {
    // Without the enabling variable the request is turned down before any type is given, so the
    // plain number keeps its default type.
    EXPECT_EQ(GiveType("Number", "LENGTH"), E_NOTIMPL);
    EXPECT_EQ(Get("Number")->Type()->Name(), "Real");
}

TEST_F(AttributeAsParameter, TakesOneTypeThatSuitsIt) {
    ZEFSetEnv("DRU_ENABLE_DYNAMIC_TYPE", "1");
    // Height already has a type from its definition, so this stored one must not count; the last
    // two cases, where it refuses an angle and accepts a length, prove it.
    ZEFSpecSetFacetString(pad, Key("Height"), "DruDynamicType", "ANGLE");
    EXPECT_EQ(Get("Number")->Type()->Name(), "Real");
    // The cases build on each other. Number takes LENGTH, takes it again without complaint and
    // then refuses ANGLE, because a parameter gets one dynamic type. Wrong arguments, forbidden
    // types and attributes that cannot be parameters each have their own error.
    const struct {
        const char* attribute;
        const char* type;
        HRESULT result;
    } cases[] = {{"Numbers", "Real", E_INVALIDARG},
                 {"Missing", "Real", E_INVALIDARG},
                 {"Number", "Integer", E_INVALIDARG},
                 {"Count", "Real", E_INVALIDARG},
                 {"Number", "Feature", E_ACCESSDENIED},
                 {"Byte", "Integer", E_FAIL},
                 {"Number", "LENGTH", S_OK},
                 {"Number", "LENGTH", S_OK},
                 {"Number", "ANGLE", E_FAIL},
                 {"Height", "ANGLE", E_FAIL},
                 {"Height", "LENGTH", S_OK}};
    for (const auto& [attribute, type, result] : cases)
        EXPECT_EQ(GiveType(attribute, type), result) << attribute << ' ' << type;

    // The type has to be stored with the feature, so it is read back from the reloaded document
    // through a fresh key.
    Reload();
    const ZEFISpecAttrAccess_var loaded = Find("Pad");
    EXPECT_EQ(
        ZEFDruParmAttribut::GetNewLiteral(loaded, loaded->GetAttrKey("Number"))->Type()->Name(),
        "LENGTH");
}

TEST_F(AttributeAsParameter, IsUnsetByANewTypeWhichUndoTakesBack) {
    ZEFSetEnv("DRU_ENABLE_DYNAMIC_TYPE", "1");
    GiveType("Number", "LENGTH");
    const ZEFIDruParm_var number = Get("Number");
    number->Valuate("3mm");
    // A double cannot hold text, so the change is refused before the value is touched.
    EXPECT_EQ(ZEFDruTranstypeParameter(number.Get(), ZEFDruTypeDico::FindType("String")),
              E_INVALIDARG);
    EXPECT_EQ(number->Show(), "3mm");

    Edit([&] {
        // Unlike the request for a first type, this call may replace a type already given. The
        // value is unset with it, as 3mm means nothing for an angle.
        EXPECT_EQ(ZEFDruTranstypeParameter(number.Get(), ZEFDruTypeDico::FindType("ANGLE")), S_OK);
    });
    EXPECT_EQ(number->Type()->Name(), "ANGLE");
    EXPECT_FALSE(number->IsSet());
    Undo();
    // The text with its unit shows that both the length type and the value are back.
    EXPECT_EQ(number->Show(), "3mm");

    ZEFWFelLiteral(pad.Get()).SetReadOnly(true);
    EXPECT_EQ(ZEFDruTranstypeParameter(number.Get(), ZEFDruTypeDico::FindType("ANGLE")), E_FAIL);
    EXPECT_EQ(number->Show(), "3mm");
}

TEST_F(AttributeAsParameter, KeepsACommentAndUrls) {
    ZEFIAllowUserInfo_var info = Get("Height");
    // Before the first URL there is no list at all, not an empty one.
    EXPECT_FALSE(info->GetURLs());
    info->SetComment("Measured twice");
    // Positions count from 1. This entry starts the list, the one at -1 goes to the end, and so
    // does the one at 9, which lies past the end. The last call names position 1 and replaces this
    // entry, leaving first, nameless and last.
    info->SetURL("old", "Old", 0);
    info->SetURL("nameless", "", -1);
    // A tab separates the fields in the stored text, so an address that contains one is dropped.
    info->SetURL("with\ttab", "Dropped", 0);
    info->SetURL("last", "Last", 9);
    info->SetURL("first", "First", 1);
    EXPECT_EQ(ZEFSpecGetFacetString(pad, Key("Height"), "Url"),
              "first\tFirst\tnameless\t\tlast\tLast");
    Reload();

    info = Get("Height");
    EXPECT_EQ(info->GetComment(), "Measured twice");
    EXPECT_EQ(*info->GetNameOfURLs(), (Texts{"First", "", "Last"}));
    EXPECT_EQ(info->GetURL("Last"), "last");
    EXPECT_EQ(info->GetNameOfURL("first"), "First");
    // With three entries, 0 and 4 lie just outside the range and remove nothing. The next two
    // calls remove one entry by its name and one by its address, which leaves the nameless one.
    info->RemoveURL(0);
    info->RemoveURL(4);
    info->RemoveURLByName("First");
    info->RemoveURL("last");
    EXPECT_EQ(*info->GetURLs(), Texts{"nameless"});
}

}  // namespace
