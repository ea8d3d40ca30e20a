// ZEFDruParmServices: how data management keeps an object's document, and what follows from it.

#include <pelmarix/errors/Messages.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <platform/documents/ZEFDocument.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/documents/ZEFIDocId.h>
#include <platform/documents/ZEFILinkableObject.h>
#include <platform/documents/ZEFIObjectToContainer.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/knowledge/ZEFIParmPublisher.h>
#include <platform/resources/Environment.h>
#include <platform/structure/MORVAProduct.h>
#include <platform/structure/ZEFIDruCalvexObjectFinder.h>
#include <platform/structure/ZEFIPDMNomadNaming.h>
#include <platform/structure/ZEFIPrdPLMPersistency.h>

namespace {

using Services = ZEFDruParmServices;

constexpr const char* kCalvexEnvironment = "CALVEX5";
constexpr const char* kFileEnvironment = "File";

// One value for the whole process, not one per document. It stays 0 or 1 because the setter
// ignores other numbers.
int streamContext = 0;

// A null object is of no kind, so callers can pass an environment or a root without testing it
// first.
bool IsOfKind(const ZEFBaseUnknown_var& object, std::string_view kind) {
    return object && object.Identity()->IsAKindOf(kind);
}

bool IsInEnvironment(const ZEFDocument& document, std::string_view kind) {
    return IsOfKind(document.GetDocEnvironment(), kind);
}

// A missing interface and a failed call both count as not kept.
bool IsKeptByDataManagement(const ZEFIPrdPLMPersistency_var& persistency) {
    bool kept = false;
    return persistency && SUCCEEDED(persistency->IsKeptByDataManagement(kept)) && kept;
}

int KindFromPersistency(const ZEFDocument& document) {
    using System = ZEFIPrdPLMPersistency::System;
    const ZEFIPrdPLMPersistency_var persistency = &document;
    System system = System::Other;
    if (!persistency || FAILED(persistency->GetSystem(system))) return Services::kNoPDMContext;
    if (system == System::Qdn) return Services::kPDMContextQdn;
    if (system != System::Calvex) return Services::kNoPDMContext;

    const ZEFIPDMNomadNaming_var naming = ZEFDocEnvManager::GetEnvironment(kCalvexEnvironment);
    // A Calvex document is of the Nomad kind only if the naming environment exists and knows the
    // document. Otherwise it stays plain Calvex.
    return naming && naming->FindObject(document) ? Services::kPDMContextNomad
                                                  : Services::kPDMContextCalvex;
}

int ContextKind(const ZEFDocument& document) {
    // What the document's own persistency says comes first. The environment variable below matters
    // only when that gives no context.
    if (const int kind = KindFromPersistency(document); kind != Services::kNoPDMContext)
        return kind;
    // Read once per process, so a later change of the variable has no effect. It applies to
    // documents in the file environment alone.
    static const int kindOfFiles = ZEFVutGetIntEnvValue("DRU_QDN_VERSION", Services::kNoPDMContext);
    return IsInEnvironment(document, kFileEnvironment) ? kindOfFiles : Services::kNoPDMContext;
}

// The bit by which a command says that it works in that kind of context.
int AvailabilityBit(int kind) {
    // Each kind has its own bit, so a command can combine them: 0x110 stands for Qdn and Calvex,
    // but not for Nomad.
    switch (kind) {
        case Services::kPDMContextQdn:
            return 0x10;
        case Services::kPDMContextCalvex:
            return 0x100;
        case Services::kPDMContextNomad:
            return 0x1000;
        default:
            return 0x1;
    }
}

}  // namespace

