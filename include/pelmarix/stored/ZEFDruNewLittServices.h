// Reaches the parameters that live on features, and what attributes refer to, whichever way a
// parameter is kept: in memory, as a feature, as an attribute (a "new literal") or as a proxy.
// Positions count from 1 in a list attribute; 0 is the value of any other, or the end of a list.
#pragma once

#include <pelmarix/Export.h>
#include <platform/collections/Lists.h>

#include <memory>

class ZEFCallbackManager;
class ZEFDruParmAttribut;
class ZEFParmNotification;
ZEF_DECLARE_HANDLE(ZEFIContainer);
ZEF_DECLARE_HANDLE(ZEFIDruParm);
ZEF_DECLARE_HANDLE(ZEFIDruType);
ZEF_DECLARE_HANDLE(ZEFISpecAttrAccess);
ZEF_DECLARE_HANDLE(ZEFISpecAttribute);
ZEF_DECLARE_HANDLE(ZEFISpecAttrKey);
ZEF_DECLARE_HANDLE(ZEFISpecObject);
ZEF_DECLARE_HANDLE(ZEFIVisitor);

// What ZEFDruListParameters lists. They combine.
enum ZEFDruListMode : int {
    kDruComponentParameters = 1,  // Parameter features that the attributes own.
    kDruAttributeParameters = 2,  // Attributes that are parameters themselves.
};

// The parameter of an attribute whose type is chosen at run time; the first call fixes the type.
// The codes are those of ZEFDruParmAttribut::GetTypedParm.
PELMARIX_EXPORT HRESULT ZEFDruGetTypedParm(ZEFBaseUnknown* object,
                                           const ZEFUnicodeString& attribute,
                                           const ZEFIDruType* type, ZEFIDruParm_var& parameter);
PELMARIX_EXPORT HRESULT ZEFDruGetTypedParm(ZEFBaseUnknown* object, const ZEFISpecAttrKey* key,
                                           const ZEFIDruType* type, ZEFIDruParm_var& parameter);

// Gives such a parameter another type, which unsets it. E_INVALIDARG for any other parameter.
PELMARIX_EXPORT HRESULT ZEFDruTranstypeParameter(ZEFIDruParm* parameter, const ZEFIDruType* type);

// Makes a relation valuate a parameter; a null relation frees it. E_INVALIDARG for objects of the
// wrong kind, E_FAIL when the parameter refuses, as it does a relation of another document.
PELMARIX_EXPORT HRESULT ZEFDruSetValuator(ZEFBaseUnknown* parameter, ZEFBaseUnknown* relation);

// Replaces the list by the parameters of a feature's attributes, in their order. E_INVALIDARG for
// a mode that is no ZEFDruListMode, E_FAIL for an object without attributes.
PELMARIX_EXPORT HRESULT ZEFDruListParameters(ZEFBaseUnknown* object, int mode,
                                             ZEFListValZEFBaseUnknown_var& parameters);

// The parameter that an attribute holds or else, when `migrate` allows it, that of the plain
// attribute in which older documents keep the value. The caller owns a reference on it. S_FALSE
// when there is neither.
PELMARIX_EXPORT HRESULT ZEFDruMigr_GetParm(const ZEFISpecAttrAccess* access,
                                           const ZEFISpecAttrKey* key,
                                           const ZEFISpecAttrKey* oldKey, bool migrate,
                                           bool& migrated, ZEFIDruParm** parameter);

// The parameter of an attribute. Without `create`, one that declares no type gets no new view.
PELMARIX_EXPORT ZEFIDruParm_var ZEFDru_GetParm(const ZEFISpecAttrAccess_var& access,
                                               const ZEFISpecAttrKey_var& key, bool create);
PELMARIX_EXPORT ZEFIDruParm_var ZEFDru_GetParm(const ZEFISpecAttrAccess_var& access,
                                               const ZEFUnicodeString& attribute, bool create);

// The same, made on need. One that has neither name nor role yet takes that internal role.
PELMARIX_EXPORT ZEFIDruParm_var ZEFDru_MakeParm(const ZEFUnicodeString& role,
                                                const ZEFISpecAttrAccess_var& access,
                                                const ZEFISpecAttrKey_var& key);

// The attribute parameter behind a handle, or null. No reference is added.
PELMARIX_EXPORT ZEFDruParmAttribut* ZEFDru_GetNewLittImpl(const ZEFBaseUnknown_var& parameter);

PELMARIX_EXPORT bool ZEFDru_IsNewLitt(const ZEFBaseUnknown_var& parameter);
PELMARIX_EXPORT bool ZEFDru_IsTechno(const ZEFBaseUnknown_var& parameter);
PELMARIX_EXPORT bool ZEFDru_IsVolatile(const ZEFBaseUnknown_var& parameter);

// Null for anything but an attribute parameter.
PELMARIX_EXPORT ZEFISpecAttrKey_var ZEFDru_GetObjKey(const ZEFBaseUnknown_var& object);

