/*
 * Keeps one registry of meta-objects and turns what is registered for them into tables that say
 * who answers each interface. A record is made by name on first mention; the Commit functions
 * later fill it in, or attach extensions and conditions to a type's name. BuildRoutes walks a
 * record's bases, reading the attachments at each level, and AddRoutes writes the result into
 * _routes and _ranks. A registration that can change such a table raises registrationGeneration,
 * which BuildRoutes stamps on the table it makes.
 */
#include "platform/component/private/ClassRecord.h"

#include <platform/component/ZEFMetaClass.h>
#include <platform/diagnostics/Assert.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

namespace zef {

using registration::ConditionDescription;

// A table whose stamp differs from this was built before the latest class or condition
// registration.
std::uint32_t registrationGeneration = 1;

// Every meta-object, and what was registered by name for it.
class ClassRegistry {
public:
    struct Attachments {
        std::vector<const ClassRecord*> extensions;  // The latest first, in both.
        std::vector<ConditionDescription> conditions;
    };

    // Never destroyed: other libraries' static destructors still make queries.
    static ClassRegistry& Get() {
        static auto* const registry = new ClassRegistry;
        return *registry;
    }

    const ClassRecord* Find(std::string_view name) {
        const std::lock_guard lock(_namesMutex);
        const auto found = _classes.find(name);
        return found == _classes.end() ? nullptr : found->second;
    }

    const ClassRecord* FindByIdentifier(std::string_view identifier) const {
        const auto found = _identifiers.find(identifier);
        return found == _identifiers.end() ? nullptr : found->second;
    }

    // The kind and base count only when the name is new: a later call with other values gets the
    // existing record unchanged.
    ClassRecord& Named(std::string_view name, ZEFMetaClass::Kind kind, const ZEFMetaClass* base) {
        const std::lock_guard lock(_namesMutex);
        if (const auto found = _classes.find(name); found != _classes.end()) return *found->second;
        ClassRecord* record = MakeRecord(name, kind, base);
        // The key has to view the record's own string, because the caller's characters may be gone
        // after the call.
        return *(_classes[record->_name] = record);
    }

    // The base is part of the key, so one name under two bases gives two records. They stay out of
    // _classes, so Find does not see them.
    const ClassRecord* LateType(std::string_view name, const ZEFMetaClass* base) {
        const std::lock_guard lock(_namesMutex);
        if (const auto found = _lateTypes.find({base, name}); found != _lateTypes.end())
            return found->second;
        const ClassRecord* record = MakeRecord(name, ZEFMetaClass::Kind::Implementation, base);
        return _lateTypes[{base, record->_name}] = record;
    }

    // Going by name lets an extension be registered before its type is mentioned, and gives a C++
    // class and a late type of the same name the same attachments.
    const Attachments* AttachedTo(const std::string& name) const {
        const auto found = _attachments.find(name);
        return found == _attachments.end() ? nullptr : &found->second;
    }

    std::uint32_t SlotOf(const ClassRecord& interfaceRecord) {
        // Zero means that no slot has been given yet, so numbering starts at 1 and index 0 of
        // _ranks stays unused.
        if (interfaceRecord._slot == 0) interfaceRecord._slot = ++_lastSlot;
        return interfaceRecord._slot;
    }

    // Extensions of one base can meet on a component, and each needs adapters of its own.
    std::uint32_t InheritedAdapterKey(const ClassRecord& extension, std::uint32_t keyInBase) {
        // Extensions with face keys 7 and 9 that inherit the answer keyed 3 look up {7, 3} and {9,
        // 3} and get two different keys. Remembering them makes a rebuilt table give the same key
        // as before, so that adapters already made under it can still be found.
        std::uint32_t& key = _inheritedAdapterKeys[{extension._faceKey, keyInBase}];
        if (key == 0) key = ++_lastFaceKey;
        return key;
    }

