// Presents a feature as an instance with attributes, supported types, user information and
// children. It keeps nothing itself: everything is in the feature that it extends.
//
// The attributes are the parameters that the feature publishes, known by their InternalRole. A root
// is a fatherless publisher that refuses user appends; the members of its parameter set are its
// attributes too. A subclass registers the interfaces whose operations it wants answered.
#pragma once

#include <pelmarix/instances/ZEFDruFeature.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIParmPublisher.h>

#include <memory>
#include <unordered_map>

class ZEFAttributeInfos;
class ZEFInstanciationContext;
ZEF_DECLARE_HANDLE(ZEFIAttributeAccess);
ZEF_DECLARE_HANDLE(ZEFIAttributesDescription);
ZEF_DECLARE_HANDLE(ZEFIInstancesVisitor);

using ZEFListValZEFAttributeInfos = ZEFListOf<ZEFAttributeInfos>;

class PELMARIX_EXPORT ZEFDruBasicAdapter : public ZEFDruFeature {
public:
    // Empty.
    virtual ZEFUnicodeString Show() const;

    // Both answer E_FAIL.
    virtual HRESULT RemoveLink(const ZEFIDruParm_var& parameter);
    virtual HRESULT AllowLinkRemoval(const ZEFIDruParm_var& parameter) const;

    // The children, as for ZEFIParmPublisher. They are kept in the attribute "Components".
    virtual void Append(const ZEFISpecObject_var& child);
    virtual void RemoveChild(const ZEFISpecObject_var& child);
    virtual void GetDirectChildren(const char* interfaceName,
                                   ZEFListValZEFISpecObject_var& children) const;
    virtual void GetAllChildren(const char* interfaceName,
                                ZEFListValZEFISpecObject_var& children) const;
    virtual ZEFIContainer_var GetContainer() const;
    virtual ZEFDru::Boolean AllowUserAppend() const;
    void VisitChildren(ZEFIVisitor* visitor, bool recursive);

    // Hands the visitor every descendant that is an instance.
    virtual void FindInstances(const ZEFIInstancesVisitor_var& visitor) const;

    // As for ZEFIDynamicAttributes. A failed Add leaves no parameter behind; its flag is not used.
    virtual HRESULT Add(const ZEFUnicodeString& name, const ZEFIType_var& type,
                        const ZEFIValue_var& value, bool = false);
    virtual HRESULT Remove(const ZEFUnicodeString& name);
    virtual HRESULT Rename(const ZEFUnicodeString& oldName, const ZEFUnicodeString& newName);
    virtual HRESULT AddTypeSupport(const ZEFIType_var& type);
    virtual HRESULT RemoveTypeSupport(const ZEFIType_var& type);

    // As for ZEFIInstance. SetValue takes a parameter as the value, and answers S_OK once the
    // attribute has been offered it, even if the attribute's range refuses.
    virtual ZEFIType_var Type() const;
    virtual ZEFIInstance_var IsSupporting(const ZEFIType_var& type) const;
    virtual HRESULT ListSupportedTypes(ZEFListValZEFIType_var& types) const;
    virtual HRESULT SetValue(const ZEFUnicodeString& name, const ZEFIValue_var& value);
    virtual ZEFIValue_var GetValue(const ZEFUnicodeString& name) const;

    // The father's instance, or for a feature without father its document's.
    virtual ZEFIInstance_var GetOwner() const;

    // As for ZEFIAttributesDescription. A recursive list adds what the supported types describe.
    virtual HRESULT List(ZEFListValZEFAttributeInfos* attributes, bool recursive) const;
    virtual HRESULT FindByName(const ZEFUnicodeString& name,
                               std::unique_ptr<ZEFAttributeInfos>& description) const;
    virtual HRESULT FindByNLSName(const ZEFUnicodeString& name,
                                  std::unique_ptr<ZEFAttributeInfos>& description) const;

    // For subclasses that can serve as prototypes. Calling this one is a broken invariant.
    virtual HRESULT Instanciate(const ZEFIInstance_var& owner, const ZEFUnicodeString& name,
                                ZEFIInstance_var& instance);
    virtual HRESULT InstanciateObject(const ZEFIInstance_var& owner, const ZEFUnicodeString& name,
                                      ZEFIInstance_var& instance,
                                      const ZEFInstanciationContext* context);

    // The children whose ZEFINavigateFilter shows them under this object. Never null.
    virtual std::unique_ptr<ZEFListValZEFBaseUnknown_var> GetChildren() const;

