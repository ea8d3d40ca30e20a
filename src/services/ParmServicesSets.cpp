// ZEFDruParmServices: the sets under a parameter root. Where a product works with clusters, each
// kind of set is instead the root of a named set of the current cluster.

#include "src/parameters/DirectChildren.h"

#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/errors/Messages.h>
#include <pelmarix/parameters/ZEFWParmPublisher.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <platform/component/FunctionLookup.h>
#include <platform/component/ZEFObject.h>
#include <platform/diagnostics/ZEFError.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/features/ZEFFelSUHandler.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIDruKnowledgeCalvexLink.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruRelationFactory.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIInstanciation.h>
#include <platform/knowledge/ZEFIParmPublisher.h>
#include <platform/knowledge/ZEFIRedrawEvent.h>
#include <platform/knowledge/ZEFITxoVBScript.h>
#include <platform/knowledge/ZEFIType.h>
#include <platform/knowledge/ZEFITypeDictionary.h>
#include <platform/structure/ZEFIDruCalvexObjectFinder.h>
#include <platform/structure/ZEFIQVNEServices.h>
#include <platform/structure/ZEFKezClusterFactoryService.h>
#include <platform/structure/ZEFKezClusterPublicService.h>

namespace {

using Services = ZEFDruParmServices;

// Ties the two names by which a kind of set is found: the factory name inside a cluster, the
// interface name among the children of a root.
struct SetKind {
    const char* factoryName;  // Also the name of its set in a cluster.
    const char* interfaceName;
};

// The names are matched as text at run time, so their spelling must stay as it is or sets already
// stored in clusters will no longer be found.
constexpr SetKind kParameters = {"Parametres", "ZEFIDruParameterSet"};
constexpr SetKind kRelations = {"Relations", "ZEFIDruRelationSet"};
constexpr SetKind kOptimizations = {"Optimizations", "ZEFIDruOptimizationSet"};
constexpr SetKind kRuleBase = {"RuleBase", "ZEFIRuleBase"};

enum class IfMissing { AnswerNone, Create };

// What a look-up in the platform's clusters answers, or none when it throws.
template <class LookUp>
ZEFIJurSet_var NoneOnError(LookUp lookUp) {
    // Only errors of the platform's own class become an empty answer; other exceptions pass
    // through to the caller.
    try {
        return lookUp();
    } catch (const ZEFError::ThrowSmartPtr&) {
        return nullptr;
    }
}

// Creation is allowed outside a PDM context, and inside one only for kPDMContextCalvex. If the
// context cannot be determined, nothing may be created.
bool MayCreateClusterSets(const ZEFBaseUnknown_var& object) {
    bool inPDM = false;
    int kind = Services::kNoPDMContext;
    return SUCCEEDED(Services::GetPDMContext(object, inPDM, kind)) &&
           (!inPDM || kind == Services::kPDMContextCalvex);
}

ZEFIJurCluster_var CreateCurrentCluster(const ZEFIJurClusterPlug_var& plug) {
    const ZEFIJurCluster_var cluster = ZEFKezClusterFactoryService::CreateDefaultCluster(plug);
    if (cluster) {
        const ZEFUnicodeString name = ZEFGetNlsString("ZEFTXOQVNECreationCmd", "DefaultName");
        // If no default name is available, the cluster keeps the name it was created with.
        if (!name.IsNull()) cluster->SetName(name);
        // Making the new cluster current lets the next look-up find it instead of creating a
        // second one.
        plug->SetCurrentCluster(cluster);
    }
    // The service is told last, after the cluster has been named and made current.
    if (const ZEFIQVNEServices_var services = ZEFMake<ZEFObject>("QVNEServices"))
        services->OnClusterCreated(cluster);
    return cluster;
}

ZEFIJurSet_var SetOfCurrentCluster(const ZEFBaseUnknown_var& object, const ZEFUnicodeString& name,
                                   IfMissing ifMissing) {
    const bool create = ifMissing == IfMissing::Create;
    // Permission is checked before the search. With Create, a context that bars creation therefore
    // answers none without looking for an existing set.
    if (!Services::NeedCluster(object) || (create && !MayCreateClusterSets(object))) return nullptr;

    // The return type is spelled out because the branches return nullptr and different handle
    // types, from which none could be deduced.
    return NoneOnError([&]() -> ZEFIJurSet_var {
        const ZEFIJurClusterPlug_var plug = ZEFKezClusterPublicService::GetPlug(object);
        if (!plug) return nullptr;
        ZEFIJurCluster_var cluster = plug->GetCurrentCluster();
        // A missing cluster is created only on request, so a plain look-up leaves the document
        // unchanged.
        if (!cluster && create) cluster = CreateCurrentCluster(plug);
        if (!cluster) return nullptr;

        // The type follows from the name: "Relations" goes with "Relations_type". Both must match,
        // so a set that merely shares the name is not taken.
        const ZEFUnicodeString type = name + "_type";
        for (const ZEFIJurSet_var& set : cluster->GetSets())
            if (set->GetName() == name && set->GetType() == type) return set;
        const ZEFIJurSetFactory_var factory = cluster;
        return factory && create ? factory->CreateSet(name, type, "ZEFFeatCont") : nullptr;
    });
}

// The first set of a kind that `qualifies`, among the children of the root or of its relation set.
enum class Under { Root, RelationSet };

// Finds without creating. The root is taken by value because it may be replaced, first by the root
// of the user interface and then by the relation set.
template <class Predicate>
ZEFBaseUnknown_var FindCurrentSet(ZEFIParmPublisher_var root, const SetKind& kind, Under under,
                                  Predicate qualifies) {
    if (!root) root = Services::GetLiteralsRootInUIContext();
    if (!root) return nullptr;
    // In a cluster the name alone identifies the set, so neither the predicate nor the place to
    // search plays a part.
    if (Services::NeedCluster(root)) {
        const ZEFIJurSet_var set =
            SetOfCurrentCluster(root, kind.factoryName, IfMissing::AnswerNone);
        return Services::GetClusterSetRoot(set.Get(), kind.interfaceName);
    }
    // This calls FindCurrentSet again, but with Under::Root, so the recursion ends after one step.
    if (under == Under::RelationSet) root = Services::GetCurrentRelationSet(root);
    for (const ZEFISpecObject_var& child : zef::DirectChildren(root, kind.interfaceName))
        if (qualifies(child)) return child;
    return nullptr;
}

bool AnySet(const ZEFISpecObject_var&) {
    return true;
}

bool IsSharedSet(const ZEFISpecObject_var& set) {
    // Local sets are left out so that they are not taken for the set shared by the whole root.
    return !ZEFAnswers<ZEFIDruLocalSet>(set);
}

bool IsOrdinaryParameterSet(const ZEFISpecObject_var& set) {
    // The external parameter set answers the same interface. Excluding it keeps GetParameterSet
    // from returning it as the place for ordinary parameters.
    return IsSharedSet(set) && set->GetName() != ZEFDRU_SPEC_ExternalParameterSet;
}

void PublishNewSet(const ZEFBaseUnknown_var& set, const ZEFIParmPublisher_var& root) {
    Services::Update(set);
    // In a cluster the set must stay without a father, because GetClusterSetRoot recognises it by
    // exactly that. Elsewhere it becomes a child of the root, where FindCurrentSet looks for it.
    if (!Services::NeedCluster(root)) ZEFWParmPublisher::AddChild(root.Get(), set.Get());
    Services::RedrawNode(set, root);
}

void AddToSet(const ZEFBaseUnknown_var& set, const ZEFISpecObject_var& member) {
    // When no set could be found or created, the member is silently left where it is.
    if (!set) return;
    Services::Update(set);
    // Without a member the set is still updated and redrawn.
    if (member) ZEFWParmPublisher::AddChild(set.Get(), member.Get());
    ZEFRequestRedraw(set);
}

ZEFIParmPublisher_var PublisherOrRootOf(const ZEFIParmPublisher_var& publisher,
                                        const ZEFBaseUnknown_var& object) {
    // An explicit publisher wins; otherwise the object's own parameter root decides where it is
    // added.
    return publisher ? publisher : Services::GetLiteralsRoot(object);
}

void RedrawWithChildren(const ZEFIRedrawEvent_var& node) {
    if (!node) return;
    node->Redraw();
    node->RedrawChildren();
}

void RedrawClusterOf(const ZEFISpecObject_var& feature) {
    // A feature that belongs to no cluster set has no cluster to redraw.
    const ZEFIJurSet_var set = Services::GetClusterSet(feature);
    if (!set) return;
    // The function is looked up once and its address kept. If it is not available, the cluster is
    // simply not redrawn.
    static auto* const navigationObjectOf = ZEFGetFunctionAddress<ZEFBaseUnknown*(ZEFIJurCluster*)>(
        "Gravlok", "ZEFDruGetClusterNavigObject");
    if (const ZEFIJurCluster_var cluster = set->GetCluster(); cluster && navigationObjectOf)
        ZEFRequestRedraw(ZEFBaseUnknown_var::Adopt(navigationObjectOf(cluster.Get())));
}

ZEFISpecObject_var CreateMacrosSet(const ZEFIParmPublisher_var& owner,
                                   const ZEFIParmPublisher_var& relations) {
    if (!ZEFAnswers<ZEFISpecObject>(owner)) return nullptr;
    // The name of the relation set is used on purpose: in a cluster the macros set is then created
    // in the same container as the relations it is appended to.
    const ZEFIContainer_var container = Services::GetFactory(owner, kRelations.factoryName);
    ZEFISpecObject_var set;
    // The set is instantiated from the TxoMacrosSet model in Literals.feat, and stays null if
    // there is no container or the model yields nothing.
    if (container) ZEFFelSUHandler("TxoMacrosSet", "Literals.feat").Instanciate(set, container);
    if (set) relations->Append(set);
    return set;
}

// The owner may be the macros set itself, a relation set, or a root. For a root, GetRelationSet
// supplies the relation set and creates it if necessary.
ZEFIDruMacrosSet_var MacrosSetOf(const ZEFIParmPublisher_var& owner) {
    if (const ZEFIDruMacrosSet_var itself = owner) return itself;
    ZEFIDruRelationSet_var relationSet = owner;
    if (!relationSet) relationSet = Services::GetRelationSet(owner);
    if (!relationSet) return nullptr;

    const ZEFIParmPublisher_var relations = relationSet;
    ZEF_ASSERT_AS(relations, "!!relp");
    const auto existing = zef::DirectChildren<ZEFIDruMacrosSet>(relations);
    // Only the first macros set is used when there are several; the list counts from 1.
    const ZEFIDruMacrosSet_var set =
        existing.IsEmpty() ? CreateMacrosSet(owner, relations) : existing[1];
    ZEFRequestRedraw(relations);
    return set;
}

ZEFIInstanciation_var RuleBaseType() {
    const ZEFITypeDictionary_var dictionary = ZEFGlobalFunctions::GetTypeDictionary();
    if (!dictionary) return nullptr;
    ZEFIType_var type;
    // The package is loaded before the search, as the type is looked up by name in the dictionary
    // straight afterwards.
    dictionary->LoadPackage("Rudvin");
    return SUCCEEDED(dictionary->FindType("TXORuleBase", type)) ? type : nullptr;
}

}  // namespace

