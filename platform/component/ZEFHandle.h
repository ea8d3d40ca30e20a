// The one smart pointer behind every `_var` and behind ZEFVutSR.
//
// A handle holds one reference. Giving it a pointer or another handle narrows: for an interface by
// query, for a class by ZEFSysDynamicCast, and at no cost when the static type already says so.
// What does not narrow leaves it empty, and going through an empty handle throws a ZEFError.
// Handles are equal when they designate the same component.
#pragma once

#include <platform/component/ZEFBaseUnknown.h>

#include <concepts>
#include <cstddef>
#include <string_view>
#include <typeindex>
#include <utility>

template <class T>
class ZEFHandle;

using ZEFBaseUnknown_var = ZEFHandle<ZEFBaseUnknown>;

// Declares an interface and its handle, for headers that only pass it along.
#define ZEF_DECLARE_HANDLE(Interface) \
    class Interface;                  \
    using Interface##_var = ZEFHandle<Interface>

// Holds any face as it is given. Every other handle is one of these, so it can be read or emptied
// through a reference to this class. Filling it that way would skip the narrowing: give a function
// that fills a `ZEFBaseUnknown_var&` a plain one.
template <>
class ZEFHandle<ZEFBaseUnknown> {
public:
    constexpr ZEFHandle() = default;
    constexpr ZEFHandle(std::nullptr_t) {}
    template <std::derived_from<ZEFBaseUnknown> U>
    ZEFHandle(const U* object) : _object(const_cast<U*>(object)) {
        if (_object) _object->AddRef();
    }
    ZEFHandle(const ZEFHandle& other) : ZEFHandle(other._object) {}
    ZEFHandle(ZEFHandle&& other) noexcept : _object(other.Detach()) {}
    ZEFHandle& operator=(ZEFHandle other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }
    ~ZEFHandle() { Reset(); }

    // Takes over a reference that the caller owns.
    static ZEFHandle Adopt(ZEFBaseUnknown* object) {
        ZEFHandle handle;
        handle._object = object;
        return handle;
    }

    // Hands the reference over to the caller.
    [[nodiscard]] ZEFBaseUnknown* Detach() { return std::exchange(_object, nullptr); }

    void Reset() {
        if (const ZEFBaseUnknown* object = Detach()) object->Release();
    }

    explicit operator bool() const { return _object != nullptr; }
    ZEFBaseUnknown* Get() const { return _object; }
    ZEFBaseUnknown& operator*() const { return *operator->(); }
    ZEFBaseUnknown* operator->() const {
        if (!_object) ThrowErrorNullVar();
        return _object;
    }

    // The component, or null for an empty handle.
    ZEFBaseUnknown* Identity() const { return _object ? _object->GetImpl() : nullptr; }

    friend bool operator==(const ZEFHandle& a, const ZEFHandle& b) {
        return a.Identity() == b.Identity();
    }

    [[noreturn]] PLATFORM_EXPORT static void ThrowErrorNullVar();

protected:
    ZEFBaseUnknown* _object = nullptr;
};

// The face of an object for an interface known only at run time; empty when there is none.
inline ZEFBaseUnknown_var ZEFQuery(const ZEFBaseUnknown* object, ZEFIID interfaceId) {
    void* face = nullptr;
    if (!object || FAILED(object->QueryInterface(interfaceId, &face))) return nullptr;
    return ZEFBaseUnknown_var::Adopt(static_cast<ZEFBaseUnknown*>(face));
}
PLATFORM_EXPORT ZEFBaseUnknown_var ZEFQuery(const ZEFBaseUnknown* object,
                                            std::string_view interfaceName);

template <class T>
class ZEFHandle : public ZEFBaseUnknown_var {
public:
    constexpr ZEFHandle() = default;
    constexpr ZEFHandle(std::nullptr_t) {}
    template <std::derived_from<ZEFBaseUnknown> U>
    ZEFHandle(const U* object) : ZEFBaseUnknown_var(Narrow(object)) {}
    template <class U>
    ZEFHandle(const ZEFHandle<U>& other) : ZEFBaseUnknown_var(Narrow(other)) {}

    static ZEFHandle Adopt(T* object) {
        ZEFHandle handle;
        handle._object = object;
        return handle;
    }

    [[nodiscard]] T* Detach() { return static_cast<T*>(ZEFBaseUnknown_var::Detach()); }

    T* Get() const { return static_cast<T*>(_object); }
    T& operator*() const { return *operator->(); }
    T* operator->() const { return static_cast<T*>(ZEFBaseUnknown_var::operator->()); }

private:
    template <class U>
    static ZEFBaseUnknown_var Narrow(const U* object) {
        if constexpr (std::is_base_of_v<T, U>) {
            return object;
        } else if constexpr (T::kIsInterface) {
            static_assert(std::is_same_v<typename T::DeclaredClass, T>,
                          "only a declared class or interface can be narrowed to");
            return ZEFQuery(object, T::ClassId());
        } else {
            return ZEFSysDynamicCast<T>(object);
        }
    }

    template <class U>
    static ZEFBaseUnknown_var Narrow(const ZEFHandle<U>& other) {
        // A class that is only declared cannot be asked for its bases: it goes the general way.
        if constexpr (requires(U * object) { static_cast<void (*)(T*)>(nullptr)(object); })
            return other;
        else
            return Narrow(static_cast<const ZEFBaseUnknown_var&>(other).Get());
    }
};

// A strong reference to an object of a known class.
template <class T>
using ZEFVutSR = ZEFHandle<T>;

// A new object, whose only reference is the handle.
template <class T, class... Args>
ZEFHandle<T> ZEFMake(Args&&... args) {
    return ZEFHandle<T>::Adopt(new T(std::forward<Args>(args)...));
}

// Whether an object, given by pointer or by handle, answers an interface.
template <class Interface, class Object>
bool ZEFAnswers(const Object& object) {
    return static_cast<bool>(ZEFHandle<Interface>(object));
}

template <class T>
struct std::hash<ZEFHandle<T>> {
    std::size_t operator()(const ZEFHandle<T>& handle) const {
        return std::hash<const void*>()(handle.Identity());
    }
};
