// Finds leaked objects: while it is active, it keeps a record of each living object of the classes
// that report to it. Like those objects, it is for one thread at a time.
#pragma once

#include <platform/component/ZEFBaseUnknown.h>
#include <platform/text/ZEFUnicodeString.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PLATFORM_EXPORT ZEFVutMlkTracker {
public:
    // Collects what an object has to say about itself.
    class PLATFORM_EXPORT Printer {
    public:
        void Add(std::string_view name, const ZEFUnicodeString& value);
        const std::string& Text() const { return _text; }

    private:
        std::string _text;
    };

    using PrettyPrint = int (*)(const ZEFBaseUnknown* object, Printer& printer);

    // Stands for one tracked class, which calls it from its constructors, its destructor, AddRef
    // and Release. While the tracker is not active, each call costs one test.
    //
    //     constinit ZEFVutMlkTracker::TrackedClass tracked(Lamp::MetaObject, ZEF_FRAMEWORK, Print);
    class TrackedClass {
    public:
        constexpr TrackedClass(const ZEFMetaClass* (*metaObject)(), const char* framework,
                               PrettyPrint print = nullptr)
            : _metaObject(metaObject), _framework(framework), _print(print) {}

        void Constructed(const ZEFBaseUnknown* object) {
            const std::uint32_t serial = ++_constructions;
            if (serial == 1) Register(*this);
            if (_observed) NoteConstruction(*this, object, serial);
        }
        void Destroyed(const ZEFBaseUnknown* object) const {
            if (_observed) NoteDestruction(object);
        }

        // Both are called before the count changes.
        void AddingRef(const ZEFBaseUnknown* object) const {
            if (_observed) NoteReference(object, true);
        }
        void Releasing(const ZEFBaseUnknown* object) const {
            if (_observed) NoteReference(object, false);
        }

    private:
        friend ZEFVutMlkTracker;

        const ZEFMetaClass* (*_metaObject)();
        const char* _framework;
        PrettyPrint _print;
        std::atomic<std::uint32_t> _constructions = 0;
        bool _observed = false;
    };

    struct LiveObject {
        std::string className;
        std::string framework;
        std::uint32_t serial;  // 1 for the first object ever made of its class.
        std::uint32_t addRefs;
        std::uint32_t releases;
        std::string description;  // "Name=Width Type=LENGTH"
    };

    // Switching it off forgets the records.
    static void SetActive(bool active);

    // The objects made while the tracker was active that still live, by class and serial.
    static std::vector<LiveObject> LiveObjects();

private:
    static void Register(TrackedClass& tracked);
    static void NoteConstruction(const TrackedClass& tracked, const ZEFBaseUnknown* object,
                                 std::uint32_t serial);
    static void NoteDestruction(const ZEFBaseUnknown* object);
    static void NoteReference(const ZEFBaseUnknown* object, bool added);
};
