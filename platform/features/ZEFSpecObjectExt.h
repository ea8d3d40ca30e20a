// The base of the extensions that change how the features of a type are built, updated or
// instantiated. Each operation here does what the plain feature does, without a new query.
//
// Registered as the base of an extension, it makes that extension answer ZEFISpecObject: no adapter
// is needed. The feature's subscriptions are those of any face; see Callbacks.h.
#pragma once

#include <platform/features/ZEFISpecObject.h>

class PLATFORM_EXPORT ZEFSpecObjectExt : public ZEFISpecObject {
    ZEF_DECLARE_CLASS(ZEFSpecObjectExt)

public:
    using ZEFISpecObject::AddAttribute;

    // Whether the feature is deleted.
    bool IsNull() const override { return GetImpl() != this && GetImpl()->IsNull(); }

    ZEFUnicodeString GetName() const override;
    ZEFUnicodeString GetDisplayName() const override;
    ZEFISpecObject_var GetFather() const override;
    ZEFIContainer_var GetFeatContainer() const override;
    ZEFISpecObject_var GetStartUp() const override;
    bool IsSubTypeOf(const ZEFUnicodeString& typeName) const override;
    ZEFISpecObject_var Instanciate(const ZEFUnicodeString& name,
                                   const ZEFIContainer_var& container) override;
    ZEFISpecAttribute_var AddAttribute(const ZEFAttributeDeclaration& declaration) override;
    ZEFISpecAttribute_var GetAttribute(const ZEFUnicodeString& name) const override;
    HRESULT RemoveAttribute(const ZEFISpecAttribute_var& attribute) override;
    int Build() override;
    int Update(const ZEFBaseUnknown_var& context = nullptr) override;
    bool IsUpToDate(const ZEFBaseUnknown_var& context = nullptr) override;
    void SetUpToDate(bool upToDate) override;
    void MarkForRebuild() override;
    int GetUpdateStamp() const override;
    void AddINObject(const ZEFBaseUnknown_var& input) override;
    void RemoveINObject(const ZEFBaseUnknown_var& input) override;

    // For the subclasses that also adapt LifeCycleObject.
    virtual void remove(int mode);
};
