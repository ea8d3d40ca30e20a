/*
 * Collects a document's objects once and sends that same list through a read pass, an edit that
 * changes them, an edit that removes them, two undos, a redo and a second read pass, then saves,
 * closes and reopens the document. Read and Change ask an object which interfaces it answers and
 * pass parameters and instances on to narrower helpers. Within an ATTEMPT an exception skips the
 * remaining calls of that statement only, so the calls that share one are those that may be lost
 * together. What the calls return is mostly dropped; the one thing verified is that a successful
 * save can be opened.
 */
#include "fuzz/Exercise.h"

#include "fuzz/Fuzzer.h"
#include "fuzz/Samples.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/instances/ZEFDruParameterInstance.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <pelmarix/stored/ZEFDruValuateParameter.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/diagnostics/ZEFError.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/documents/ZEFInit.h>
#include <platform/features/ZEFIAlias.h>
#include <platform/features/ZEFIProxyObject.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/knowledge/ZEFIAllowUserInfo.h>
#include <platform/knowledge/ZEFIAttributesDescription.h>
#include <platform/knowledge/ZEFIDruMKS.h>
#include <platform/knowledge/ZEFIDruMKSUnit.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/knowledge/ZEFIDynamicAttributes.h>
#include <platform/knowledge/ZEFIEnumere.h>
#include <platform/knowledge/ZEFIEnumereType.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIObjectRightsManager.h>
#include <platform/knowledge/ZEFIParmAsStored.h>
#include <platform/knowledge/ZEFIParmManipulator.h>
#include <platform/knowledge/ZEFIParmTolerance.h>
#include <platform/knowledge/ZEFIParmValuator.h>
#include <platform/knowledge/ZEFIRelativeParameter.h>
#include <platform/knowledge/ZEFISpecUpdate.h>
#include <platform/knowledge/ZEFIValue.h>
#include <platform/structure/ZEFITechnoLinkableParameters.h>
#include <platform/text/ZEFTime.h>

// Runs statements that an exception of the engine's may cut short.
#define ATTEMPT(...) ZEFCatchErrors([&] { return __VA_ARGS__, S_OK; })

