#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/parameters/ZEFStdVisitor.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/types/ZEFDruVolatileType.h>
#include <pelmarix/values/ZEFDruUsrFactory.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/documents/ZEFSession.h>
#include <platform/knowledge/MORVARelation.h>
#include <platform/knowledge/ZEFIDruFeature.h>
#include <platform/knowledge/ZEFIDruFunctionFactory.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIDruRelationExp.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/knowledge/ZEFIParmPublisher.h>
#include <platform/knowledge/ZEFITxoInteractiveEnvironment.h>

#define ZEF_DEFINE_TYPE(handle, ...) constinit ZEFIDruType_var ZEFParmDictionary::handle;
ZEF_PARM_TYPE_HANDLES(ZEF_DEFINE_TYPE)

namespace {

constinit ZEFIDruParmFactory_var volatileFactory;
bool setUpForDocuments = false;

ZEFIDruFunctionFactory_var FunctionFactory() {
    return ZEFParmDictionary::GetVolatileFactory();
}

template <class Interface>
void Collect(const ZEFIParmPublisher_var& publisher, bool recursive,
             ZEFListValZEFBaseUnknown_var& found) {
    ZEFStdVisitor visitor(Interface::ClassId(), &found);
    publisher->VisitChildren(ZEFIVisitor_var(&visitor).Get(), recursive);
}

bool IsShown(const ZEFIDruParm_var& parameter) {
    if (parameter->UserAccess() == ZEFIDruParm::UserAccessMode::Internal) return false;
    return parameter->Visibility() || ZEFAnswers<ZEFIDruRelationExp>(parameter->Relation());
}

}  // namespace

ZEFIDruParmFactory_var ZEFParmDictionary::GetVolatileFactory() {
    if (!volatileFactory) {
        // Kept before the language starts, because the start-up asks for it.
        volatileFactory = ZEFMake<ZEFDruUsrFactory>();
        if (!volatileFactory) ZEF_RAISE(AssertFailed);
        ZEFDruDictionary::GetDictionary().InitStaticForLanguage();
    }
    return volatileFactory;
}

void ZEFParmDictionary::Clear() {
    volatileFactory.Reset();
}

bool ZEFParmDictionary::IsRelationFeatureFactoryInitialized() {
    if (!setUpForDocuments && ZEFDruDev())
        ZEFPrintDiagnostic("ZEFDruRelationFeatureFactory not initialized, access denied\n");
    return setUpForDocuments;
}

void ZEFParmDictionary::SetRelationFeatureFactoryInitialized(bool initialized) {
    setUpForDocuments = initialized;
}

void ZEFParmDictionary::AddType(const ZEFIDruType_var& type) {
    ZEFDruDictionary::GetDictionary().AddType(type);
}

void ZEFParmDictionary::RemoveType(const ZEFIDruType_var& type) {
    ZEFDruDictionary::GetDictionary().RemoveType(type);
}

const ZEFListValZEFBaseUnknown_var* ZEFParmDictionary::Magnitudes() {
    return ZEFDruDictionary::GetDictionary().Magnitudes();
}

ZEFIDruType_var ZEFParmDictionary::FindType(const ZEFUnicodeString& name) {
    return ZEFDruDictionary::GetDictionary().FindType(name);
}

ZEFIDruMagnitude_var ZEFParmDictionary::FindMagnitude(const ZEFUnicodeString& name) {
    return ZEFDruTypeDico::FindType(name);
}

ZEFIDruUnit_var ZEFParmDictionary::FindUnit(const ZEFUnicodeString& name) {
    return ZEFDruTypeDico::FindUnit(name);
}

ZEFIDruType_var ZEFParmDictionary::CreateType(const ZEFUnicodeString& name,
                                              const ZEFIDruType_var& superType,
                                              const ZEFUnicodeString& userName) {
    return ZEFDruVolatileType::Create(name, superType, userName);
}

ZEFIDruArg_var ZEFParmDictionary::CreateArg(const ZEFUnicodeString& name,
                                            const ZEFUnicodeString& typeName,
                                            ZEFIDruArg::Mode mode) {
    return CreateArg(name, FindType(typeName), mode);
}

ZEFIDruArg_var ZEFParmDictionary::CreateArg(const ZEFUnicodeString& name,
                                            const ZEFIDruType_var& type, ZEFIDruArg::Mode mode) {
    if (!type) return nullptr;
    const ZEFIDruFunctionFactory_var functions = FunctionFactory();
    return functions ? functions->CreateArg(name, type, mode) : nullptr;
}

