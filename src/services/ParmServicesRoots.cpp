// ZEFDruParmServices: parameter roots, documents and creation.

#include "src/errors/InteractiveEnvironment.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/component/FunctionLookup.h>
#include <platform/documents/ZEFDocument.h>
#include <platform/documents/ZEFIDocId.h>
#include <platform/documents/ZEFIDocRoots.h>
#include <platform/documents/ZEFILinkableObject.h>
#include <platform/documents/ZEFInit.h>
#include <platform/events/ZEFNotification.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/knowledge/ZEFIDruKnowledgeCalvexLink.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIDruRelationFactory.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFILiteralsRoot.h>
#include <platform/knowledge/ZEFIParmPublisher.h>
#include <platform/structure/MORVAPartDocument.h>
#include <platform/structure/ZEFIPrdWorkMode.h>

namespace {

// The class adds no data of its own; it exists to give this notification a class distinct from its
// base.
class ZEFPartNumberModifNotification final : public ZEFNotification {
    ZEF_DECLARE_CLASS(ZEFPartNumberModifNotification)
};

ZEF_REGISTER(Implementation<ZEFPartNumberModifNotification, ZEFNotification>());

// Held once for the whole process and on at the start. EnableRelEvaluation stores the integer it
// is given, and IsRelEvaluationEnabled returns that same value.
int relationEvaluation = 1;

// A data document holds features on behalf of another, which has their parameter root.
bool IsDataDocument(const ZEFDocument* document) {
    // A null document answers false, so callers can pass the result of a look-up directly.
    return document && document->IsAKindOf("ZEFData");
}

ZEFBaseUnknown_var PartOrRootContainer(const ZEFDocument& document) {
    // In a part document the root is sought from the part container instead of the document's root
    // container.
    if (document.GetType() != "ZEFPart") return document.GetRootContainer();
    return ZEFInit_var(&document)->GetRootContainer("ZEFIPrtContainer");
}

// The root that the user has activated, unless a part is active.
ZEFILiteralsRoot_var ActivatedRoot(const ZEFITxoInteractiveEnvironment& environment) {
    if (environment.GetUIObject("ZEFIPrtPart")) return nullptr;
    ZEFILiteralsRoot_var root = environment.GetUIObject(ZEFILiteralsRoot::ClassName());
    // A root found in the environment counts as activated only if it also answers ZEFIUIActivate.
    return root && ZEFQuery(root.Get(), "ZEFIUIActivate") ? root : nullptr;
}

}  // namespace

// Searches from the nearest object outwards: the feature, its container, the document's main
// container, then the document. The first that can supply a root decides, even if the root it
// returns is null.
ZEFIParmPublisher_var ZEFDruParmServices::GetLocalLiteralsRoot(const ZEFISpecObject_var& feature,
                                                               const ZEFIContainer_var& container) {
    // The container argument matters only without a feature; otherwise the feature's own container
    // replaces it.
    const ZEFIContainer_var home = feature ? feature->GetFeatContainer() : container;
    if (!home) return nullptr;
    if (const ZEFILiteralsRoot_var source = feature) return source->GetRoot();
    if (const ZEFILiteralsRoot_var source = home) return source->GetRoot();

    const ZEFDocument* document = ZEFDocumentOf(home);
    // The search stops at a data document, whose own containers do not hold the root. Features
    // there can reach it only through the two steps above.
    if (!document || IsDataDocument(document)) return nullptr;
    if (const ZEFILiteralsRoot_var source = PartOrRootContainer(*document))
        return source->GetRoot();
    if (const ZEFILiteralsRoot_var source = document) return source->GetRoot();
    return nullptr;
}

ZEFIParmPublisher_var ZEFDruParmServices::GetLiteralsRoot(const ZEFBaseUnknown_var& object) {
    ZEFBaseUnknown_var target = object;
    // A link is replaced by the parameter it stands for, so the root found is that of the
    // parameter and not that of the link.
    if (ZEFAnswers<ZEFIDruKnowledgeCalvexLink>(object)) target = getParmFromSemanticLink(object);
    const ZEFIContainer_var container = ZEFDru_GetFeatContainer(target);
    // The container is a fallback for a target that is not a feature, and is offered only if it
    // can create relations.
    return GetLocalLiteralsRoot(
        target, ZEFAnswers<ZEFIDruRelationFactory>(container) ? container : nullptr);
}

