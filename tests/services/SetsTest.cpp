/*
 * Tests how the sets for parameters, relations, optimizations, macros and rules are made on
 * demand, found again and filled. The GetCurrent functions look without creating, whereas
 * GetParameterSet and its kin create what is missing, so the tests call the former first to show
 * that nothing exists yet. With NeedCluster set, the sets of an assembly live in clusters instead
 * of under its root. The extensions registered here write what they hear into the shared trace,
 * which shows the notifications and their order.
 */
#include "tests/support/DocumentTest.h"
#include "tests/support/FakeStructure.h"

#include <pelmarix/services/ZEFDruParmServices.h>
#include <platform/component/FunctionLookup.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/features/StartUps.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruRelationFactory.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIRedrawEvent.h>
#include <platform/knowledge/ZEFITxoVBScript.h>
#include <platform/knowledge/ZEFIType.h>
#include <platform/knowledge/ZEFITypeDictionary.h>
#include <platform/resources/Environment.h>
#include <platform/structure/ZEFIDruCalvexObjectFinder.h>
#include <platform/structure/ZEFIQVNEOwnerFinder.h>
#include <platform/structure/ZEFIQVNEServices.h>

#include <string>

namespace {

using Services = ZEFDruParmServices;

// Has no methods: a feature that answers it is treated as an optimization when it is added to a
// relation set.
class ZEFIOptOptimization : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIOptOptimization, ZEFBaseUnknown)
};

