// What the stored parameters, the instances and the factory of a container share: the keys of
// feature attributes, the magnitude recorded on a feature, and the relations around a parameter.
#pragma once

#include <pelmarix/Export.h>
#include <platform/collections/Lists.h>
#include <platform/features/TCKind.h>

ZEF_DECLARE_HANDLE(ZEFIDruRelation);
ZEF_DECLARE_HANDLE(ZEFIEnumere);
ZEF_DECLARE_HANDLE(ZEFISpecAttrKey);

// What ZEFDruGetKey can demand of an attribute besides its existence. They combine.
enum ZEFDruKeyFlags : unsigned {
    kDruAnyKey = 0,
    kDruLocalKey = 1,   // The feature acknowledges the key as one of its own.
    kDruValuedKey = 2,  // The attribute holds a value.
};

// Null when the object has no such attribute, or one that fails a demand.
PELMARIX_EXPORT ZEFISpecAttrKey_var ZEFDruGetKey(const ZEFBaseUnknown* object,
                                                 const ZEFUnicodeString& name,
                                                 unsigned flags = kDruAnyKey);

// The same, but a missing attribute is added when `add` says so. Only a list has an element kind.
PELMARIX_EXPORT ZEFISpecAttrKey_var ZEFDruGetOrAddKey(const ZEFBaseUnknown* object,
                                                      const ZEFUnicodeString& name, TCKind kind,
                                                      TCKind elementKind, bool add);

// The magnitude of a feature made from the startup "Magnitude"; empty when none is recorded.
PELMARIX_EXPORT ZEFUnicodeString ZEFDruGetTypeAsProperty(const ZEFBaseUnknown* object);

// A name that is not exactly that of a known magnitude is a broken invariant.
PELMARIX_EXPORT void ZEFDruSetTypeAsProperty(const ZEFBaseUnknown* object,
                                             const ZEFUnicodeString& typeName);

// Whether the object is a feature of a container that the clipboard copies from.
PELMARIX_EXPORT bool ZEFDruIsClipSource(const ZEFBaseUnknown* object);

// Appends the relations that use a parameter through an object standing for it, such as a proxy.
// The mode is that of ZEFIDruParm::ImpactedRelations. E_FAIL for a null parameter.
PELMARIX_EXPORT HRESULT FindPointingRelations(const ZEFBaseUnknown* parameter, int mode,
                                              ZEFListValZEFBaseUnknown_var& relations);

// A proxy counts as its target, on either side.
PELMARIX_EXPORT bool ZEFDruRelationUsesParameter(const ZEFIDruRelation_var& relation,
                                                 const ZEFBaseUnknown_var& parameter, int mode);

// Redraws an object after a parameter event of that ZEFDruNotifType.
extern "C" PELMARIX_EXPORT void ZEFDruRedraw(ZEFBaseUnknown* object, int type);

// A new object through which an enumeration defined elsewhere serves as a type of the language.
// An object that is no ZEFIEnumere is a broken invariant.
PELMARIX_EXPORT ZEFIEnumere_var ZEFDruGetQOPEnumereType(const ZEFBaseUnknown& enumeration);
