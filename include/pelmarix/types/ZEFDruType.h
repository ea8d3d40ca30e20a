// An engine type: a name, a supertype and the value kind that follows from the two, none of which
// ever changes. A kind of "Magnitude" also answers ZEFIDruMagnitude.
#pragma once

#include <pelmarix/types/ZEFDruBaseType.h>
#include <pelmarix/types/ZEFDruKind.h>
#include <platform/component/ZEFBaseUnknown_WR.h>
#include <platform/diagnostics/ZEFVutMlkTracker.h>
#include <platform/knowledge/ZEFIInstanciation.h>

#include <cstdint>
#include <vector>

class ZEFDruAttributesTypeImpl;

class PELMARIX_EXPORT ZEFDruType : public ZEFDruBaseType {
    ZEF_DECLARE_CLASS(ZEFDruType)

public:
    // The supertype may be null; one that is not an engine type throws a ZEFDruException. An empty
    // user name is looked up in the message catalogue when it is first asked for.
    ZEFDruType(const ZEFUnicodeString& name, const ZEFIDruType* superType,
               const ZEFUnicodeString& userName);
    ZEFDruType(const ZEFDruType&) = delete;
    ZEFDruType& operator=(const ZEFDruType&) = default;
    ~ZEFDruType() override;

    // A new type, which the caller registers; empty when the supertype is not an engine type. The
    // second form makes an object or enumeration type.
    static ZEFVutSR<ZEFDruType> CreateDruType(const ZEFUnicodeString& name,
                                              const ZEFIDruType* superType,
                                              const ZEFUnicodeString& userName);
    static ZEFVutSR<ZEFDruAttributesTypeImpl> CreateDruType(
        const ZEFUnicodeString& name, const ZEFIDruType* superType,
        const ZEFUnicodeString& userName, ZEFInstanciationFunction instanciate,
        const ZEFUnicodeString& instanciatorName);

    std::uint32_t AddRef() const override;
    std::uint32_t Release() const override;

    // A query for ZEFISpecObject is answered by the feature startup of the same name.
    HRESULT QueryInterface(ZEFIID interfaceId, void** face) const override;

    ZEFUnicodeString Name() const final { return _name; }
    ZEFUnicodeString UserName() const override;
    using ZEFDruBaseType::IsaKindOf;
    ZEFDru::Boolean IsaKindOf(const ZEFUnicodeString& name) const override;
    ZEFIDruType_var GetSuperType() const override { return _superType; }
    HRESULT ScanSubTypes(ZEFListValZEFIType_var& subTypes) const override;

    // Lets go of the other types that this one knows. The registry calls it before dropping a type.
    virtual void Cleanup();

    ZEFDruKind Kind() const { return _kind; }

    // The name without a copy, valid while the type lives.
    const ZEFUnicodeString& BorrowName() const { return _name; }

    // Whether it is a kind of "Magnitude", without the walk through the supertypes.
    bool IsMagnitude() const { return _isMagnitude; }

    // Standard types are the literal types that the engine itself defines.
    bool IsStandard() const { return _isStandard; }
    void SetStandard();

    // Sorts by name. No handle may be empty.
    static void SortListOfZEFIType(ZEFListValZEFIType_var& types);

    // Describes a type to the leak tracker.
    static int MlkTrackerPrettyPrint(const ZEFBaseUnknown* object,
                                     ZEFVutMlkTracker::Printer& printer);

protected:
    ZEFDruType(const ZEFUnicodeString& name, ZEFDruKind kind, const ZEFDruType* superType,
               const ZEFUnicodeString& userName);

    const ZEFDruType* EngineSuperType() const { return _superType.Get(); }

private:
    friend class ZEFDruTypeDico;

    mutable std::vector<ZEFBaseUnknown_WR> _subTypes;  // Kept by the registry.
    ZEFVutSR<ZEFDruType> _superType;
    ZEFUnicodeString _name;
    mutable ZEFUnicodeString _userName;
    ZEFDruKind _kind;
    bool _isMagnitude;
    bool _isStandard = false;
};