// Features of the type named like the extension answer the interface.
#define MARK_FEATURES(Type, Interface)    \
    class Type##Mark : public Interface { \
        ZEF_DECLARE_CLASS(Type##Mark)     \
    };                                    \
    ZEF_REGISTER(CodeExtension<Type##Mark, Interface>(#Type))

// These types differ from plain features in nothing but the interface they answer, so any special
// treatment in a test comes from that interface.
MARK_FEATURES(SetsOptimization, ZEFIOptOptimization);
MARK_FEATURES(SetsScript, ZEFITxoVBScript);
MARK_FEATURES(SetsLocalSet, ZEFIDruLocalSet);
MARK_FEATURES(SetsRules, ZEFIRuleBase);
// Lets the fixture's root be recognized as an owner, which the search from the relation set relies
// on.
MARK_FEATURES(ParameterRoot, ZEFIQVNEOwner);

// Shared by the extensions below and not cleared by any test, so a comparison with the whole text
// needs a process in which nothing was traced before.
std::string trace;

class SetsFinder final : public ZEFIDruCalvexObjectFinder {
    ZEF_DECLARE_CLASS(SetsFinder)

public:
    HRESULT MarkModified(const ZEFBaseUnknown_var&, const ZEFBaseUnknown_var&, Change change,
                         const char* reason) override {
        // Records creations alone; other changes would otherwise mix into the expected text.
        if (change == Change::Creation) trace += reason;
        return S_OK;
    }
    HRESULT CheckSavable(const ZEFBaseUnknown_var&, ZEFUnicodeString&) override { return S_OK; }
};

class SetsNode final : public ZEFIRedrawEvent {
    ZEF_DECLARE_CLASS(SetsNode)

public:
    void Redraw() override { trace += "redraw "; }
    void RedrawChildren() override { trace += "children "; }
    void RedrawDeleted() override {}
    void RedrawDisplay() override {}
};

class SetsClusterObserver final : public ZEFIQVNEServices {
    ZEF_DECLARE_CLASS(SetsClusterObserver)

public:
    void OnClusterCreated(const ZEFIJurCluster_var& cluster) override {
        // Tells a missing cluster apart, so that a notification with an empty handle would show up
        // in the comparison.
        trace += cluster ? "cluster " : "none ";
    }
};

ZEF_REGISTER(CodeExtension<SetsFinder, ZEFIDruCalvexObjectFinder>("SetsManagedContainer"));
ZEF_REGISTER(CodeExtension<SetsNode, ZEFIRedrawEvent>("SetsDrawnType"));
ZEF_REGISTER(CodeExtension<SetsClusterObserver, ZEFIQVNEServices>("QVNEServices"));

// Takes sets and parameters alike, as their handles convert to the feature. The feature must not
// be null; a null result means that it has no father.
ZEFISpecObject_var FatherOf(const ZEFISpecObject_var& feature) {
    return feature->GetFather();
}

class SetsTest : public DocumentTest {};

TEST_F(SetsTest, EachIsMadeOnceAndFoundAgainAfterAReload) {
    EXPECT_FALSE(Services::GetCurrentParameterSet(root));
    EXPECT_FALSE(Services::GetCurrentOptimizationSet(root));
    EXPECT_FALSE(Services::GetCurrentRelationSet(root));
    EXPECT_FALSE(Services::GetParameterSet(nullptr));

    const ZEFIDruParameterSet_var parameters = Services::GetParameterSet(root);
    // Also brings the relation set into being, since an optimization set lives beneath one. That
    // is why a current relation set is found after the reload although none was asked for before.
    const ZEFIDruOptimizationSet_var optimizations = Services::GetOptimizationSet(root);
    EXPECT_EQ(Services::GetParameterSet(root), parameters);
    EXPECT_EQ(Services::GetOptimizationSet(root), optimizations);

    // The sets are looked up afresh from here on, as the handles above belong to the document
    // before the reload.
    Reload();
    const ZEFIDruRelationSet_var relations = Services::GetCurrentRelationSet(root);
    EXPECT_EQ(Services::GetRelationSet(root), relations);
    EXPECT_EQ(FatherOf(relations), root);
    EXPECT_EQ(FatherOf(Services::GetCurrentParameterSet(root)), root);
    EXPECT_EQ(FatherOf(Services::GetCurrentOptimizationSet(root)), relations);

    ZEFIQVNEOwner_var owner;
    EXPECT_EQ(ZEFIQVNEOwnerFinder_var(relations)->GetOwner(owner), S_OK);
    EXPECT_EQ(owner, root);
}

TEST_F(SetsTest, ExternalAndLocalParameterSetsAreNeverCurrent) {
    const ZEFISpecObject_var external =
        ZEFIDruRelationFactory_var(factory)->CreateParameterSet("ExternalParameterSet");
    root->Append(external);
    // Derives a type from that of the external set and marks it as local, giving root a second
    // parameter set that must be passed over.
    root->Append(ZEFSpecCreateStartUp(container, {"SetsLocalSet", external->GetStartUp()})
                     ->Instanciate("Local", container));
    EXPECT_FALSE(Services::GetCurrentParameterSet(root));
    // Two sets hang under root already, but neither qualifies, so a third is made and that one
    // becomes current.
    const ZEFIDruParameterSet_var own = Services::GetParameterSet(root);
    EXPECT_EQ(Services::GetCurrentParameterSet(root), own);
}

TEST_F(SetsTest, MembersGoToTheSetOfTheirKindAndCanBeTakenOut) {
    const ZEFIDruParm_var count = factory->CreateInteger("Count", 1);
    const ZEFISpecObject_var relation = NewFeature("Rule");
    const ZEFISpecObject_var optimization = NewFeatureOfType("SetsOptimization");
    // No place is named here, so the set is found from the parameter's own surroundings.
    Services::AddToCurrentParameterSet(count);
    Services::AddToCurrentRelationSet(relation);
    // Asks for the relation set, but the feature answers the optimization interface and is filed
    // in the optimization set instead.
    Services::AddToCurrentRelationSet(optimization, root);
    EXPECT_EQ(FatherOf(count), Services::GetParameterSet(root));
    EXPECT_EQ(FatherOf(relation), Services::GetRelationSet(root));
    EXPECT_EQ(FatherOf(optimization), Services::GetOptimizationSet(root));

    Services::RemoveFromParameterSet(count);
    EXPECT_FALSE(FatherOf(count));
    // Removing a parameter that has no father any more does no harm, and its value survives both
    // calls.
    Services::RemoveFromParameterSet(count);
    EXPECT_EQ(count->Value()->AsInteger(), 1);
}

TEST_F(SetsTest, OnlyScriptsGoToTheOneMacrosSet) {
    EXPECT_FALSE(Services::AddToCurrentMacrosSet(NewFeature("Rule"), root));
    // The refused feature must leave no trace: not even the relation set that would hold the
    // macros was made.
    EXPECT_FALSE(Services::GetCurrentRelationSet(root));

    // With no script to add, the call still makes the set and returns it, together with the
    // relation set above it.
    const ZEFIDruMacrosSet_var macros = Services::AddToCurrentMacrosSet(nullptr, root);
    const ZEFIDruRelationSet_var relations = Services::GetCurrentRelationSet(root);
    EXPECT_EQ(FatherOf(macros), relations);
    // The starting point may be the root, the relation set or the macros set itself; each must
    // lead to the same macros set and not nest a new one.
    const ZEFIParmPublisher_var publishers[] = {root, relations, macros};
    for (const ZEFIParmPublisher_var& publisher : publishers) {
        const ZEFISpecObject_var script = NewFeatureOfType("SetsScript");
        EXPECT_EQ(Services::AddToCurrentMacrosSet(script, publisher), macros);
        EXPECT_EQ(FatherOf(script), macros);
    }
}

TEST_F(SetsTest, TheRuleBaseIsMadeByItsTypeIfThereIsOne) {
    // The function below has no captures, so it reaches the test through a static variable. The
    // assignment is a separate statement because a static initializer runs once, whereas this one
    // follows the current test.
    static TestDocument* owner;
    owner = this;
    // The type TXORuleBase is not in the dictionary yet, so there is nothing to make a rule base
    // with.
    EXPECT_FALSE(Services::GetRuleBase(root));

    const ZEFITypeDictionary_var dictionary = ZEFGlobalFunctions::GetTypeDictionary();
    ZEFIType_var type;
    dictionary->CreateType(
        "TXORuleBase", "", nullptr, type, nullptr,
        [](const ZEFIInstance_var& father, const ZEFUnicodeString& name, ZEFIInstance_var& made) {
            made = owner->NewFeatureOfType("SetsRules", name);
            // The maker has to file the new feature itself; it puts it in the relation set of the
            // father it is given.
            Services::AddToCurrentRelationSet(made, father);
            return S_OK;
        });
    dictionary->AddType(type, "", false);

    const ZEFIRuleBase_var rules = Services::GetRuleBase(root);
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules, Find("RuleBase"));
    EXPECT_EQ(Services::GetRuleBase(root), rules);
}