    // LateType locks _namesMutex, which is not recursive, so this function must not hold that lock
    // around its loops.
    std::vector<std::string> Supporting(ZEFIID interfaceId) {
        std::set<std::string> names;
        for (const auto& [name, record] : _classes)
            if (record->_kind == ZEFMetaClass::Kind::Implementation && record->RouteTo(interfaceId))
                names.emplace(name);
        // A type known only through its attachments has no entry in _classes, so it is tried as a
        // late type. A name that passes both loops is kept once by the set.
        for (const auto& [name, attached] : _attachments)
            if (LateType(name, ZEFBaseUnknown::MetaObject())->RouteTo(interfaceId))
                names.insert(name);
        return {names.begin(), names.end()};
    }

    void Describe(const registration::ClassDescription& description, const char* framework) {
        ClassRecord& record = Mutable(description.meta);
        // OfClass makes records without a base, so a base here shows that a description has
        // already been applied.
        if (record._base)
            ZEFFatalError("Two classes are registered as " + record._name, __FILE__, __LINE__);
        record._base = description.base;
        record._kind = description.kind;
        record._framework = framework;
        record._instanceSize = description.instanceSize;
        record._extendedTypes = description.extendedTypes;
        record._make = description.make;
        // Face and adapter keys come from one counter and so cannot coincide: starting from 0, a
        // class with two answers takes 1 for itself and 2 and 3 for its adapters.
        record._faceKey = ++_lastFaceKey;
        for (const auto& [meta, makeAdapter] : description.answers)
            record._answers.push_back({&ClassRecord::Of(meta), makeAdapter, ++_lastFaceKey});
        for (const std::string& name : description.extendedTypes) {
            auto& extensions = _attachments[name].extensions;
            // Inserting at the front lets the latest registration win, since AddRoutes keeps the
            // first route it meets.
            extensions.insert(extensions.begin(), &record);
        }
        ++registrationGeneration;
    }

    void Describe(const registration::InterfaceDescription& description, const char* framework) {
        ClassRecord& record = Mutable(description.meta);
        record._framework = framework;
        // The map holds a view, not a copy, so the identifier's characters must last as long as
        // the registry. The generation stays as it is, because no answer or condition changes.
        _identifiers[description.identifier] = &record;
    }

    void Describe(const ConditionDescription& description) {
        auto& conditions = _attachments[description.className].conditions;
        conditions.insert(conditions.begin(), description);
        ++registrationGeneration;
    }

private:
    static ClassRecord& Mutable(const ZEFMetaClass* meta) {
        // MakeRecord creates its records non-const, which is what makes it legal to cast away the
        // const of the public pointers.
        return const_cast<ClassRecord&>(ClassRecord::Of(meta));
    }

    static ClassRecord* MakeRecord(std::string_view name, ZEFMetaClass::Kind kind,
                                   const ZEFMetaClass* base) {
        auto* record = new ClassRecord(name);
        record->_kind = kind;
        record->_base = base;
        // An interface with a base answers itself without an adapter, so a class whose chain of
        // bases reaches it offers it too. Key 0 is never used, as there is no adapter to find.
        if (kind == ZEFMetaClass::Kind::Interface && base)
            record->_answers.push_back({record, nullptr, 0});
        return record;
    }

    // Meta-objects are made on first mention, which may happen under a singleton's first call on
    // any thread. The keys point into the records.
    std::mutex _namesMutex;
    std::unordered_map<std::string_view, ClassRecord*> _classes;
    std::map<std::pair<const ZEFMetaClass*, std::string_view>, const ClassRecord*> _lateTypes;

