// Gives the objects of a class a type that is chosen at run time.
#pragma once

#include <platform/component/ZEFHandle.h>

#include <string_view>
#include <utility>

namespace zef {

template <class Class>
class LateTyped final : public Class {
public:
    template <class... Args>
    explicit LateTyped(const ZEFMetaClass* type, Args&&... args)
        : Class(std::forward<Args>(args)...), _type(type) {}

    const ZEFMetaClass* GetMetaObject() const override { return _type; }

private:
    const ZEFMetaClass* _type;
};

// `type` must derive from the meta-object of the class.
template <class Class, class... Args>
ZEFHandle<Class> MakeLateTyped(const ZEFMetaClass* type, Args&&... args) {
    return ZEFHandle<Class>::Adopt(new LateTyped<Class>(type, std::forward<Args>(args)...));
}

// A late type named like a class would be given the extensions that were written for that class.
inline bool MayNameLateType(std::string_view name) {
    return !name.empty() && name.find('\0') == std::string_view::npos && !ZEFMetaClass::Find(name);
}

}  // namespace zef