ZEFIParmPublisher_var ZEFDruParmServices::GetLiteralsRootInUIContext(
    const ZEFISpecObject_var& feature, const ZEFIContainer_var& container) {
    const ZEFITxoInteractiveEnvironment_var environment = zef::FindInteractiveEnvironment();
    if (!environment) return nullptr;
    // An activated root outranks both the active object and the caller's arguments.
    if (const ZEFILiteralsRoot_var source = ActivatedRoot(*environment)) return source->GetRoot();

    ZEFISpecObject_var active = environment->GetUIObject(ZEFISpecObject::ClassName());
    // The caller's feature is used only when the environment has no active object, and the
    // container only when both are absent.
    if (!active) active = feature;
    const ZEFIContainer_var home = active ? active->GetFeatContainer() : container;
    if (const ZEFILiteralsRoot_var source = home) return source->GetRoot();
    // GetDocument leads from a data document to the document of its parameter root, so this step
    // works for features stored in either kind.
    if (const ZEFILiteralsRoot_var source = GetDocument(home)) return source->GetRoot();
    return nullptr;
}

ZEFDocument* ZEFDruParmServices::GetDocument(const ZEFILinkableObject_var& object) {
    const ZEFISpecObject_var feature = object;
    ZEFIContainer_var home = object;
    // The object may itself be a container; only otherwise is the feature's container taken.
    if (!home && feature) home = feature->GetFeatContainer();
    // An object stored in a data document is reported as belonging to the document of its
    // parameter root. GetLocalLiteralsRoot does not call back here, so the two cannot recurse.
    if (IsDataDocument(ZEFDocumentOf(home)))
        return ZEFDocumentOf(GetLocalLiteralsRoot(feature, home));
    return ZEFDocumentOf(object);
}

ZEFBaseUnknown_var ZEFDruParmServices::GetRootFeature(const ZEFDocument* document) {
    const ZEFIDocRoots_var source = document;
    if (!source) return nullptr;
    const ZEFListValZEFBaseUnknown_var roots = source->GiveDocRoots();
    // These lists count from 1, so the first root is roots[1].
    ZEFBaseUnknown_var first = roots.IsEmpty() ? nullptr : roots[1];

    const ZEFUnicodeString type = document->GetType();
    if (type == "ZEFPart") {
        const MORVAPartDocument_var partDocument = document;
        // Without a part, control falls through to the first document root.
        if (ZEFBaseUnknown_var part = partDocument ? partDocument->GetPart() : nullptr) return part;
    } else if (type == "ZEFDrawing" || type == "ZEFAnalysis") {
        // For drawings and analyses the parameter root is returned as found, even if null. The
        // first root is returned itself only when it is not a feature.
        if (const ZEFISpecObject_var feature = first) return GetLocalLiteralsRoot(feature);
    }
    return first;
}

ZEFISpecObject_var ZEFDruParmServices::GetRootFather(const ZEFISpecObject_var& feature) {
    if (!feature) return nullptr;
    // Inside a data document, climbing fathers would end within that document, so the parameter
    // root is given instead.
    if (IsDataDocument(ZEFDocumentOf(feature->GetFeatContainer())))
        return GetLocalLiteralsRoot(feature);
    // Starting from null means that a feature without a father has no root father; it is not its
    // own.
    ZEFISpecObject_var top;
    for (ZEFISpecObject_var father = feature->GetFather(); father; father = father->GetFather())
        top = father;
    return top;
}

// Returns the child of the ancestor on the way to the feature. With A under R and B under A,
// IsUnder(R, B) and IsUnder(R, A) both give A, while IsUnder(R, R) gives null.
ZEFISpecObject_var ZEFDruParmServices::IsUnder(const ZEFISpecObject_var& ancestor,
                                               const ZEFISpecObject_var& feature) {
    // Without this test a null ancestor would match the missing father of the topmost feature,
    // which would then be returned.
    if (!ancestor) return nullptr;
    ZEFISpecObject_var child = feature;
    while (child && child->GetFather() != ancestor) child = child->GetFather();
    return child;
}