ZEFIDruSignature_var ZEFParmDictionary::CreateFunction(const ZEFUnicodeString& name,
                                                       const ZEFUnicodeString& typeName,
                                                       ZEFDruEvaluator evaluator,
                                                       ZEFDruChecker checker,
                                                       ZEFIDruSignature::Mode mode) {
    return CreateFunction(name, CreateType(typeName, nullptr, {}), evaluator, checker, mode);
}

ZEFIDruSignature_var ZEFParmDictionary::CreateFunction(const ZEFUnicodeString& name,
                                                       const ZEFIDruType_var& type,
                                                       ZEFDruEvaluator evaluator,
                                                       ZEFDruChecker checker,
                                                       ZEFIDruSignature::Mode mode) {
    const ZEFIDruFunctionFactory_var functions = FunctionFactory();
    return functions ? functions->CreateFunction(name, type, evaluator, checker, mode) : nullptr;
}

ZEFIDruSignature_var ZEFParmDictionary::CreateEvent(const ZEFUnicodeString& name) {
    const ZEFIDruFunctionFactory_var functions = FunctionFactory();
    return functions ? functions->CreateEvent(name) : nullptr;
}

ZEFDru::Boolean ZEFParmDictionary::LoadLibrary(const char* name) {
    return IsRelationFeatureFactoryInitialized() &&
           ZEFDruDictionary::GetDictionary().LoadLibrary(name);
}

ZEFIDruParm_var ZEFParmDictionary::FindParm(const ZEFIParmPublisher_var& publisher,
                                            const ZEFUnicodeString& name,
                                            ZEFDru::Boolean recursive) {
    if (!IsRelationFeatureFactoryInitialized()) return nullptr;
    ZEFListValZEFBaseUnknown_var parameters;
    VisibleParms(publisher, parameters, recursive);
    const ZEFUnicodeString wanted = ZEFDruValueServices::SuppressBackQuote(name);
    for (const ZEFIDruParm_var parameter : parameters)
        if (ZEFDruValueServices::SuppressBackQuote(parameter->RelativeName(publisher)) == wanted)
            return parameter;
    return nullptr;
}

void ZEFParmDictionary::VisibleParms(const ZEFIParmPublisher_var& publisher,
                                     ZEFListValZEFBaseUnknown_var& parameters,
                                     ZEFDru::Boolean recursive, bool withFeatures) {
    const ZEFITxoInteractiveEnvironment_var environment = ZEFSession::GetPtrSession();
    if (!environment) return;
    environment->GetActiveObject();  // Lets the environment bring its context up to date.
    if (!IsRelationFeatureFactoryInitialized() || !publisher) return;

    ZEFListValZEFBaseUnknown_var candidates;
    Collect<ZEFIDruParm>(publisher, recursive, candidates);
    if (withFeatures) Collect<ZEFIDruFeature>(publisher, recursive, candidates);
    candidates.RemoveDuplicates();

    for (const ZEFBaseUnknown_var& candidate : candidates) {
        ZEFIDruParm_var parameter = candidate;
        if (!parameter) parameter = GetVolatileFactory()->CreateObjectParm(candidate);
        if (parameter && IsShown(parameter)) parameters.Append(parameter);
    }
}

void ZEFParmDictionary::VisibleRelations(const ZEFIParmPublisher_var& publisher,
                                         ZEFListValZEFBaseUnknown_var& relations,
                                         ZEFDru::Boolean allLevels) {
    if (!IsRelationFeatureFactoryInitialized()) return;
    ZEFListValZEFISpecObject_var children;
    if (allLevels)
        publisher->GetAllChildren(MORVARelation::ClassName(), children);
    else
        publisher->GetDirectChildren(MORVARelation::ClassName(), children);
    children.RemoveDuplicates();

    for (const ZEFBaseUnknown_var& child : children) {
        const ZEFIDruRelation_var relation = child;
        if (child && (!relation || relation->IsVisible())) relations.Append(child);
    }
}

ZEFDru::Boolean ZEFDruStandardCheckMagnitude(ZEFListValZEFBaseUnknown_var* arguments,
                                             ZEFIDruParm_var result,
                                             const ZEFDruEvalContext* context) {
    const ZEFIDruFunctionFactory_var functions = FunctionFactory();
    const ZEFDruChecker check = functions ? functions->GetStandardMagnitudeChecker() : nullptr;
    return check && check(arguments, std::move(result), context);
}