    // As for ZEFIAllowUserInfo. The lists are never null.
    ZEFUnicodeString GetComment() const;
    void SetComment(const ZEFUnicodeString& comment);
    void SetURL(const ZEFUnicodeString& url, const ZEFUnicodeString& name, int position);
    ZEFUnicodeString GetURL(const ZEFUnicodeString& name) const;
    ZEFUnicodeString GetNameOfURL(const ZEFUnicodeString& url) const;
    std::unique_ptr<ZEFListValZEFUnicodeString> GetURLs() const;
    std::unique_ptr<ZEFListValZEFUnicodeString> GetNameOfURLs() const;
    void RemoveURL(int position);
    void RemoveURL(const ZEFUnicodeString& url);
    void RemoveURLByName(const ZEFUnicodeString& name);

    // Lets go of the accessors, which are made again when they are next needed.
    static void CleanAccessors();

    // A new parameter that holds a list of the objects.
    static ZEFIValue_var CreateZEFIValueFromList(const ZEFUnicodeString& name,
                                                 const ZEFListValZEFBaseUnknown_var& objects);

protected:
    // Where a value may come from. They combine.
    enum Source : unsigned {
        kDynamicAttributes = 1,
        kAccessors = 2,
        kStaticAttributes = 4,
        kExtensions = 8,
        kAllSources = 15,
    };

    // A key is null while the feature lacks the attribute, unless it is to be created.
    virtual ZEFISpecAttrKey_var CompAttrKey(bool create) const;
    virtual ZEFISpecAttrKey_var CompAttrKey() const;
    virtual ZEFISpecAttrKey_var SupportedTypesAttrKey(bool create) const;
    virtual ZEFISpecAttrKey_var SupportedTypesAttrKey() const;
    virtual ZEFISpecAttrKey_var GetCommentKey(bool create) const;

    virtual HRESULT ListDynamicTypes(ZEFListValZEFIType_var& types) const;
    void ListExtensionTypes(ZEFListValZEFIType_var& types) const;

    // The first parameter set among the children that is not local.
    virtual ZEFIParmPublisher_var GetParameterSet(bool create) const;

    bool IsARoot() const;
    ZEFIDruParm_var GetParmFromName(const ZEFUnicodeString& name, unsigned sources) const;

    ZEFIValue_var GetValueInternal(const ZEFUnicodeString& name, unsigned sources) const;
    ZEFIValue_var GetValueThroughAccess(const ZEFUnicodeString& name) const;
    ZEFIValue_var GetExtensionValue(const ZEFUnicodeString& name) const;
    HRESULT SetValueInternal(const ZEFUnicodeString& name, const ZEFIValue_var& value,
                             unsigned sources);
    HRESULT SetValueThroughAccess(const ZEFUnicodeString& name, const ZEFIValue_var& value);
    HRESULT SetExtensionValue(const ZEFUnicodeString& name, const ZEFIValue_var& value);

    HRESULT FindInTypes(const ZEFUnicodeString& name,
                        std::unique_ptr<ZEFAttributeInfos>& description) const;
    HRESULT FindNLSInTypes(const ZEFUnicodeString& name,
                           std::unique_ptr<ZEFAttributeInfos>& description) const;

    // The description of an attribute; null when the describer is, or does not know the name.
    static std::unique_ptr<ZEFAttributeInfos> checkAttribute(
        const ZEFIAttributesDescription_var& describer, const ZEFUnicodeString& name);

    // The one object of the class that the description names, or null.
    static ZEFIAttributeAccess_var GetAccessor(const ZEFAttributeInfos& description);

    // This class's own listings, whatever a subclass overrides.
    void _GetDirectChildren(const char* interfaceName,
                            ZEFListValZEFISpecObject_var& children) const;
    void _GetAllChildren(const char* interfaceName, ZEFListValZEFISpecObject_var& children) const;

private:
    struct Attribute;

    ZEFListOf<ZEFIParmPublisher_var> AttributeHolders() const;
    ZEFListOf<ZEFIDruParm_var> VisibleAttributes() const;
    Attribute FindAttribute(const ZEFUnicodeString& name, unsigned sources) const;
    std::unique_ptr<ZEFAttributeInfos> FindAccessDescription(const ZEFUnicodeString& name) const;
    void InternalGetAllChildren(const char* interfaceName, ZEFListValZEFISpecObject_var& children,
                                bool ownListing) const;

    static std::unordered_map<ZEFUnicodeString, ZEFIAttributeAccess_var> _sHashAccessors;
};