ZEFUnicodeString ZEFDruParmServices::GetPathToDisplay(const ZEFIDocId* identifier) {
    const ZEFIDocEnvironment_var environment =
        identifier ? identifier->GetDocEnvironment() : nullptr;
    ZEFUnicodeString path;
    // A failed call returns an empty path and drops whatever it may have written.
    if (!environment || FAILED(environment->GetDisplayPath(identifier, path))) return {};
    return path;
}

// Switches the product at the feature's parameter root to edit mode. S_FALSE tells that the root
// is not a product and has no mode to change.
HRESULT ZEFDruParmServices::ChangeWorkMode(const ZEFISpecObject_var& feature) {
    const ZEFISpecObject_var root = GetLocalLiteralsRoot(feature);
    if (!root) return E_FAIL;
    const ZEFIPrdWorkMode_var product = root;
    if (!product) return S_FALSE;
    ZEFUnicodeString mode;
    // A product already in edit mode gives E_FAIL too, so SetWorkMode runs only for an actual
    // switch.
    if (FAILED(product->GetWorkMode(mode)) || mode == ZEFIPrdWorkMode::kEditMode) return E_FAIL;
    return product->SetWorkMode(ZEFIPrdWorkMode::kEditMode);
}

ZEFIDruParm_var ZEFDruParmServices::BasicParameterCreation(const ZEFUnicodeString& typeName,
                                                           const ZEFUnicodeString& name,
                                                           const ZEFUnicodeString& valueText,
                                                           const ZEFIParmPublisher_var& publisher) {
    // The publisher serves to find the container that creates the parameter; this method does not
    // add the parameter to the publisher.
    const ZEFISpecObject_var feature = publisher;
    const ZEFIDruParmFactory_var factory = feature ? feature->GetFeatContainer() : nullptr;
    if (!factory) return nullptr;

    if (typeName == ZEFParmDictionary::IntegerType->Name())
        return factory->CreateInteger(name, ZEFDruContext::AtoI(valueText));
    if (typeName == ZEFParmDictionary::StringType->Name())
        return factory->CreateString(name, valueText);

    double number = 0;
    // Text that is no number still creates a real parameter, with value 0.
    if (typeName == ZEFParmDictionary::RealType->Name())
        return factory->CreateReal(name, ZEFDruContext::AtoR(valueText, number) ? number : 0);

    const ZEFIDruMagnitude_var magnitude = ZEFParmDictionary::FindType(typeName);
    // Any other type must be a known magnitude, and here undecodable text creates nothing. For
    // example, "abc" gives 0 as a real but null as a magnitude.
    if (!magnitude || !magnitude->DecodeReal(valueText, number)) return nullptr;
    return factory->CreateFromReal(magnitude, name, number);
}

MORVAParameters_var ZEFDruParmServices::GetParametersCollection(
    const ZEFIParmPublisher_var& publisher, bool recursive) {
    if (!publisher) return nullptr;
    // The function is looked up by name on the first call with a publisher. The result is kept for
    // the life of the process, including a null one, so a failed look-up is not repeated.
    static const auto create = ZEFGetFunctionAddress<ZEFBaseUnknown*(ZEFBaseUnknown*, bool)>(
        "Gravlok", "ZEFDruCreateParametersCollection");
    if (!create) return nullptr;
    return ZEFBaseUnknown_var::Adopt(create(publisher.Get(), recursive));
}

ZEFDru::Boolean ZEFDruParmServices::Update(const ZEFISpecObject_var& feature) {
    // The answer is true whether or not there was a feature to update, so it says nothing about
    // success.
    if (feature) feature->Update();
    return true;
}

void ZEFDruParmServices::EnableRelEvaluation(int enabled) {
    relationEvaluation = enabled;
}

int ZEFDruParmServices::IsRelEvaluationEnabled() {
    return relationEvaluation;
}

bool ZEFDruParmServices::IsEvaluationForced() {
    return false;
}

void ZEFDruParmServices::ForceDictionaryInit() {
    ZEFDruValueServices::ForceDictionaryInit();
}

ZEFNotification* ZEFDruParmServices::GetPartNumberModifNotification() {
    // One notification is created on first use and shared by all callers. The static keeps
    // ownership, so the returned pointer must not be deleted.
    static const auto notification = ZEFMake<ZEFPartNumberModifNotification>();
    return notification.Get();
}
