// ZEFDruPersistentParmFactory: the creators.

#include "src/stored/ZEFDruPersistentParmFactory.h"

#include "src/stored/SharedServices.h"

#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/stored/ZEFInstanciationContextImpl.h>
#include <pelmarix/types/BasicTypeNames.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <pelmarix/types/ZEFDruType.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <platform/component/Registration.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/documents/ZEFDocument.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/documents/ZEFILinkableObject.h>
#include <platform/features/FeatureNames.h>
#include <platform/features/ZEFFelSUHandler.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/features/ZEFSpecNewLitt.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruRelationExp.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIInstanciation.h>
#include <platform/knowledge/ZEFIParmTolerance.h>
#include <platform/resources/SettingsSheets.h>
#include <platform/resources/ZEFIWuxToleranceSheetSettingAtt.h>

ZEF_REGISTER(DataExtension<ZEFDruPersistentParmFactory, ZEFIDruParmFactory>("ZEFFeatCont"));

namespace {

using ToleranceSheet = ZEFIWuxToleranceSheetSettingAtt;

// Opened on first need, and again after any container has gone.
constinit ZEFHandle<ToleranceSheet> toleranceSheet;

// What a stored parameter is made from.
struct Blueprint {
    ZEFISpecObject_var startUp;
    ZEFUnicodeString magnitude = {};  // Only with the startup that all magnitudes share.
};

Blueprint FindBlueprint(const ZEFUnicodeString& typeName) {
    if (const ZEFBaseUnknown* startUp = ZEFDruTypeDico::FindSU(typeName, /*load=*/true))
        return {startUp};
    const ZEFIDruType* type = ZEFDruTypeDico::FindType(typeName);
    if (!ZEFDruTypeDico::IsAStandardType(type) || !type->IsaKindOf(DruMagnitudeStr)) return {};
    return {ZEFDruTypeDico::FindSU(DruMagnitudeStr, /*load=*/true), type->Name()};
}

// A type that is not the registry's own is a startup itself.
Blueprint FindBlueprint(const ZEFIDruType_var& type) {
    return ZEFSysDynamicCast<ZEFDruType>(type.Get()) ? FindBlueprint(type->Name())
                                                     : Blueprint{type};
}

void GiveDefaultTolerances(const ZEFIDruParm_var& parameter) {
    if (!toleranceSheet) toleranceSheet = ZEFOpenSettingsSheet<ToleranceSheet>();
    if (!toleranceSheet || toleranceSheet->GetActivation() != ToleranceSheet::kActive) return;
    const ZEFIParmTolerance_var tolerance = parameter;
    if (!tolerance) return;

    const ZEFUnicodeString typeName = parameter->Type()->Name();
    if (typeName != "LENGTH" && typeName != "ANGLE") return;
    const auto defaults = typeName == "LENGTH" ? toleranceSheet->GetLengthTolerances()
                                               : toleranceSheet->GetAngleTolerances();
    // The sheet's first value becomes the maximum, and its second the minimum.
    tolerance->SetMinimumTolerance(defaults.second);
    tolerance->SetMaximumTolerance(defaults.first);
}

}  // namespace

ZEFDruPersistentParmFactory::~ZEFDruPersistentParmFactory() {
    toleranceSheet.Reset();
}

ZEFIContainer_var ZEFDruPersistentParmFactory::GetContainer() const {
    return this;
}

ZEFIDruParm_var ZEFDruPersistentParmFactory::CreateParameter(const ZEFUnicodeString& typeName,
                                                             const ZEFIDruType_var& type,
                                                             const ZEFUnicodeString& name,
                                                             const ZEFIDruInst_var& value) {
    ZEF_ASSERT_AS(!type || typeName.IsNull(), "iType.IsNull()");
    const Blueprint blueprint = type ? FindBlueprint(type) : FindBlueprint(typeName);
    if (!blueprint.startUp) return nullptr;

    const ZEFISpecObject_var feature = blueprint.startUp->Instanciate(name, GetContainer());
    const ZEFIDruParm_var parameter = feature;
    if (!parameter) {
        if (const LifeCycleObject_var stray = feature) stray->remove();
        return nullptr;
    }
    if (!blueprint.magnitude.IsNull()) {
        ZEFDruSetTypeAsProperty(feature.Get(), blueprint.magnitude);
        if (name.IsNull()) ZEFFelSetNLSNamingInfos(feature, {}, blueprint.magnitude);
    }
    if (value) parameter->Valuate(value);
    GiveDefaultTolerances(parameter);
    feature->Update();
    return parameter;
}