    std::unordered_map<std::string_view, const ClassRecord*> _identifiers;
    std::unordered_map<std::string, Attachments> _attachments;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> _inheritedAdapterKeys;
    std::uint32_t _lastSlot = 0;
    std::uint32_t _lastFaceKey = 0;
};

// Looks at this exact name only: extensions of a base, or conditions alone, do not count.
bool ClassRecord::IsExtended() const {
    const auto* attached = ClassRegistry::Get().AttachedTo(_name);
    return attached && !attached->extensions.empty();
}

// The first route found for an interface wins. A condition governs what is offered by its own class
// and by the bases above it, not what a subclass offers anew.
void ClassRecord::BuildRoutes() const {
    _routes.clear();
    _ranks.clear();
    std::vector<ConditionDescription> conditions;
    // The order decides who wins: at each level the extensions come before the class's own
    // answers, and a whole level comes before its base. A subclass's own answer therefore beats an
    // extension of its base.
    for (const ClassRecord* level = this; level; level = level->BaseRecord()) {
        if (const auto* attached = ClassRegistry::Get().AttachedTo(level->_name)) {
            // Conditions pile up on the way up and must be added before this level's routes. The
            // routes of lower levels are already written and stay unaffected.
            conditions.insert(conditions.end(), attached->conditions.begin(),
                              attached->conditions.end());
            for (const ClassRecord* extension : attached->extensions)
                for (const ClassRecord* part = extension; part; part = part->BaseRecord())
                    AddRoutes(*part, extension, conditions);
        }
        AddRoutes(*level, nullptr, conditions);
    }
    _routesGeneration = registrationGeneration;
}

void ClassRecord::AddRoutes(const ClassRecord& provider, const ClassRecord* extension,
                            const std::vector<ConditionDescription>& conditions) const {
    for (const Answer& answer : provider._answers) {
        const std::uint32_t slot = ClassRegistry::Get().SlotOf(*answer.interfaceRecord);
        if (slot >= _ranks.size()) _ranks.resize(slot + 1);
        // A route with a condition also takes the slot, so no later route is recorded as a
        // fallback.
        if (_ranks[slot] != 0) continue;

        // The list runs from the subclass upwards, latest first within a level, so the first match
        // is the nearest condition.
        const auto nearest = std::find_if(conditions.begin(), conditions.end(), [&](const auto& c) {
            return c.interfaceMeta == answer.interfaceRecord;
        });
        std::uint32_t adapterKey = answer.adapterKey;
        // The key stored in the answer belongs to the base that declared it; an extension that
        // inherits the answer needs its own.
        if (answer.makeAdapter && extension && extension != &provider)
            adapterKey = ClassRegistry::Get().InheritedAdapterKey(*extension, adapterKey);
        _routes.push_back({.extension = extension,
                           .makeAdapter = answer.makeAdapter,
                           .condition = nearest == conditions.end() ? nullptr : nearest->holds,
                           .adapterKey = adapterKey});
        // The rank is the route's index plus one, leaving 0 for no route: the third route gets
        // rank 3 and sits at _routes[2].
        _ranks[slot] = static_cast<std::uint16_t>(_routes.size());
    }
}

namespace registration {

void Commit(const ClassDescription& description, const char* framework) {
    ClassRegistry::Get().Describe(description, framework);
}

void Commit(const InterfaceDescription& description, const char* framework) {
    ClassRegistry::Get().Describe(description, framework);
}

void Commit(const ConditionDescription& description, const char*) {
    ClassRegistry::Get().Describe(description);
}

}  // namespace registration
}  // namespace zef

using zef::ClassRegistry;

const ZEFMetaClass* ZEFMetaClass::Find(std::string_view name) {
    return ClassRegistry::Get().Find(name);
}

const ZEFMetaClass* ZEFMetaClass::FindByIdentifier(std::string_view identifier) {
    return ClassRegistry::Get().FindByIdentifier(identifier);
}

const ZEFMetaClass* ZEFMetaClass::LateType(std::string_view name, const ZEFMetaClass* base) {
    return ClassRegistry::Get().LateType(name, base);
}

std::vector<std::string> ZEFMetaClass::ListOfSupportedClass(std::string_view interfaceName) {
    const ZEFMetaClass* meta = Find(interfaceName);
    if (!meta) return {};
    return ClassRegistry::Get().Supporting(ZEFIID(meta));
}

const ZEFMetaClass* ZEFMetaClass::OfClass(std::string_view name) {
    return &ClassRegistry::Get().Named(name, Kind::Implementation, nullptr);
}

const ZEFMetaClass* ZEFMetaClass::OfInterface(std::string_view name, const ZEFMetaClass* base) {
    return &ClassRegistry::Get().Named(name, Kind::Interface, base);
}

// Compares text, so a late type matches its own name even when a C++ class shares it. The overload
// that takes a meta-object compares addresses and tells the two apart.
bool ZEFMetaClass::IsAKindOf(std::string_view name) const {
    for (const ZEFMetaClass* meta = this; meta; meta = meta->_base)
        if (meta->_name == name) return true;
    return false;
}
