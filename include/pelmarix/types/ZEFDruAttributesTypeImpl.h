// An object type, which has attributes and may make instances, or an enumeration, which has values.
//
// It answers ZEFIAttributesDescription; ZEFIEnumereType when it is a kind of "Enumere"; and
// ZEFIInstanciation when it is instanciable.
#pragma once

#include <pelmarix/types/ZEFDruType.h>
#include <platform/collections/Lists.h>
#include <platform/knowledge/ZEFIAttributesDescription.h>
#include <platform/knowledge/ZEFIEnumereType.h>

#include <memory>
#include <unordered_map>

ZEF_DECLARE_HANDLE(ZEFIDelegateInstanciation);

class PELMARIX_EXPORT ZEFDruAttributesTypeImpl : public ZEFDruType {
    ZEF_DECLARE_CLASS(ZEFDruAttributesTypeImpl)

public:
    // At most one of the function and the instanciator name may be given.
    ZEFDruAttributesTypeImpl(const ZEFUnicodeString& name, ZEFDruKind kind,
                             const ZEFDruType* superType, const ZEFUnicodeString& userName,
                             ZEFInstanciationFunction instanciate,
                             const ZEFUnicodeString& instanciatorName);

    // Throws a ZEFDruException when the supertype is not an engine type. The flag has no effect.
    ZEFDruAttributesTypeImpl(const ZEFUnicodeString& name, const ZEFIDruType_var& superType,
                             const ZEFUnicodeString& userName, ZEFDru::Boolean);

    ZEFDruAttributesTypeImpl(const ZEFDruAttributesTypeImpl&) = delete;
    ZEFDruAttributesTypeImpl& operator=(const ZEFDruAttributesTypeImpl&) = delete;
    ~ZEFDruAttributesTypeImpl() override;

    // A new enumeration, which the caller registers. `enumType` must be "Enumere", there must be a
    // value, and the display values are either one for each or none.
    static ZEFVutSR<ZEFDruAttributesTypeImpl> CreateEnum(
        const ZEFIDruType* enumType, const ZEFUnicodeString& name, const ZEFUnicodeString& userName,
        const ZEFListValZEFUnicodeString& values, const ZEFListValZEFUnicodeString& nlsValues);

    // Every such type is a kind of "ObjectType" and, unless it is an enumeration, of "Feature".
    using ZEFDruType::IsaKindOf;
    ZEFDru::Boolean IsaKindOf(const ZEFUnicodeString& name) const override;

    void Cleanup() override;

    // Replaces the descriptions; null leaves none. A repeated name is logged and kept.
    virtual HRESULT SetupAttributesInfos(const ZEFListValZEFAttributeInfos* attributes);

    virtual HRESULT List(ZEFListValZEFAttributeInfos* attributes, bool withInherited) const;
    virtual HRESULT FindByName(const ZEFUnicodeString& name,
                               std::unique_ptr<ZEFAttributeInfos>& found) const;
    virtual HRESULT FindByNLSName(const ZEFUnicodeString& nlsName,
                                  std::unique_ptr<ZEFAttributeInfos>& found) const;

    // FindByName, which also tells the type that defines the attribute.
    HRESULT FindByNameAndExactType(const ZEFUnicodeString& name,
                                   std::unique_ptr<ZEFAttributeInfos>& found,
                                   ZEFIAttributesDescription_var& definingType) const;

    virtual HRESULT GetValues(ZEFListValZEFUnicodeString& values) const;
    virtual HRESULT GetNLSValues(ZEFListValZEFUnicodeString& texts) const;

    // Drops the display values given at creation.
    virtual HRESULT SetValues(const ZEFListValZEFUnicodeString& values);
    virtual HRESULT SetNLSCatalog(const ZEFUnicodeString& catalog);
    virtual HRESULT IndexOf(const ZEFUnicodeString& value, int& index) const;
    virtual HRESULT IndexOfNLS(const ZEFUnicodeString& text, int& index) const;

    // Whether the type has an instanciation function or an instanciator name.
    bool IsInstanciable() const;

    HRESULT InstanciateObject(const ZEFIInstance_var& father, const ZEFUnicodeString& name,
                              ZEFIInstance_var& instance,
                              const ZEFInstanciationContext* context = nullptr,
                              const ZEFUnicodeString& options = {});
    HRESULT AdviseInstanciated(const ZEFUnicodeString& name, const ZEFIInstance_var& instance);

    // A new object of the class that the instanciator name names; empty when none can be made.
    ZEFIDelegateInstanciation_var GetInstanciationFactory() const;

    // Has a feature startup make the instance. E_FAIL unless the father is a feature and the
    // startup answers ZEFIInstanciation.
    static HRESULT InstanciateObjectFromSU(const ZEFUnicodeString& startupName,
                                           const ZEFIInstance_var& father,
                                           const ZEFUnicodeString& name, ZEFIInstance_var& instance,
                                           const ZEFInstanciationContext* context);

private:
    struct Data;

    Data& EnsureData();
    const ZEFDruAttributesTypeImpl* SuperTypeWithAttributes() const;
    HRESULT RunInstanciator(const ZEFIInstance_var& father, const ZEFUnicodeString& name,
                            ZEFIInstance_var& instance,
                            const ZEFInstanciationContext* context) const;

    ZEFListValZEFAttributeInfos _attributes;
    std::unordered_map<ZEFUnicodeString, int> _positionByName;
    ZEFUnicodeString _instanciatorName;
    std::unique_ptr<Data> _data;  // Absent until the type has values, a catalogue or a function.
};
