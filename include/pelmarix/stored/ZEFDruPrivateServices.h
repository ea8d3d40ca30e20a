// The keys of feature attributes, the redrawing of parameters, and enumerations defined elsewhere.
#pragma once

#include <pelmarix/Export.h>
#include <platform/component/ZEFHandle.h>
#include <platform/features/TCKind.h>
#include <platform/text/ZEFUnicodeString.h>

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

// Redraws an object after a parameter event of that ZEFDruNotifType.
extern "C" PELMARIX_EXPORT void ZEFDruRedraw(ZEFBaseUnknown* object, int type);

// A new object through which an enumeration defined elsewhere serves as a type of the language.
// An object that is no ZEFIEnumere is a broken invariant.
PELMARIX_EXPORT ZEFIEnumere_var ZEFDruGetQOPEnumereType(const ZEFBaseUnknown& enumeration);
