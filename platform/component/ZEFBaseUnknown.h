// The base of every reference-counted object and of every interface.
//
// A component is one object together with its faces: the extensions that other code attaches to
// its class, and the adapters through which it or an extension answers an interface without
// deriving from it. They share one reference count and one identity, and a query on any of them
// reaches all the others. A face is made on first need and lives as long as the component.
//
// Counts are not atomic: the component model is for one thread at a time.
#pragma once

#include <platform/Export.h>
#include <platform/component/Result.h>
#include <platform/component/SideBlock.h>
#include <platform/component/ZEFMetaClass.h>

#include <cstdint>
#include <string_view>
#include <type_traits>

#define ZEF_DETAIL_DECLARE_META(Name, runTimeName, isInterface, lookUp) \
public:                                                                 \
    using DeclaredClass = Name;                                         \
    [[maybe_unused]] static constexpr bool kIsInterface = isInterface;  \
    static const char* ClassName() {                                    \
        return runTimeName;                                             \
    }                                                                   \
    static ZEFIID ClassId() {                                           \
        return ZEFIID(MetaObject());                                    \
    }                                                                   \
    static const ZEFMetaClass* MetaObject() {                           \
        static const ZEFMetaClass* const meta = lookUp;                 \
        return meta;                                                    \
    }                                                                   \
    const ZEFMetaClass* GetMetaObject() const override {                \
        return MetaObject();                                            \
    }                                                                   \
                                                                        \
private:

// Opens a class that has a meta-object of its own. ZEF_REGISTER describes it in its source file.
#define ZEF_DECLARE_CLASS(Name) ZEF_DECLARE_CLASS_AS(Name, #Name)

// The same for a class that is known at run time under another name.
#define ZEF_DECLARE_CLASS_AS(Name, runTimeName) \
    ZEF_DETAIL_DECLARE_META(Name, runTimeName, false, ZEFMetaClass::OfClass(runTimeName))

// Opens an interface. An interface is all header: it needs no registration and no export.
#define ZEF_DECLARE_INTERFACE(Name, Base) \
    ZEF_DETAIL_DECLARE_META(Name, #Name, true, ZEFMetaClass::OfInterface(#Name, Base::MetaObject()))

// Specialised beside each interface that classes answer without deriving from it:
//
//     template <class Impl>
//     struct ZEFAdapter<ZEFIAlias, Impl> final : ZEFIAlias {
//         ZEF_DECLARE_ADAPTER(Impl)
//         void SetAlias(const ZEFUnicodeString& alias) override { _impl.SetAlias(alias); }
//     };
template <class Interface, class Impl>
struct ZEFAdapter;

#define ZEF_DECLARE_ADAPTER(Impl)                  \
private:                                           \
    ZEFBaseUnknown* Implementer() const override { \
        return &_impl;                             \
    }                                              \
    Impl& _impl;                                   \
                                                   \
public:                                            \
    ZEF_POOLED                                     \
    explicit ZEFAdapter(Impl& impl) : _impl(impl) {}

enum class ZEFComponentState {
    Activated = 0,
    Deactivated = 1,
    Destroyed = 2,  // Deleted or closed, whatever references are outstanding.
};

class PLATFORM_EXPORT ZEFBaseUnknown {
public:
    // A new object has one reference, its creator's. It may live on the stack, as long as every
    // handle on it goes first.
    ZEFBaseUnknown() = default;

    // A copy is another component: it shares no count, face or subscription with the original.
    ZEFBaseUnknown(const ZEFBaseUnknown&) {}
    ZEFBaseUnknown& operator=(const ZEFBaseUnknown&) { return *this; }

    virtual ~ZEFBaseUnknown();

    // Both answer the new count.
    virtual std::uint32_t AddRef() const;
    virtual std::uint32_t Release() const;

    // Gives the component's face for an interface, with a reference for the caller; E_NOINTERFACE
    // and null when there is none. A face forwards to the component, so only a component's
    // override counts. Callers normally use a handle instead.
    virtual HRESULT QueryInterface(ZEFIID interfaceId, void** face) const;

    // Level 0 is the component, which gives identity. Level 1 is the C++ object that answers: the
    // target of an adapter, otherwise this object.
    ZEFBaseUnknown* GetImpl(int level = 0) const {
        if (level != 0) return Implementer();
        return IsFace() ? _side->component : const_cast<ZEFBaseUnknown*>(this);
    }

    // Whether the component stands for something that has been deleted.
    virtual bool IsNull() const;

    // Called on a component, it reaches every extension made so far. An override drops there the
    // references that could form a cycle, then calls its base.
    virtual HRESULT ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                         const void* context);

    // These three describe this very object: an extension gives its own class and an adapter its
    // interface. Go through GetImpl to ask about the component.
    virtual const ZEFMetaClass* GetMetaObject() const;
    const char* IsA() const { return GetMetaObject()->Name(); }
    bool IsAKindOf(std::string_view name) const { return GetMetaObject()->IsAKindOf(name); }

    using DeclaredClass = ZEFBaseUnknown;
    static constexpr bool kIsInterface = true;
    static const char* ClassName() { return "ZEFBaseUnknown"; }
    static ZEFIID ClassId() { return ZEFIID(MetaObject()); }
    static const ZEFMetaClass* MetaObject();

    // The component's current count, for diagnostics.
    std::uint32_t ReferenceCount() const { return GetImpl()->_count; }

    // For weak references and events: the side block, made on first need or only looked for.
    zef::detail::SideBlock& Side() const { return _side ? *_side : MakeSide(); }
    zef::detail::SideBlock* SideIfAny() const { return _side; }
    bool IsBeingDestroyed() const { return _role == Role::DyingComponent; }

protected:
    // Tells an extension that it has joined its component, which its constructor cannot reach yet.
    virtual void OnAttached() {}

private:
    enum class Role : std::uint8_t { Component, DyingComponent, Extension, Adapter };
    struct Faces;

    virtual ZEFBaseUnknown* Implementer() const { return const_cast<ZEFBaseUnknown*>(this); }
    bool IsFace() const { return _role >= Role::Extension; }
    zef::detail::SideBlock& MakeSide() const;

    mutable zef::detail::SideBlock* _side = nullptr;
    mutable std::uint32_t _count = 1;  // A face has no count: it keeps here the key it is found by.
    mutable Role _role = Role::Component;
};

// The object of class T behind any face: the C++ object that answers or else the component. Null
// when neither is of that class. No reference is added.
template <class T>
T* ZEFSysDynamicCast(const ZEFBaseUnknown* object) {
    static_assert(std::is_same_v<typename T::DeclaredClass, T> && !T::kIsInterface,
                  "the target must be a class opened with ZEF_DECLARE_CLASS");
    if (!object) return nullptr;
    for (ZEFBaseUnknown* candidate : {object->GetImpl(1), object->GetImpl(0)})
        if (candidate->GetMetaObject()->IsAKindOf(T::MetaObject()))
            return static_cast<T*>(candidate);
    return nullptr;
}

// The base of shared objects that answer no interface.
using ZEFVutSharable = ZEFBaseUnknown;
