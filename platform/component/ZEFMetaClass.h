// What is known at run time about a class, an interface or a late type: its name, its base and who
// answers each interface for it. Meta-objects are compared by address and are never destroyed.
#pragma once

#include <platform/Export.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class ZEFMetaClass;

// Names an interface in a query. `SomeInterface::ClassId()` gives it.
class ZEFIID {
public:
    explicit ZEFIID(const ZEFMetaClass* meta) : _meta(meta) {}

    const ZEFMetaClass* MetaObject() const { return _meta; }
    bool operator==(const ZEFIID&) const = default;

private:
    const ZEFMetaClass* _meta;
};

class PLATFORM_EXPORT ZEFMetaClass {
public:
    enum class Kind {
        Interface = 0,
        Implementation = 1,
        DataExtension = 2,
        StatelessExtension = 3,
        CodeExtension = 4,
    };

    ZEFMetaClass(const ZEFMetaClass&) = delete;
    ZEFMetaClass& operator=(const ZEFMetaClass&) = delete;

    // The meta-object of the C++ class or interface of that name, or null.
    static const ZEFMetaClass* Find(std::string_view name);

    // The meta-object of the interface registered with that identifier, or null.
    static const ZEFMetaClass* FindByIdentifier(std::string_view identifier);

    // The meta-object of a type that exists by name only, such as a feature type. It gets the
    // extensions and conditions registered for its name and whatever `base` has. It is never that
    // of a C++ class of the same name, so a name read from a file cannot forge a class.
    static const ZEFMetaClass* LateType(std::string_view name, const ZEFMetaClass* base);

    // The names of the classes and late types that answer an interface, sorted.
    static std::vector<std::string> ListOfSupportedClass(std::string_view interfaceName);

    // For the ZEF_DECLARE macros: the meta-object of that name, made on first mention. Going by
    // name lets every library reach the same one, in any load order.
    static const ZEFMetaClass* OfClass(std::string_view name);
    static const ZEFMetaClass* OfInterface(std::string_view name, const ZEFMetaClass* base);

    const char* Name() const { return _name.c_str(); }
    const ZEFMetaClass* Base() const { return _base; }
    Kind GetKind() const { return _kind; }
    const char* Framework() const { return _framework; }
    std::size_t InstanceSize() const { return _instanceSize; }

    // The names of the types that an extension extends; empty for any other class.
    const std::vector<std::string>& ExtendedTypes() const { return _extendedTypes; }

    // Whether this is the given class or derives from it.
    bool IsAKindOf(std::string_view name) const;
    bool IsAKindOf(const ZEFMetaClass* other) const {
        for (const ZEFMetaClass* meta = this; meta; meta = meta->_base)
            if (meta == other) return true;
        return false;
    }

protected:
    explicit ZEFMetaClass(std::string_view name) : _name(name) {}
    ~ZEFMetaClass() = default;

    std::string _name;
    const ZEFMetaClass* _base = nullptr;
    Kind _kind = Kind::Implementation;
    const char* _framework = "";
    std::size_t _instanceSize = 0;
    std::vector<std::string> _extendedTypes;
};