namespace fuzz {
namespace {

using FacetType = ZEFIDruMKS::FacetType;
using Services = ZEFDruParmServices;

// The document, its containers and their members, each feature followed by its attributes.
ZEFListValZEFBaseUnknown_var ObjectsOf(const ZEFParameterDocument& document) {
    const auto containers = ZEFInit_var(document.Document())->GetRootObjects();
    ZEFListValZEFBaseUnknown_var objects = containers;
    objects.Append(ZEFBaseUnknown_var(document.Document()));
    for (const ZEFIContainer_var container : containers)
        for (const auto& member : ZEFKezBaseListMembers(container, ZEFBaseUnknown::ClassName())) {
            objects.Append(member);
            // Declared anew for each member, so that the keys of one are not looked up on the
            // next.
            ZEFListValZEFISpecAttrKey_var keys;
            const ZEFISpecAttrAccess_var access = member;
            // A member without attribute access leaves the keys empty, and the loop below then
            // adds nothing.
            if (access) access->ListAttrKeys(keys);
            // Only attributes that can be viewed as parameters join the list; for the others the
            // view is null.
            for (const ZEFISpecAttrKey_var& key : keys)
                if (const auto view = access->GetView(key, ZEFIDruParm::ClassId()))
                    objects.Append(view);
        }
    return objects;
}

// Null is accepted, so callers can hand over whatever Type() gives.
void ReadType(const ZEFIDruType_var& type) {
    if (!type) return;
    ATTEMPT(type->Name(), type->UserName(), type->MKS(), type->GetValueType());
    ZEFListValZEFUnicodeString values;
    if (const ZEFIEnumereType_var enumeration = type) ATTEMPT(enumeration->GetValues(values));
}

// The conversions are tried whatever the value holds, so some may raise. They are split over two
// statements: if AsInteger raises, AsBoolean is skipped, but AsReal and the rest still run.
void ReadValue(const ZEFIDruInst_var& value) {
    if (!value) return;
    ATTEMPT(value->Show(), value->AsString(), value->AsInteger(), value->AsBoolean());
    ATTEMPT(value->AsReal(), value->AsStored(), value->AsObject(), value->Compare(value));
}

// Each kind of facet is asked for both as numbers and as texts. If the first form raises, the
// second is skipped for that kind, and the loop goes on with the next kind.
void ReadFacets(const ZEFIDruMKS& facets) {
    ZEFRawColldouble numbers;
    ZEFListValZEFUnicodeString texts;
    ATTEMPT(facets.GetMKS());
    for (const FacetType kind : {FacetType::Tolerance, FacetType::Range, FacetType::ListOfValues})
        ATTEMPT(facets.GetFacet(kind, numbers), facets.GetFacet(kind, texts));
}

void ReadParameter(const ZEFIDruParm_var& parameter, const ZEFIParmPublisher_var& root) {
    // The start object has to be set first, so that the reads below run on a relative parameter
    // that has a place to start from.
    if (const ZEFIRelativeParameter_var relative = parameter) relative->SetStartObject(root);
    ATTEMPT(parameter->Name(), parameter->Pathname(root), parameter->RelativeName(root));
    ATTEMPT(parameter->Role(root), parameter->InternalRole(), parameter->Family());
    ATTEMPT(parameter->IsSet(), parameter->IsReadOnly(), parameter->IsLocal());
    ATTEMPT(parameter->Relation(), parameter->ImpactedRelations());
    ATTEMPT(parameter->Show(), parameter->Content(), parameter->ShowIso());
    ATTEMPT(parameter->ShowReal(ZEFParmDictionary::FindUnit("INCH")));
    ATTEMPT(ZEFDruValueServices::GetUnitSymbolOfParm(parameter));
    // The parameter is compared with itself, with every bit of the options set.
    ATTEMPT(ZEFDruValueServices::CompareParametersValues(parameter, parameter, ~0U));
    // ReadType and ReadValue catch what their own calls raise, so this ATTEMPT is there for Type()
    // and Value(). If Type() raises, the value is not read here.
    ATTEMPT(ReadType(parameter->Type()), ReadValue(parameter->Value()));
    ATTEMPT(ZEFDruParameterInstance::createParameterInstance(parameter)->GetValue("Value"));
    ATTEMPT(Services::CanHideParameter(parameter), ZEFDru_GetFather(parameter));
    ATTEMPT(Services::IsUnitConsistentWithParm(parameter, ZEFParmDictionary::FindUnit("INCH")));
    if (const ZEFIDruMKS_var facets = parameter) ReadFacets(*facets);
    if (const ZEFIValue_var value = parameter) ATTEMPT(value->AsString(), value->AsDate());
    if (ZEFListValZEFUnicodeString texts; const ZEFIEnumere_var enumeration = parameter)
        ATTEMPT(enumeration->GetEnumValues(&texts), enumeration->LocateValue("dark"));
    if (const ZEFISpecUpdate_var attribute = parameter) ATTEMPT(attribute->Update(nullptr));
    if (const ZEFIParmTolerance_var tolerance = parameter)
        ATTEMPT(tolerance->Exist(), tolerance->GetMinimumTolerance(),
                tolerance->GetMaximumTolerance());
}

// ListSupportedTypes comes last in its statement: if Type or GetOwner raises, the types stay empty
// and the loop over them does nothing.
void ReadInstance(const ZEFIInstance_var& instance) {
    ZEFListValZEFIType_var types;
    ATTEMPT(instance->Type(), instance->GetOwner(), instance->ListSupportedTypes(types));
    ZEFListValZEFAttributeInfos attributes;
    if (const ZEFIAttributesDescription_var own = instance) ATTEMPT(own->List(&attributes, true));
    // Each type is converted to the interface that describes attributes, which gives null for a
    // type that lacks it; hence the test.
    for (const ZEFIAttributesDescription_var description : types)
        if (description) ATTEMPT(description->List(&attributes, true));
    // One ATTEMPT for each attribute, so that a value that cannot be read or shown does not hide
    // the ones after it.
    for (const ZEFAttributeInfos& attribute : attributes)
        ATTEMPT(instance->GetValue(attribute.Name())->Show());
    ATTEMPT(instance->IsSupporting(ZEFParmDictionary::FeatureType));
}

// The tests do not exclude each other: an object that is both a parameter and an instance goes
// through both helpers.
void Read(const ZEFBaseUnknown_var& object, const ZEFIParmPublisher_var& root) {
    if (const ZEFIDruParm_var parameter = object) ReadParameter(parameter, root);
    if (const ZEFIInstance_var instance = object) ReadInstance(instance);
    if (const ZEFIAlias_var alias = object) ATTEMPT(alias->GetAlias());
    if (const ZEFIAllowUserInfo_var info = object)
        ATTEMPT(info->GetComment(), info->GetURLs(), info->GetURL("site"),
                info->GetNameOfURL("here"));
    // The read pass is not limited to getters. Features are also updated here, and proxies
    // synchronized below.
    if (const ZEFISpecObject_var feature = object)
        ATTEMPT(feature->GetDisplayName(), Services::GetLinkStatus(feature), feature->Update());
    if (const ZEFIProxyObject_var proxy = object)
        ATTEMPT(proxy->IsSynchronized(), proxy->Synchronize());
    ZEFListValZEFBaseUnknown_var found;
    ATTEMPT(ZEFDruListParameters(object.Get(), kDruComponentParameters | kDruAttributeParameters,
                                 found));
    ATTEMPT(ZEFDru_GetAllChildren1(object, ZEFIDruParm::ClassName(), found));
    ATTEMPT(ZEFDruValueServices::MainType(object), Services::GetLiteralsRoot(object));
    // Filled only for a publisher. For other objects it stays empty, and the loop over link names
    // further down has nothing to do.
    ZEFListValZEFISpecObject_var children;
    if (const ZEFIParmPublisher_var publisher = object)
        ATTEMPT(publisher->GetAllChildren(ZEFIDruParm::ClassName(), children));
    if (const ZEFITechnoLinkableParameters_var links = object) {
        ZEFUnicodeString path;
        for (const ZEFISpecObject_var& child : children)
            ATTEMPT(links->GetPathName(child.Get(), &path));
    }
}

// Copies, facets and proxies are made before the parameter's value, type and name are touched. The
// statements then build on one another, so moving one alters the state that the later ones meet.
void ChangeParameter(const ZEFIDruParm_var& parameter, const ZEFParameterDocument& document) {
    ATTEMPT(document.Factory()->CopyParameter(parameter, true));
    // Finds the parameter that Exercise publishes at the start of the same edit.
    ATTEMPT(ZEFDruValueServices::SetFacet(parameter, document.Find("New")));
    ATTEMPT(ZEFParmDictionary::GetVolatileFactory()->CopyParameter(parameter, false));
    ATTEMPT(NewProxy(parameter, document)->Show());
    ATTEMPT(parameter->CreateManipulator()->SetStep(2));
    ATTEMPT(parameter->SetManipulator(document.Factory()->CreateParmManipulator()));
    // Texts, numbers and a boolean are offered whatever the type of the parameter, so refusals are
    // expected. A raise on the first text also skips the second.
    ATTEMPT(parameter->Valuate("12mm"), parameter->Valuate("dark"));
    ATTEMPT(parameter->Valuate(2.5), parameter->Valuate(2), parameter->Valuate(false));
    ATTEMPT(ZEFDruValuateParameter(parameter.Get(), &*parameter->Value(), kDruCheckOnly));
    if (const ZEFIParmAsStored_var stored = parameter) ATTEMPT(stored->ValuateStored(12));
    // The parameter is given its own value and then loses it, so the change of type below is tried
    // on an unset parameter if both calls went through.
    ATTEMPT(parameter->Valuate(parameter->Value()), parameter->Unset());
    ATTEMPT(ZEFDruTranstypeParameter(parameter.Get(), ZEFParmDictionary::AngleType.Get()));
    ATTEMPT(ZEFDruSetValuator(parameter.Get(), nullptr), parameter->SetInternalRole("Role"));
    // Every parameter in the list is given this same name, so duplicates among siblings are tried
    // too.
    ATTEMPT(parameter->Rename("Renamed"), parameter->SetHidden(true));
    if (const ZEFIParmTolerance_var tolerance = parameter)
        ATTEMPT(tolerance->SetMaximumTolerance(1), tolerance->Suppress());
}

void Change(const ZEFBaseUnknown_var& object, const ZEFParameterDocument& document) {
    if (const ZEFIDruParm_var parameter = object) ChangeParameter(parameter, document);
    if (const ZEFIAllowUserInfo_var info = object)
        ATTEMPT(info->SetComment("new"), info->SetURL("there", "other", 0), info->RemoveURL(1),
                info->RemoveURLByName("site"));
    // Remove takes away what Rename has just called Other, so these two must stay in this order.
    // Added is left in place for the later passes.
    if (const ZEFIDynamicAttributes_var attributes = object)
        ATTEMPT(attributes->Add("Added", ZEFParmDictionary::LengthType, nullptr),
                attributes->Rename("Extra", "Other"), attributes->Remove("Other"));
    if (const ZEFIObjectRightsManager_var rights = object)
        ATTEMPT(rights->SetRight(rights->kFullAccess, {}, "key"));
}

}  // namespace

void Exercise(const ZEFParameterDocument& document) {
    // Gathered before the first edit, so the copies and the parameter that the edits create are
    // not visited. The handles are kept to the end, and the last pass reads through them again.
    const ZEFListValZEFBaseUnknown_var objects = ObjectsOf(document);
    const auto readAll = [&] {
        for (const ZEFBaseUnknown_var& object : objects) Read(object, document.Root());
    };

    readAll();
    ATTEMPT(document.Find("Width"));
    document.Edit([&] {
        // Published before the loop, because ChangeParameter looks it up by name.
        ATTEMPT(document.Publish(document.Factory()->CreateLength("New", 1)));
        for (const ZEFBaseUnknown_var& object : objects) Change(object, document);
    });
    // Removal gets an edit of its own, so that it can be undone apart from the changes. A
    // container stands before its members in the list, so a member may be asked to go after its
    // container; each removal therefore has its own ATTEMPT.
    document.Edit([&] {
        for (const LifeCycleObject_var object : objects)
            if (object) ATTEMPT(object->remove());
    });
    // With one undo step for each edit, the first call brings back the removed objects, the second
    // takes back the changes, and Redo applies the changes again. The last pass then reads changed
    // objects that are not removed.
    document.Undo();
    document.Undo();
    document.Redo();
    readAll();

    const ZEFUnicodeString path = Scratch().Path("exercised");
    const HRESULT saved = document.SaveAs(path);
    // Closed before the path is opened again, so that the check does not run beside the document
    // it came from.
    document.Close();
    // A save that fails is accepted, and Open is then not called at all. After a save that
    // succeeded, a file that does not open is fatal, and the reason Open gave is reported.
    if (ZEFUnicodeString reason; SUCCEEDED(saved) && !ZEFParameterDocument::Open(path, &reason))
        ZEFFatalError(reason.View(), __FILE__, __LINE__);
}

}  // namespace fuzz