// Only looks for the set and may return null; GetParameterSet is the call that creates it. A null
// publisher means the root of the user interface.
ZEFIDruParameterSet_var ZEFDruParmServices::GetCurrentParameterSet(
    const ZEFIParmPublisher_var& publisher) {
    return FindCurrentSet(publisher, kParameters, Under::Root, IsOrdinaryParameterSet);
}

ZEFIDruRelationSet_var ZEFDruParmServices::GetCurrentRelationSet(
    const ZEFIParmPublisher_var& publisher) {
    return FindCurrentSet(publisher, kRelations, Under::Root, AnySet);
}

ZEFIDruOptimizationSet_var ZEFDruParmServices::GetCurrentOptimizationSet(
    const ZEFIParmPublisher_var& publisher) {
    // Optimization sets are children of the relation set, and local ones are skipped.
    return FindCurrentSet(publisher, kOptimizations, Under::RelationSet, IsSharedSet);
}

ZEFIRuleBase_var ZEFDruParmServices::GetCurrentRuleBase(const ZEFIParmPublisher_var& publisher) {
    // Rule bases too are sought under the relation set, but without any further condition.
    return FindCurrentSet(publisher, kRuleBase, Under::RelationSet, AnySet);
}

ZEFIDruParameterSet_var ZEFDruParmServices::GetParameterSet(const ZEFBaseUnknown_var& object) {
    const ZEFIParmPublisher_var root = object;
    // The object must itself be a publisher. Unlike GetCurrentParameterSet, there is no fallback
    // to the root of the user interface.
    if (!root) return nullptr;
    // Looking first makes repeated calls return the same set.
    if (const ZEFIDruParameterSet_var current = GetCurrentParameterSet(root)) return current;

    const ZEFIDruRelationFactory_var factory = GetFactory(object, kParameters.factoryName);
    const ZEFIDruParameterSet_var set = factory ? factory->CreateParameterSet({}) : nullptr;
    if (!set) return nullptr;
    // Publishing is what makes the new set findable by the next call; omitting it would produce a
    // new set each time.
    PublishNewSet(set, root);
    // The set is reported as a creation, once it is in its place.
    ZEFMarkModified(factory, set, "Creation parameterset", nullptr,
                    ZEFIDruCalvexObjectFinder::Change::Creation);
    return set;
}

