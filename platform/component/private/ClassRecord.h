// The whole of a meta-object: what was registered for it, and the table that answers its queries.
#pragma once

#include <platform/component/Registration.h>

#include <cstdint>
#include <vector>

namespace zef {

class ClassRecord;

// How objects of one class answer one interface.
struct Route {
    const ClassRecord* extension = nullptr;  // Null when the component itself answers.
    registration::AdapterFactory makeAdapter = nullptr;
    registration::ConditionFunction condition = nullptr;
    std::uint32_t adapterKey = 0;
};

// Grows with each registration, which puts every table out of date.
extern std::uint32_t registrationGeneration;

class ClassRecord final : public ZEFMetaClass {
public:
    static const ClassRecord& Of(const ZEFMetaClass* meta) {
        return static_cast<const ClassRecord&>(*meta);
    }

    // Null when the interface is not answered. Valid until the next registration.
    const Route* RouteTo(ZEFIID interfaceId) const {
        if (_routesGeneration != registrationGeneration) BuildRoutes();
        const std::uint32_t slot = Of(interfaceId.MetaObject())._slot;
        return slot < _ranks.size() && _ranks[slot] != 0 ? &_routes[_ranks[slot] - 1] : nullptr;
    }

    // Null unless the class is an extension or was registered as creatable.
    registration::Factory Factory() const { return _make; }

    // Tells this class's object from the other faces of a component.
    std::uint32_t FaceKey() const { return _faceKey; }

    // Whether any extension is registered for this name.
    bool IsExtended() const;

private:
    friend class ClassRegistry;

    struct Answer {
        const ClassRecord* interfaceRecord;
        registration::AdapterFactory makeAdapter;
        std::uint32_t adapterKey;
    };

    explicit ClassRecord(std::string_view name) : ZEFMetaClass(name) {}

    const ClassRecord* BaseRecord() const { return static_cast<const ClassRecord*>(_base); }
    void BuildRoutes() const;
    void AddRoutes(const ClassRecord& provider, const ClassRecord* extension,
                   const std::vector<registration::ConditionDescription>& conditions) const;

    registration::Factory _make = nullptr;
    std::uint32_t _faceKey = 0;
    std::vector<Answer> _answers;
    mutable std::uint32_t _slot = 0;  // As an interface, its place in the tables; 0 for none yet.
    mutable std::uint32_t _routesGeneration = 0;
    mutable std::vector<Route> _routes;
    mutable std::vector<std::uint16_t> _ranks;  // By slot: which route, from 1; 0 for none.
};

}  // namespace zef
