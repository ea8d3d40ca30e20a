// ZEFDruValueServices: services on parameters, types and other objects.

#include "src/parameters/TextValued.h"

#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/Messages.h>
#include <pelmarix/errors/ZEFDelayedMsgCmd.h>
#include <pelmarix/parameters/ZEFDruParmManipulator.h>
#include <pelmarix/types/ZEFDruAttributesTypeImpl.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/units/ZEFDruScaleManagement.h>
#include <pelmarix/units/ZEFDruUnit.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/knowledge/ZEFIAllowUserInfo.h>
#include <platform/knowledge/ZEFIDruFeature.h>
#include <platform/knowledge/ZEFIDruMKS.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIEnumere.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIList.h>
#include <platform/knowledge/ZEFIType.h>

namespace {

using FacetType = ZEFIDruMKS::FacetType;

// The answers of SetFacet.
constexpr int kAllCopied = 1;
constexpr int kNoFacets = -1;
constexpr int kNoUserInfo = -2;

// A step is a difference, so the offset of a unit such as the degree Celsius plays no part in it.
double StepInMKS(const ZEFIDruUnit_var& unit) {
    const ZEFHandle<ZEFDruUnit> engineUnit = unit;
    return engineUnit && engineUnit->Offset() != 0 ? engineUnit->Factor() : unit->ToMKS(1);
}

template <class List>
void CopyFacet(FacetType kind, const ZEFIDruMKS_var& source, const ZEFIDruMKS_var& target) {
    List items;
    if (SUCCEEDED(source->GetFacet(kind, items))) target->SetFacet(kind, items);
}

}  // namespace

double ZEFDruValueServices::GetDefaultStep(const ZEFBaseUnknown& object) {
    const ZEFIDruParm_var parameter = &object;
    if (!parameter) return 0;
    const ZEFIDruType_var type = parameter->Type();
    const ZEFIDruMagnitude_var magnitude = type;
    if (!magnitude) return 1;
    const ZEFIDruUnit_var unit = ZEFDruScaleManagement::CurrentUnit(magnitude, ZEFNormalScale);
    return MKSToModel(unit ? StepInMKS(unit) : 1, type);
}

ZEFIParmManipulator_var ZEFDruValueServices::CreateManipulator(const ZEFBaseUnknown* object) {
    const ZEFIDruParm_var parameter = object;
    if (!parameter) return ZEFMake<ZEFDruParmManipulator>();
    const auto manipulator = ZEFMake<ZEFDruParmManipulator>(parameter);
    if (!ZEFDruParmManipulator::IsStepPersistencyActivated())
        manipulator->SetStep(GetDefaultStep(*parameter));
    return manipulator;
}

int ZEFDruValueServices::SetFacet(const ZEFBaseUnknown_var& source,
                                  const ZEFBaseUnknown_var& target) {
    const ZEFIDruMKS_var from = source, to = target;
    if (!from || !to) return kNoFacets;
    CopyFacet<ZEFRawColldouble>(FacetType::Tolerance, from, to);
    CopyFacet<ZEFRawColldouble>(FacetType::Range, from, to);
    if (const ZEFIDruParm_var parameter = source; parameter && parameter->Type()) {
        if (zef::IsTextValued(parameter.Get()))
            CopyFacet<ZEFListValZEFUnicodeString>(FacetType::ListOfValues, from, to);
        else
            CopyFacet<ZEFRawColldouble>(FacetType::ListOfValues, from, to);
    }

    const ZEFIAllowUserInfo_var sourceInfo = source, targetInfo = target;
    if (!sourceInfo || !targetInfo) return kNoUserInfo;
    targetInfo->SetComment(sourceInfo->GetComment());
    return kAllCopied;
}

ZEFIType_var ZEFDruValueServices::MainTypeOfObject(const ZEFBaseUnknown_var& object) {
    if (!object) return ZEFDruContext::UndefinedType;
    if (const ZEFIDruFeature_var feature = object) return feature->GetType();
    if (const ZEFIInstance_var instance = object)
        if (ZEFIType_var type = instance->Type()) return type;
    return ZEFAnswers<ZEFIList>(object) ? ZEFParmDictionary::FindType("List") : nullptr;
}

ZEFIType_var ZEFDruValueServices::MainType(const ZEFBaseUnknown_var& object) {
    const ZEFIDruParm_var parameter = object;
    const ZEFIType_var type =
        parameter ? ZEFIType_var(parameter->Type()) : MainTypeOfObject(object);
    return type ? type : ZEFIType_var(ZEFParmDictionary::FeatureType);
}

ZEFDru::Boolean ZEFDruValueServices::IsSupporting(const ZEFIType_var& type,
                                                  const ZEFBaseUnknown_var& object,
                                                  int askInstance) {
    if (!type || !object) return false;
    const ZEFIInstance_var instance = askInstance ? object : nullptr;
    if (instance && instance->IsSupporting(type)) return true;
    const ZEFIType_var mainType = MainType(object);
    return mainType && mainType->IsaSortOf(type);
}

ZEFIEnumere_var ZEFDruValueServices::CreateEnumereType(
    const ZEFUnicodeString& name, const ZEFUnicodeString& userName,
    const ZEFListValZEFUnicodeString& values, const ZEFListValZEFUnicodeString& nlsValues) {
    if (values.IsEmpty() || (!nlsValues.IsEmpty() && nlsValues.Size() != values.Size()))
        return nullptr;
    ZEFDruDictionary& dictionary = ZEFDruDictionary::GetDictionary();
    if (dictionary.FindType(name)) return nullptr;
    const auto type = ZEFDruAttributesTypeImpl::CreateEnum(
        ZEFDruTypeDico::GetBasicType(DruEnumereKind), name, userName, values, nlsValues);
    dictionary.AddType(type);
    return type;
}

void ZEFDruValueServices::ForceDictionaryInit() {
    if (ZEFDruDictionary::GetDictionary().Container()) return;
    if (const ZEFIDruParmFactory_var factory = ZEFDruTypeDico::GetLiteralsContainer())
        factory->InitLiteralsContainer();
}

void ZEFDruValueServices::AddDelayedMessage(const ZEFIContainer_var&, const ZEFUnicodeString& from,
                                            const ZEFUnicodeString& message,
                                            const ZEFUnicodeString& summary,
                                            const ZEFUnicodeString& type, int inPopup,
                                            const ZEFUnicodeString& filterText,
                                            std::int64_t filterAddress, int notShown) {
    if (!_MessagesEnabled) return;
    const bool isLetter = type == "W" || type == "E" || type == "I";
    const ZEFUnicodeString shownType =
        isLetter ? ZEFGetNlsString("ZEFDruImportServices", type.CastToCharPtr()) : type;
    ZEFDruDictionary::GetDelayedMsgCmd()->AddMessage(message, from, summary, shownType, inPopup,
                                                     filterText, filterAddress, notShown);
}