ZEFIDruRelationSet_var ZEFDruParmServices::GetRelationSet(const ZEFBaseUnknown_var& object) {
    const ZEFIParmPublisher_var root = object;
    if (!root) return nullptr;
    if (const ZEFIDruRelationSet_var current = GetCurrentRelationSet(root)) return current;

    const ZEFIDruRelationFactory_var factory = GetFactory(object, kRelations.factoryName);
    const ZEFIDruRelationSet_var set = factory ? factory->CreateRelationSet({}) : nullptr;
    // Updating, attaching and redrawing follow the same path as for a parameter set.
    if (set) PublishNewSet(set, root);
    return set;
}

ZEFIDruOptimizationSet_var ZEFDruParmServices::GetOptimizationSet(
    const ZEFBaseUnknown_var& object) {
    const ZEFIParmPublisher_var root = object;
    if (!root) return nullptr;
    if (const ZEFIDruOptimizationSet_var current = GetCurrentOptimizationSet(root)) return current;

    const ZEFIDruRelationFactory_var factory = GetFactory(object, kOptimizations.factoryName);
    const ZEFIDruOptimizationSet_var set = factory ? factory->CreateOptimizationSet() : nullptr;
    if (!set) return nullptr;
    // In a cluster the set stands alone in its own container, so it is given no father and no
    // relation set is created for it.
    if (NeedCluster(root)) {
        Update(set);
        // Outside clusters the set goes under the relation set, created on demand, because
        // GetCurrentOptimizationSet searches there. PublishNewSet would attach it to the root
        // instead.
        RedrawNode(set, root);
    } else if (const ZEFIParmPublisher_var relations = GetRelationSet(root)) {
        Update(relations);
        ZEFWParmPublisher::AddChild(relations.Get(), set.Get());
        RedrawNode(set, root);
    }
    return set;
}

