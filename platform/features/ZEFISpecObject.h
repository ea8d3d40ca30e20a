// A feature: a named object of a container, made from a startup, with attributes and a literal. The
// IsA of its component is the name of its startup, which is a feature too.
//
// A feature also answers ZEFISpecAttrAccess, ZEFISpecEvents, ZEFIAlias, ZEFIProperty,
// ZEFIFelExtendable, ZEFIKezUpdate, ZEFILinkableObject, ZEFIObjectToContainer and LifeCycleObject.
// A feature type changes what follows through an extension derived from ZEFSpecObjectExt.
#pragma once

#include <platform/documents/ZEFIContainer.h>
#include <platform/features/ZEFISpecAttribute.h>

#include <string_view>

using ZEFListValZEFISpecObject_var = ZEFListOf<ZEFISpecObject_var>;

class ZEFISpecObject : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFISpecObject, ZEFBaseUnknown)

public:
    virtual ZEFUnicodeString GetName() const = 0;

    // The translation of a startup's name or of the key given to ZEFFelSetNLSNamingInfos, else the
    // name.
    virtual ZEFUnicodeString GetDisplayName() const = 0;

    // The feature that holds this one as a component, if any.
    virtual ZEFISpecObject_var GetFather() const = 0;
    virtual ZEFIContainer_var GetFeatContainer() const = 0;

    // Empty for a startup.
    virtual ZEFISpecObject_var GetStartUp() const = 0;

    // Whether its type is the named one or derives from it.
    virtual bool IsSubTypeOf(const ZEFUnicodeString& typeName) const = 0;

    // A new feature of this one's type, with its values but without its components. Given no name,
    // it is named after its type and identifier, as in "Real.12". Empty unless the container is a
    // feature container of an open document.
    virtual ZEFISpecObject_var Instanciate(const ZEFUnicodeString& name,
                                           const ZEFIContainer_var& container) = 0;

    // Empty when the name is empty or taken or the kinds are not those of an attribute. What is
    // added to a startup is there for good, on its instances and subtypes too.
    virtual ZEFISpecAttribute_var AddAttribute(const ZEFAttributeDeclaration& declaration) = 0;
    ZEFISpecAttribute_var AddAttribute(const ZEFUnicodeString& name, TCKind kind,
                                       ZEFInOutMode mode = ZEFInOutMode::Neutral) {
        return AddAttribute({name, kind, TCKind::None, mode});
    }
    ZEFISpecAttribute_var AddAttribute(const ZEFUnicodeString& name, TCKind kind,
                                       TCKind elementKind,
                                       ZEFInOutMode mode = ZEFInOutMode::Neutral) {
        return AddAttribute({name, kind, elementKind, mode});
    }
    virtual ZEFISpecAttribute_var GetAttribute(const ZEFUnicodeString& name) const = 0;

    // E_FAIL unless the attribute was added to this very feature, and it is no startup.
    virtual HRESULT RemoveAttribute(const ZEFISpecAttribute_var& attribute) = 0;

    // Computes the feature from its inputs; 0 is success. A plain feature has nothing to do.
    virtual int Build() = 0;

    // Updates the inputs, then builds the feature if it is out of date. Answers the first Build
    // result that is not 0. It bears cycles and may be called from inside a Build.
    virtual int Update(const ZEFBaseUnknown_var& context = nullptr) = 0;

    // False when the feature or anything it depends on must be built again.
    virtual bool IsUpToDate(const ZEFBaseUnknown_var& context = nullptr) = 0;
    virtual void SetUpToDate(bool upToDate) = 0;

    // SetUpToDate(false), for a change: the stamp moves too.
    virtual void MarkForRebuild() = 0;
    virtual int GetUpdateStamp() const = 0;

    // Inputs beside those of the In attributes. Adding one twice is adding it once. They are
    // neither saved nor undone.
    virtual void AddINObject(const ZEFBaseUnknown_var& input) = 0;
    virtual void RemoveINObject(const ZEFBaseUnknown_var& input) = 0;
};