// The father of a parameter feature, or the feature that has an attribute parameter; the first
// form answers true for the latter. Here and in the next, a proxy stands for its target.
PELMARIX_EXPORT bool ZEFDru_GetFather(const ZEFBaseUnknown_var& object, ZEFISpecObject_var& father);
PELMARIX_EXPORT ZEFISpecObject_var ZEFDru_GetFather(const ZEFBaseUnknown_var& object);
PELMARIX_EXPORT ZEFIContainer_var ZEFDru_GetFeatContainer(const ZEFBaseUnknown_var& object);

// The manager of an object's parameter events, or of its feature events. Throws when the object
// sends no such events. No reference is added.
PELMARIX_EXPORT ZEFCallbackManager* ZEFDru_GetCallbackManager(const ZEFBaseUnknown_var& object,
                                                              bool featureEvents = false);

PELMARIX_EXPORT ZEFBaseUnknown_var
ZEFDru_GetInterfaceObject(const ZEFParmNotification* notification);

// Append a publisher's children and attribute parameters that answer an interface. `allViews`
// takes the view of every attribute instead of the latter, whatever it answers.
PELMARIX_EXPORT void ZEFDru_GetDirectChildren1(const ZEFBaseUnknown_var& object,
                                               const char* interfaceName,
                                               ZEFListValZEFBaseUnknown_var& children,
                                               bool allViews = false);
PELMARIX_EXPORT void ZEFDru_GetAllChildren1(const ZEFBaseUnknown_var& object,
                                            const char* interfaceName,
                                            ZEFListValZEFBaseUnknown_var& children);

// Visits the attribute parameters of a feature, then on request the views of its attributes.
PELMARIX_EXPORT void ZEFDru_VisitNewLitt(const ZEFBaseUnknown_var& object,
                                         const ZEFIVisitor_var& visitor, bool withViews);

// Read what an attribute refers to, a feature or an attribute parameter, and answer whether it
// refers to anything.
PELMARIX_EXPORT bool ZEFDru_GetSpecObject(const ZEFISpecAttrAccess_var& access,
                                          const ZEFISpecAttrKey_var& key,
                                          ZEFBaseUnknown_var& object, int position = 0);
PELMARIX_EXPORT bool ZEFDru_GetSpecObject(const ZEFISpecAttrAccess_var& access,
                                          const ZEFUnicodeString& attribute,
                                          ZEFBaseUnknown_var& object, int position = 0);
PELMARIX_EXPORT bool ZEFDru_GetSpecObjectAtt(const ZEFISpecAttribute_var& attribute,
                                             ZEFBaseUnknown_var& object, int position = 0);

PELMARIX_EXPORT int ZEFDru_GetPosition(const ZEFISpecAttrAccess_var& access,
                                       const ZEFISpecAttrKey_var& key,
                                       const ZEFBaseUnknown_var& object);
PELMARIX_EXPORT int ZEFDru_ListSize(const ZEFISpecAttrAccess_var& access,
                                    const ZEFISpecAttrKey_var& key);
PELMARIX_EXPORT std::unique_ptr<ZEFListValZEFBaseUnknown_var> ZEFDru_ListSpecObjects(
    const ZEFISpecAttrAccess_var& access, const ZEFISpecAttrKey_var& key, ZEFIID interfaceId);
PELMARIX_EXPORT std::unique_ptr<ZEFListValZEFBaseUnknown_var> ZEFDru_ListPointingObjects(
    const ZEFBaseUnknown_var& object, ZEFIID interfaceId, const ZEFUnicodeString& attribute);

// Makes an attribute refer to an object in the way that suits it; a null object clears it. An
// object that cannot be stored, such as a volatile parameter, changes nothing.
PELMARIX_EXPORT void ZEFDru_SetSpecObject(const ZEFISpecAttrAccess_var& access,
                                          const ZEFISpecAttrKey_var& key,
                                          const ZEFBaseUnknown_var& object, int position = 0);
PELMARIX_EXPORT void ZEFDru_SetSpecObject(const ZEFISpecAttrAccess_var& access,
                                          const ZEFUnicodeString& attribute,
                                          const ZEFBaseUnknown_var& object, int position = 0);
PELMARIX_EXPORT void ZEFDru_ReplaceSpecObject(const ZEFISpecAttrAccess_var& access,
                                              const ZEFISpecAttrKey_var& key,
                                              const ZEFBaseUnknown_var& current,
                                              const ZEFBaseUnknown_var& replacement);
PELMARIX_EXPORT void ZEFDru_RemoveSpecObject(const ZEFISpecAttrAccess_var& access,
                                             const ZEFISpecAttrKey_var& key,
                                             const ZEFBaseUnknown_var& object, int position = 0);

// Whether a parameter's reference to a feature means one of that feature's attributes, whose
// parameter it then gives.
PELMARIX_EXPORT bool zefdru_isnewlittref(const ZEFISpecAttrAccess_var& access,
                                         const ZEFISpecObject_var& feature,
                                         ZEFIDruParm_var& parameter);