ZEFIRuleBase_var ZEFDruParmServices::GetRuleBase(const ZEFBaseUnknown_var& object) {
    ZEFIParmPublisher_var root = object;
    // Here, unlike in the other three creating methods, an object that is no publisher falls back
    // to the root of the user interface.
    if (!root) root = GetLiteralsRootInUIContext();
    if (!root) return nullptr;
    if (const ZEFIRuleBase_var current = GetCurrentRuleBase(root)) return current;

    const ZEFIInstanciation_var type = RuleBaseType();
    if (!type) return nullptr;
    ZEFIInstance_var ruleBase;
    // The result of the call is not examined: a failure shows in ruleBase staying null, which is
    // then what the caller receives.
    type->InstanciateObject(root, "RuleBase", ruleBase);
    // Outside clusters rule bases are sought under the relation set, so that node is redrawn too.
    // No node is named, since only the father matters here.
    if (!NeedCluster(root)) RedrawNode(nullptr, GetRelationSet(root));
    RedrawNode(ruleBase, root);
    return ruleBase;
}

void ZEFDruParmServices::AddToCurrentParameterSet(const ZEFBaseUnknown_var& object,
                                                  const ZEFIParmPublisher_var& publisher) {
    // The set is created when the root has none yet. The same holds for the relation and
    // optimization variants below.
    AddToSet(GetParameterSet(PublisherOrRootOf(publisher, object)), object);
}

void ZEFDruParmServices::AddToCurrentRelationSet(const ZEFBaseUnknown_var& object,
                                                 const ZEFIParmPublisher_var& publisher) {
    // Optimizations and constraint satisfactions have a set of their own, so callers may pass them
    // here and they are redirected.
    if (ZEFQuery(object.Get(), "ZEFIOptOptimization") ||
        ZEFQuery(object.Get(), "ZEFIOptCntSatisfaction"))
        AddToCurrentOptimizationSet(object, publisher);
    else
        AddToSet(GetRelationSet(PublisherOrRootOf(publisher, object)), object);
}

void ZEFDruParmServices::AddToCurrentOptimizationSet(const ZEFBaseUnknown_var& object,
                                                     const ZEFIParmPublisher_var& publisher) {
    AddToSet(GetOptimizationSet(PublisherOrRootOf(publisher, object)), object);
}

ZEFIDruMacrosSet_var ZEFDruParmServices::AddToCurrentMacrosSet(
    const ZEFBaseUnknown_var& object, const ZEFIParmPublisher_var& publisher) {
    // A null object is accepted and means that only the set is wanted, created if need be. An
    // object that is not a script is refused before anything is created.
    if (!publisher || (object && !ZEFAnswers<ZEFITxoVBScript>(object))) return nullptr;
    const ZEFIParmPublisher_var macros = MacrosSetOf(publisher);
    if (macros && object) {
        macros->Append(object);
        // The new macro is a child, so redrawing the set's node alone would not be enough.
        RedrawWithChildren(macros);
    }
    return macros;
}

