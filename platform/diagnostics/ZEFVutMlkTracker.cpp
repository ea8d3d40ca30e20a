/*
 * One tracker for the process holds the classes that have reported and a map from object address
 * to record. A class joins at its first construction, and SetActive copies the switch into each
 * listed class, so that the inline calls test only a flag of their own. Destruction erases a
 * record, and LiveObjects reports those that remain.
 */
#include <platform/diagnostics/ZEFVutMlkTracker.h>

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace {

struct Record {
    const ZEFVutMlkTracker::TrackedClass* tracked;
    std::uint32_t serial;
    std::uint32_t addRefs = 0;
    std::uint32_t releases = 0;
};

struct Tracker {
    bool active = false;
    std::vector<ZEFVutMlkTracker::TrackedClass*> classes;
    std::unordered_map<const ZEFBaseUnknown*, Record> records;
};

// Never destroyed: tracked objects die in other libraries' static destructors.
Tracker& TheTracker() {
    static auto* const tracker = new Tracker;
    return *tracker;
}

}  // namespace

void ZEFVutMlkTracker::Printer::Add(std::string_view name, const ZEFUnicodeString& value) {
    if (!_text.empty()) _text += ' ';
    _text.append(name).append("=").append(value.View());
}

void ZEFVutMlkTracker::SetActive(bool active) {
    Tracker& tracker = TheTracker();
    tracker.active = active;
    for (TrackedClass* tracked : tracker.classes) tracked->_observed = active;
    // Destructions go unnoted while the tracker is off, so records kept now could come to name
    // dead objects.
    if (!active) tracker.records.clear();
}

std::vector<ZEFVutMlkTracker::LiveObject> ZEFVutMlkTracker::LiveObjects() {
    const auto records = TheTracker().records;  // Printing an object may make and count others.
    std::vector<LiveObject> objects;
    for (const auto& [object, record] : records) {
        const TrackedClass& tracked = *record.tracked;
        Printer printer;
        if (tracked._print) tracked._print(object, printer);
        objects.push_back({tracked._metaObject()->Name(), tracked._framework, record.serial,
                           record.addRefs, record.releases, printer.Text()});
    }
    // The map has no useful order of its own.
    std::sort(objects.begin(), objects.end(), [](const LiveObject& a, const LiveObject& b) {
        return std::tie(a.className, a.serial) < std::tie(b.className, b.serial);
    });
    return objects;
}

void ZEFVutMlkTracker::Register(TrackedClass& tracked) {
    TheTracker().classes.push_back(&tracked);
    // SetActive could not reach a class that was not yet listed. Constructed tests the flag right
    // after this, so even the first object is recorded.
    tracked._observed = TheTracker().active;
}

void ZEFVutMlkTracker::NoteConstruction(const TrackedClass& tracked, const ZEFBaseUnknown* object,
                                        std::uint32_t serial) {
    // A later report for the same address replaces the earlier one, as when a tracked base class
    // and then its tracked subclass report one object.
    TheTracker().records.insert_or_assign(object, Record{&tracked, serial});
}

void ZEFVutMlkTracker::NoteDestruction(const ZEFBaseUnknown* object) {
    TheTracker().records.erase(object);
}

void ZEFVutMlkTracker::NoteReference(const ZEFBaseUnknown* object, bool added) {
    auto& records = TheTracker().records;
    // An object made before the tracker was switched on has no record, and its references are not
    // counted.
    if (const auto found = records.find(object); found != records.end())
        ++(added ? found->second.addRefs : found->second.releases);
}
