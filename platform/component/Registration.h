// Describes classes to the component model when their library is loaded. Each class registers in
// one statement, beside its code:
//
//     ZEF_REGISTER(Implementation<Lamp, ZEFCallbackManager>().Adapts<ISwitch>().Creatable());
//     ZEF_REGISTER(DataExtension<Dimmer, IDimmer>("Lamp", "Candle"));
//     ZEF_REGISTER(Condition<IDimmer>("Lamp", IsPluggedIn));
//
// The second template argument is the base of the meta-object. A class answers the interfaces
// among those bases, and whatever they answer, without saying so. A query walks from the object's
// class up its bases; at each step the extensions come before the class itself, the latest first.
// Registrations hold in any order and are never withdrawn, so a library that made one stays loaded.
#pragma once

#include <platform/component/ZEFHandle.h>

#include <string>
#include <type_traits>
#include <vector>

// The framework that a library's classes belong to; its build defines it.
#ifndef ZEF_FRAMEWORK
#define ZEF_FRAMEWORK ""
#endif

#define ZEF_DETAIL_JOIN_EXPANDED(a, b) a##b
#define ZEF_DETAIL_JOIN(a, b) ZEF_DETAIL_JOIN_EXPANDED(a, b)

#define ZEF_REGISTER(...)                                                                 \
    [[maybe_unused]] static const bool ZEF_DETAIL_JOIN(zefRegistered, __COUNTER__) = [] { \
        using namespace zef::registration;                                                \
        Commit(__VA_ARGS__, ZEF_FRAMEWORK);                                               \
        return true;                                                                      \
    }()

namespace zef::registration {

using Factory = ZEFBaseUnknown* (*)();
using AdapterFactory = ZEFBaseUnknown* (*)(ZEFBaseUnknown& implementer);

// Asked at each query, with the component; 0 hides the interface.
using ConditionFunction = int (*)(ZEFBaseUnknown* component, ZEFIID interfaceId);

struct ClassDescription {
    struct Answer {
        const ZEFMetaClass* interfaceMeta;
        AdapterFactory makeAdapter;  // Null when the class derives from the interface.
    };

    const ZEFMetaClass* meta = nullptr;
    const ZEFMetaClass* base = nullptr;
    ZEFMetaClass::Kind kind = ZEFMetaClass::Kind::Implementation;
    std::size_t instanceSize = 0;
    Factory make = nullptr;
    std::vector<std::string> extendedTypes;
    std::vector<Answer> answers;
};

struct InterfaceDescription {
    const ZEFMetaClass* meta;
    const char* identifier;
};

struct ConditionDescription {
    std::string className;
    const ZEFMetaClass* interfaceMeta;
    ConditionFunction holds;
};

PLATFORM_EXPORT void Commit(const ClassDescription& description, const char* framework);
PLATFORM_EXPORT void Commit(const InterfaceDescription& description, const char* framework);
PLATFORM_EXPORT void Commit(const ConditionDescription& description, const char* framework);

// A class whose objects are components.
template <class Class, class Base = ZEFBaseUnknown>
class Implementation : public ClassDescription {
    static_assert(std::is_same_v<typename Class::DeclaredClass, Class>,
                  "ZEF_DECLARE_CLASS is missing");
    static_assert(std::is_base_of_v<Base, Class>);

public:
    Implementation() {
        meta = Class::MetaObject();
        base = Base::MetaObject();
        instanceSize = sizeof(Class);
    }

    // Interfaces that the class derives from and that are not among the bases of its meta-object.
    template <class... Interfaces>
    Implementation& Implements() {
        static_assert((std::is_base_of_v<Interfaces, Class> && ...));
        (answers.push_back({Interfaces::MetaObject(), nullptr}), ...);
        return *this;
    }

    // Interfaces answered through their ZEFAdapter, which calls the members of the same names.
    template <class... Interfaces>
    Implementation& Adapts() {
        (answers.push_back({Interfaces::MetaObject(), &MakeAdapter<Interfaces>}), ...);
        return *this;
    }

    // Lets ZEFCreateClassInstance make the class by its name.
    Implementation& Creatable() {
        make = []() -> ZEFBaseUnknown* { return new Class(); };
        return *this;
    }

private:
    template <class Interface>
    static ZEFBaseUnknown* MakeAdapter(ZEFBaseUnknown& implementer) {
        return new ZEFAdapter<Interface, Class>(static_cast<Class&>(implementer));
    }
};

// A class whose objects join the components of the named classes or late types.
template <ZEFMetaClass::Kind kKind, class Class, class Base>
struct Extension : Implementation<Class, Base> {
    template <class... Names>
    explicit Extension(const char* typeName, Names... moreTypeNames) {
        this->Creatable();
        this->kind = kKind;
        this->extendedTypes = {std::string(typeName), std::string(moreTypeNames)...};
    }
};

template <class Class, class Base = ZEFBaseUnknown>
using DataExtension = Extension<ZEFMetaClass::Kind::DataExtension, Class, Base>;

template <class Class, class Base = ZEFBaseUnknown>
using CodeExtension = Extension<ZEFMetaClass::Kind::CodeExtension, Class, Base>;

// An extension without data, which can therefore serve where there is no instance to extend.
template <class Class, class Base = ZEFBaseUnknown>
using StatelessExtension = Extension<ZEFMetaClass::Kind::StatelessExtension, Class, Base>;

// Gives an interface a permanent identifier, and a framework.
template <class Declared>
InterfaceDescription Interface(const char* identifier) {
    return {Declared::MetaObject(), identifier};
}

// Lets objects of a class or late type answer an interface only while a function says so.
template <class Declared>
ConditionDescription Condition(const char* className, ConditionFunction holds) {
    return {className, Declared::MetaObject(), holds};
}

}  // namespace zef::registration