ZEFIDruParm_var ZEFDruPersistentParmFactory::CreateOfType(const ZEFIDruType_var& type,
                                                          const ZEFUnicodeString& name) {
    if (!type) return nullptr;
    if (const ZEFIInstanciation_var instanciation = type) {
        if (const ZEFIInstance_var document = ZEFDruParmServices::GetDocument(this)) {
            const ZEFInstanciationContextImpl context;
            ZEFIInstance_var instance;
            instanciation->InstanciateObject(document, name, instance, &context);
            return instance;
        }
    }
    // Integers and magnitudes are reals too, so they come first.
    if (type->IsaKindOf(ZEFParmDictionary::IntegerType)) return CreateInteger(name, 0);
    if (type->IsaKindOf(ZEFParmDictionary::StringType)) return CreateString(name, {});
    if (type->IsaKindOf(ZEFDruContext::DimensionType)) return CreateFromReal(type, name, 0);
    if (type->IsaKindOf(ZEFParmDictionary::RealType)) return CreateReal(name, 0);
    if (type->IsaKindOf(ZEFDruContext::ListType)) return CreateList(name);
    if (type->IsaKindOf(ZEFDruContext::EnumType)) return CreateFromInteger(type, name, 1);
    return nullptr;
}

ZEFIEnumere_var ZEFDruPersistentParmFactory::CreateEnumereType(const ZEFUnicodeString&,
                                                               const ZEFListValZEFUnicodeString&) {
    ZEF_FATAL("0");
}

ZEFIDruParm_var ZEFDruPersistentParmFactory::CopyParameter(const ZEFIDruParm_var& source,
                                                           ZEFDru::Boolean withRelation) {
    if (!source) return nullptr;
    const ZEFIDruParm_var copy = CopyWithoutRelation(source);
    if (copy && withRelation) CopyFormula(source, copy);
    return copy;
}

ZEFIDruParm_var ZEFDruPersistentParmFactory::CopyWithoutRelation(const ZEFIDruParm_var& source) {
    const bool isAttribute = ZEFSysDynamicCast<ZEFSpecNewLitt>(source.Get());
    if (isAttribute || !ZEFAnswers<ZEFISpecObject>(source)) {
        const ZEFIDruParm_var copy = CreateOfType(source->Type(), {});
        if (copy) copy->Valuate(source->Value());
        return copy;
    }
    const ZEFIDruParm_var copy = InstanciateForCopy(source, {}, GetContainer());
    if (copy) copy->SetRelation(nullptr, ZEFDru::False);
    return copy;
}

void ZEFDruPersistentParmFactory::CopyFormula(const ZEFIDruParm_var& source,
                                              const ZEFIDruParm_var& copy) {
    const ZEFIDruRelationExp_var formula = source->Relation();
    if (!formula || formula->Type() != ZEFDruContext::RelationExpFctType) return;
    const ZEFListValZEFBaseUnknown_var outputs = formula->OutParameters();
    if (outputs.IsEmpty()) return;

    const ZEFIDruRelation_var copiedFormula = CopyRelation(formula);
    const ZEFIDruParm_var output = outputs[1];
    if (!copiedFormula || !output) return;
    copiedFormula->ReplaceParameter(output, copy);
    copiedFormula->Evaluate();
}

ZEFIDruParm_var ZEFDruPersistentParmFactory::CreateRelativeParameter(
    const ZEFUnicodeString& relativePath) {
    const ZEFFelSUHandler relativeParameterSU(ZEFDRU_SPEC_RelativeParameter, "Literals.feat");
    ZEFISpecObject_var relativeParameter;
    ZEF_ASSERT(SUCCEEDED(relativeParameterSU.Instanciate(relativeParameter, GetContainer())));
    ZEFISpecAttrAccess_var(relativeParameter)->SetString(ZEFDRU_SPECKEY_RelativePath, relativePath);
    return relativeParameter;
}

ZEFISpecObject_var ZEFDruPersistentParmFactory::CreateDeletedFeature(const ZEFIDruType_var& type,
                                                                     const ZEFUnicodeString& name) {
    ZEF_ASSERT_AS(type, "t != NULL_var");
    const ZEFISpecObject_var feature =
        ZEFDruContext::DeletedFeatureStartUp->Instanciate(name, GetContainer());
    ZEFISpecAttrAccess_var(feature)->SetString(ZEFDRU_SPECKEY_DeletedFeatureType, type->Name());
    return feature;
}
