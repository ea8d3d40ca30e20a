/*
 * Checks how a pasted or newly created object gets a name that its siblings do not use. The tests
 * append siblings to the fixture's father set, then call an update function on the last object
 * added. A pasted object is numbered after its highest namesake, a created one takes the first
 * free number. Two extensions, registered for feature types of their own, replace a feature's
 * naming or alias to show where a new name is written.
 */
#include "tests/support/DocumentTest.h"

#include <pelmarix/services/CreationNames.h>
#include <platform/component/Registration.h>
#include <platform/features/ZEFIAlias.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/knowledge/ZEFIDruNaming.h>
#include <platform/knowledge/ZEFIDruParm.h>

namespace {

// Holds a name separate from the feature's own, so a test can tell which of the two a rename
// changed.
class OwnNaming final : public ZEFIDruNaming {
    ZEF_DECLARE_CLASS(OwnNaming)

public:
    ZEFUnicodeString GetName() const override { return _name; }
    void SetName(const ZEFUnicodeString& name) override { _name = name; }

private:
    ZEFUnicodeString _name = "Rule";
};

// Drops what SetAlias receives, so a new name can never be read back through the alias.
class FixedAlias final : public ZEFIAlias {
    ZEF_DECLARE_CLASS(FixedAlias)

public:
    void SetAlias(const ZEFUnicodeString&) override {}
    ZEFUnicodeString GetAlias() const override { return "Same"; }
};

ZEF_REGISTER(DataExtension<OwnNaming, ZEFIDruNaming>("SelfNamedFeature"));
ZEF_REGISTER(CodeExtension<FixedAlias, ZEFIAlias>("FixedAliasFeature"));

class CreationNamesTest : public DocumentTest {
protected:
    ZEFISpecObject_var Add(const char* type, const ZEFUnicodeString& name) {
        const ZEFISpecObject_var feature = NewFeatureOfType(type, name);
        father->Append(feature);
        return feature;
    }

    ZEFIDruParm_var AddParameter(const ZEFUnicodeString& name) {
        const ZEFIDruParm_var parameter = factory->CreateInteger("", 1);
        parameter->Rename(name);
        father->Append(parameter);
        return parameter;
    }

    ZEFIParmPublisher_var father = NewFeatureOfType("ParameterSet");
};

TEST_F(CreationNamesTest, APastedObjectIsNumberedAfterItsHighestNamesake) {
    // A dot and a number end the base name: beside Width.4 and Height.9, Width becomes Width.5, as
    // Height.9 has another base. Back quotes are ignored in the comparison. 99999999999 does not
    // fit a 32-bit integer and is not counted, which gives W.1; 2147483647 fits but has no
    // successor, so .1 is added behind it.
    const struct {
        std::vector<const char*> siblings;
        const char *pasted, *expected;
    } cases[] = {
        {{"Height"}, "Width", "Width"},
        {{"Width"}, "Width", "Width.1"},
        {{"Width", "Width.4", "Height.9"}, "Width", "Width.5"},
        {{"Width.2"}, "Width.2", "Width.3"},
        {{"`Width`"}, "Width", "Width.1"},
        {{"Width"}, "`Width`", "Width.1"},
        {{"Width2"}, "Width2", "Width2.1"},
        {{"12"}, "12", "12.1"},
        {{"W", "W.99999999999"}, "W", "W.1"},
        {{"W.2147483646", "W.2147483647"}, "W.2147483646", "W.2147483647.1"},
    };
    for (const auto& [siblings, pasted, expected] : cases) {
        father = NewFeatureOfType("ParameterSet");
        for (const char* sibling : siblings) {
            AddParameter(sibling);
            Add("Plain", sibling);
        }
        const ZEFIDruParm_var parameter = AddParameter(pasted);
        UpdatePastedObjectName(parameter, pasted);
        EXPECT_EQ(parameter->Name(), expected);

        // The renamed parameter must go first, or its new name, such as Width.1, could count as a
        // sibling and push the feature's number up.
        father->RemoveChild(parameter);
        const ZEFISpecObject_var feature = Add("Plain", pasted);
        UpdatePastedObjectName(feature, pasted);
        EXPECT_EQ(ZEFIAlias_var(feature)->GetAlias(), expected);
    }
}

TEST_F(CreationNamesTest, EachKindOfPastedObjectIsRenamedInItsOwnWay) {
    AddParameter("Width");
    // A dynamic parameter without a name stays unnamed; the numbered name goes to its internal
    // role instead.
    const ZEFIDruParm_var unnamed = AddParameter("");
    unnamed->SetUserAccess(ZEFIDruParm::UserAccessMode::Dynamic);
    UpdatePastedObjectName(unnamed, "Width");
    EXPECT_FALSE(unnamed->IsNamed());
    EXPECT_EQ(unnamed->InternalRole(), "Width.1");

    Add("SelfNamedFeature", "First");
    // Both rules answer "Rule" through their naming, so that is where the clash is found and
    // solved, while the feature name stays as it was.
    const ZEFISpecObject_var rule = Add("SelfNamedFeature", "Second");
    UpdatePastedObjectName(rule, "Rule");
    EXPECT_EQ(ZEFIDruNaming_var(rule)->GetName(), "Rule.1");
    EXPECT_EQ(rule->GetName(), "Second");
}

TEST_F(CreationNamesTest, ACreatedFeatureTakesTheFirstFreeNumber) {
    // The gap at 2 is filled; numbering after the highest, as for a paste, would give Optim.4.
    for (const char* name : {"Optim", "Optim.1", "Optim.3"}) Add("Plain", name);
    const ZEFISpecObject_var created = Add("Plain", "Optim");
    UpdateOptimCreationName(created);
    EXPECT_EQ(created->GetName(), "Optim.2");
}

TEST_F(CreationNamesTest, RenamingStopsWhenTheAliasDoesNotFollow) {
    Add("FixedAliasFeature", "Optim");
    const ZEFISpecObject_var created = Add("FixedAliasFeature", "Optim");
    UpdateOptimCreationName(created);
    EXPECT_EQ(created->GetName(), "Optim.1");
}

TEST_F(CreationNamesTest, NothingIsRenamedOnTheClipboard) {
    Add("Plain", "Optim");
    const ZEFISpecObject_var copy = Add("Plain", "Optim");
    // Must be set before the two calls, since the duplicate would otherwise become Optim.1.
    ZEFSpecSetClipSource(container, true);
    UpdateOptimCreationName(copy);
    UpdatePastedObjectName(copy, "Optim");
    EXPECT_EQ(copy->GetName(), "Optim");
}

}  // namespace