HRESULT ZEFDruParmServices::GetPDMContext(const ZEFBaseUnknown_var& object, bool& inPDM,
                                          int& kind) {
    // Both results are set before the first return. NeedCluster relies on this, as it does not
    // check the answer.
    inPDM = false;
    kind = kNoPDMContext;
    ZEFILinkableObject_var linkable = object;
    // An object of this kind that is not linkable itself is judged by its father's document.
    if (!linkable && IsOfKind(object, "ZEFSpecNewLitt")) linkable = ZEFDru_GetFather(object);
    if (!linkable) return E_FAIL;

    const ZEFDocument* const document = GetDocument(linkable);
    // An object without a document is a success: it is outside data management and has no context.
    if (!document) return S_OK;

    static const bool productsOnly = ZEFGetEnv("DRU_QDNPRODUCT_EXPLOSED").has_value();
    // With the variable set, only the document's exact class counts, and its persistency is not
    // asked. The kind below is worked out separately, so it can name a context even when inPDM is
    // false.
    inPDM = productsOnly ? std::string_view(document->IsA()) == "ZEFProduct"
                         : IsKeptByDataManagement(document);
    kind = ContextKind(*document);
    return S_OK;
}

ZEFDru::Boolean ZEFDruParmServices::NeedCluster(const ZEFBaseUnknown_var& object) {
    // Products and mechanical parts are their own root. For anything else the root is looked up in
    // the user interface's context.
    ZEFBaseUnknown_var root = object;
    if (!IsOfKind(object, "ASMPRODUCT") && !IsOfKind(object, "MechanicalPart"))
        root = GetLiteralsRootInUIContext(object);
    if (!ZEFAnswers<MORVAProduct>(root)) return false;

    bool inPDM = false;
    int kind = kNoPDMContext;
    GetPDMContext(root, inPDM, kind);
    if (kind == kPDMContextCalvex || kind == kPDMContextNomad) return inPDM;
    // Reached for Qdn, which never needs a cluster, and for no context, where the environment
    // variable decides. It is read at each call, unlike the static ones in this class.
    return kind == kNoPDMContext && ZEFGetEnv("NeedCluster").has_value();
}

bool ZEFDruParmServices::GetHeaderAvailability(int flags) {
    bool inPDM = false;
    int kind = kNoPDMContext;
    if (FAILED(GetPDMContext(GetLiteralsRootInUIContext(), inPDM, kind))) return false;
    // Outside data management the flags do not matter. Inside, the bit must be there: flags 0x1001
    // in a Calvex context give 0x1001 & 0x100 = 0, so the command is unavailable.
    return !inPDM || (flags & AvailabilityBit(kind)) != 0;
}

HRESULT ZEFDruParmServices::IsPDMSafeSavable(const ZEFBaseUnknown_var& object,
                                             ZEFUnicodeString& message) {
    static const bool refuseAll = ZEFGetEnv("DRU_PDM_TOUT_CASSE").has_value();
    if (refuseAll) {
        message = ZEFGetNlsString("ZEFKnowledgeCalvexErrors", "ImpossibleSave");
        return E_FAIL;
    }
    // An object that is in no container, or whose container has no finder, counts as savable, and
    // the message is left as it was.
    const ZEFIObjectToContainer_var member = object;
    if (!member) return S_OK;
    const ZEFIDruCalvexObjectFinder_var finder = member->GetContainer();
    return finder ? finder->CheckSavable(object, message) : S_OK;
}

bool ZEFDruParmServices::IsCalvexQTRReplay() {
    static const bool replay = ZEFGetEnv("ZEF_VBN_CALVEX_QTR").has_value();
    return replay;
}

int ZEFDruParmServices::GetQDNStreamUnstreamContext() {
    return streamContext;
}

void ZEFDruParmServices::SetQDNStreamUnstreamContext(int context) {
    if (context == 0 || context == 1) streamContext = context;
}

int ZEFVbnIsEnvironmentPDM(ZEFBaseUnknown* object) {
    const ZEFDocument* const document = ZEFDocumentOf(object);
    if (!document) return 0;
    // Documents in the file environment count as managed only during a replay.
    return IsInEnvironment(*document, "QDN1") || IsInEnvironment(*document, kCalvexEnvironment) ||
           (Services::IsCalvexQTRReplay() && IsInEnvironment(*document, kFileEnvironment));
}