void ZEFDruParmServices::RemoveFromParameterSet(const ZEFBaseUnknown_var& object, int) {
    if (!object) return;
    const ZEFISpecObject_var feature = object;
    ZEF_ASSERT_AS(feature, "!!iParameterToRemove");
    const ZEFIParmPublisher_var father = feature->GetFather();
    // The object is removed only if its father lists it as a direct child. The father need not be
    // a parameter set: any publisher that holds the object is handled.
    if (!zef::DirectChildren<ZEFISpecObject>(father).Contains(feature)) return;
    father->RemoveChild(feature);
    ZEFRequestRedraw(father);
}

// Gives the container in which a new feature belongs. The factory name matters only with clusters,
// where each kind of set has its own container.
ZEFIContainer_var ZEFDruParmServices::GetFactory(const ZEFBaseUnknown_var& object,
                                                 const ZEFUnicodeString& factoryName) {
    ZEFBaseUnknown_var owner = object ? object : GetLiteralsRootInUIContext();
    if (!owner) return nullptr;
    if (NeedCluster(object)) {
        // This look-up creates the named set, and if necessary the cluster, where that is allowed.
        // Asking for a factory can therefore change the document.
        const ZEFIJurContBasedSet_var set = GetClusterSet(owner, factoryName);
        return set ? set->GetContainer() : nullptr;
    }
    // The container wanted is that of the parameter behind the link, not the one that stores the
    // link.
    if (ZEFAnswers<ZEFIDruKnowledgeCalvexLink>(owner)) owner = getParmFromSemanticLink(owner);
    return ZEFDru_GetFeatContainer(owner);
}

ZEFIJurSet_var ZEFDruParmServices::GetClusterSet(const ZEFBaseUnknown_var& object) {
    ZEFIContainer_var container = object;
    // The object may be a container already; otherwise the container it is stored in identifies
    // the set.
    if (!container) container = ZEFDru_GetFeatContainer(object);
    return NoneOnError([&] { return ZEFKezClusterPublicService::GetSet(container); });
}

ZEFIJurSet_var ZEFDruParmServices::GetClusterSet(const ZEFBaseUnknown_var& object,
                                                 const ZEFUnicodeString& setName) {
    // Creates what is missing, whereas the overload without a name only reports the set that
    // already holds the object.
    return SetOfCurrentCluster(object, setName, IfMissing::Create);
}

ZEFBaseUnknown_var ZEFDruParmServices::GetClusterSetRoot(const ZEFIJurSet* set,
                                                         const ZEFUnicodeString& interfaceName) {
    // Only a set based on a container can be searched for a root; others give null.
    const ZEFIJurContBasedSet_var based = set;
    if (!based) return nullptr;
    ZEFBaseUnknown_var root;
    // The root is a member with the interface that has no father. The loop runs to the end, so of
    // several such members the last one listed is returned.
    for (const auto& member : ZEFKezBaseListMembers(based->GetContainer(), interfaceName.View()))
        if (const ZEFISpecObject_var feature = member; feature && !feature->GetFather())
            root = member;
    return root;
}

// S_OK means that the link leaves the cluster. E_FAIL covers both a link that stays inside and a
// case that cannot be decided, so callers cannot tell these two apart.
HRESULT ZEFDruParmServices::IsAExternalLink(const ZEFBaseUnknown_var& from,
                                            const ZEFBaseUnknown_var& to) {
    if (!from || !to || !NeedCluster(from)) return E_FAIL;
    const ZEFIJurSet_var fromSet = GetClusterSet(from);
    const ZEFIJurSet_var toSet = GetClusterSet(to);
    if (!fromSet) return E_FAIL;
    const ZEFIJurCluster_var cluster = fromSet->GetCluster();
    // Only a shared cluster makes the link internal. From cluster A to A gives E_FAIL; from A to
    // B, or from A to an object in no cluster set, gives S_OK.
    return cluster && toSet && cluster == toSet->GetCluster() ? E_FAIL : S_OK;
}

void ZEFDruParmServices::RedrawNode(const ZEFBaseUnknown_var& node,
                                    const ZEFBaseUnknown_var& father) {
    // The redraw runs from the outside in: the cluster that holds the node, then the father with
    // its children, then the node with its own.
    RedrawClusterOf(node);
    RedrawWithChildren(father);
    RedrawWithChildren(node);
}
