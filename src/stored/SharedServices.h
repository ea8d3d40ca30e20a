// What the two families of stored parameters, their factory and the services share.
#pragma once

#include <platform/collections/Lists.h>
#include <platform/knowledge/ZEFIDruMKS.h>
#include <platform/knowledge/ZEFIParmEvents.h>

class ZEFDruParmAttribut;
class ZEFDruParmFeatureSimple;
ZEF_DECLARE_HANDLE(ZEFIDruRelation);
ZEF_DECLARE_HANDLE(ZEFIParmValuator);

// The magnitude of a feature made from the startup "Magnitude"; empty when none is recorded.
ZEFUnicodeString ZEFDruGetTypeAsProperty(const ZEFBaseUnknown* object);

// A name that is not exactly that of a known magnitude is a broken invariant.
void ZEFDruSetTypeAsProperty(const ZEFBaseUnknown* object, const ZEFUnicodeString& typeName);

// Whether the object is a feature of a container that the clipboard copies from.
bool ZEFDruIsClipSource(const ZEFBaseUnknown* object);

// Appends the relations that use a parameter through an object standing for it, such as a proxy.
// The mode is that of ZEFIDruParm::ImpactedRelations. E_FAIL for a null parameter.
HRESULT FindPointingRelations(const ZEFBaseUnknown* parameter, int mode,
                              ZEFListValZEFBaseUnknown_var& relations);

// A proxy counts as its target, on either side.
bool ZEFDruRelationUsesParameter(const ZEFIDruRelation_var& relation,
                                 const ZEFBaseUnknown_var& parameter, int mode);

// Enters a change of relation in the current transaction, if there is one. Exactly one of the two
// parameters is given.
void RecordRelationChange(ZEFDruParmFeatureSimple* featureParameter,
                          ZEFDruParmAttribut* attributeParameter,
                          const ZEFIParmValuator_var& before, const ZEFIParmValuator_var& after);

// Sends the change of value and, when it is effective, has the parameter redrawn and tells its
// owner. `feature` is the one that has an attribute parameter, else null.
void SendParmChangeValue(const ZEFBaseUnknown& parameter, ZEFIParmEvents::SendBehavior behavior,
                         bool effective, const ZEFBaseUnknown_var& feature = nullptr);

namespace zef {

// An integer that stands for a Boolean is an index into "false", "true".
inline constexpr int kFalseIndex = 1;

// ZEFDruSetTypeAsProperty for a name that this process need not know.
void WriteTypeProperty(const ZEFBaseUnknown* feature, const ZEFUnicodeString& typeName);

// False for a relation in the clipboard, and for an action that is no pattern, since that runs
// only when it is called.
bool CanBeImpacted(const ZEFBaseUnknown_var& relation);

// Whether deleted parameters that are features refuse to work.
bool IsDeletedParameterUsePrevented();

// Gives a parameter the step facets that its first manipulator starts from.
void WriteDefaultSteps(const ZEFIDruMKS_var& facets);

// The list behind the pointer that the untyped SetFacet is given.
template <class List>
List ListOrEmpty(const void* list) {
    return list ? *static_cast<const List*>(list) : List();
}

// A name as it is stored.
inline ZEFUnicodeString WithoutBackQuotes(const ZEFUnicodeString& name) {
    return name.ReplaceAll("`", "");
}

}  // namespace zef