TEST_F(SetsTest, DataManagementAndTheTreeHearOfANewParameterSet) {
    // The container's type is the one for which SetsFinder is registered, so a creation inside it
    // is reported to the trace.
    const ZEFIContainer_var managed = document->CreateContainer("SetsManagedContainer");
    Services::GetParameterSet(NewFeature("SetsDrawn")->Instanciate("Owner", managed));
    // The tree is redrawn first and data management is told last. Only the end of the trace is
    // compared, so that earlier entries do not matter.
    EXPECT_TRUE(trace.ends_with("redraw children Creation parameterset")) << trace;
}

class ClusterSetsTest : public DocumentTest {
protected:
    // The documents are built before this body runs, so the variable affects the calls made in the
    // tests and not the construction of the fixture.
    ClusterSetsTest() { ZEFSetEnv("NeedCluster", "1"); }

    TestDocument assembly{"ZEFProduct"};
    FakeClusters& session = FakeClusters::OfSession();
};

TEST_F(ClusterSetsTest, AreTheRootsOfNamedSetsOfOneNewCluster) {
    EXPECT_FALSE(Services::GetCurrentParameterSet(assembly.root));
    // Merely looking for a set must not open a cluster.
    EXPECT_TRUE(session.clusters.IsEmpty());

    const ZEFISpecObject_var parameters = Services::GetParameterSet(assembly.root);
    EXPECT_FALSE(Services::GetCurrentRuleBase(assembly.root));
    EXPECT_FALSE(Services::GetCurrentRelationSet(assembly.root));
    // The parameter set has already opened a cluster, and this set joins it: the trace below holds
    // a single creation.
    const ZEFISpecObject_var optimizations = Services::GetOptimizationSet(assembly.root);
    EXPECT_EQ(trace, "cluster ");
    ASSERT_EQ(session.clusters.Size(), 1);
    EXPECT_NE(session.clusters[1]->GetName(), "");
    // Two sets, for parameters and optimizations: unlike in a plain document, the optimization set
    // has brought no relation set with it. The list of clusters counts from 1.
    EXPECT_EQ(session.clusters[1]->GetSets().Size(), 2);

    // Inside a cluster each is a root of its own named set, so it has no father through which it
    // could be found.
    EXPECT_FALSE(parameters->GetFather());
    EXPECT_FALSE(optimizations->GetFather());
    EXPECT_EQ(Services::GetClusterSet(parameters)->GetName(), "Parametres");
    EXPECT_EQ(Services::GetClusterSet(optimizations)->GetName(), "Optimizations");
    EXPECT_EQ(Services::GetParameterSet(assembly.root), parameters);

    const ZEFIDruRelationFactory_var inCluster = parameters->GetFeatContainer();
    // Made directly in the container of the cluster, this second parameter set becomes the current
    // one in place of the first.
    const ZEFIDruParameterSet_var later = inCluster->CreateParameterSet("Later");
    EXPECT_EQ(Services::GetCurrentParameterSet(assembly.root), later);
}

TEST_F(ClusterSetsTest, ALinkIsExternalUnlessItStaysInItsCluster) {
    const ZEFISpecObject_var parameters = Services::GetParameterSet(assembly.root);
    const ZEFISpecObject_var relations = Services::GetRelationSet(assembly.root);
    // Without a current cluster the next set opens a new one, which gives two parameter sets of
    // one assembly in different clusters.
    session.GetPlug(assembly.root)->SetCurrentCluster(nullptr);
    const ZEFISpecObject_var elsewhere = Services::GetParameterSet(assembly.root);
    // E_FAIL means no and S_OK means yes. Sets of one cluster are not external to each other,
    // while another cluster or a plain document is external; starting from a feature outside any
    // cluster gives no as well.
    EXPECT_EQ(Services::IsAExternalLink(parameters, relations), E_FAIL);
    EXPECT_EQ(Services::IsAExternalLink(parameters, elsewhere), S_OK);
    EXPECT_EQ(Services::IsAExternalLink(parameters, root), S_OK);
    EXPECT_EQ(Services::IsAExternalLink(assembly.root, parameters), E_FAIL);
}

TEST_F(ClusterSetsTest, RedrawingASetRedrawsItsCluster) {
    using namespace zef::registration;
    // Supplies the function that finds the tree node of a cluster. The plus sign turns the lambda
    // into a plain function pointer. The node it returns traces its redraw, after the cluster
    // itself has been announced.
    Commit(Function(
               "Gravlok", "ZEFDruGetClusterNavigObject",
               +[](ZEFIJurCluster*) -> ZEFBaseUnknown* { return new SetsNode(); }),
           "");
    Services::GetParameterSet(assembly.root);
    EXPECT_EQ(trace, "cluster redraw ");
}

}  // namespace
