// An instance listener that notes what it hears, one line each: "Renamed Width Depth".
#pragma once

#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIInstanceListener.h>

#include <functional>
#include <string>
#include <vector>

// Turns each notification into a line of text, so that a test can compare a whole sequence of
// events with a list of strings. The overrides only build the line; Note stores it, calls react
// and reports success. Values are left out of the lines.
class RecordingListener final : public ZEFIInstanceListener {
public:
    using Instance = const ZEFIInstance_var&;
    using Text = const ZEFUnicodeString&;
    using Value = const ZEFIValue_var&;

    // Subscribes the new listener before returning it, so what happened to the instance earlier is
    // not heard.
    static ZEFHandle<RecordingListener> On(Instance instance) {
        auto listener = ZEFMake<RecordingListener>();
        instance->AddInstanceListener(listener);
        return listener;
    }

    // What was heard since the last call.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    // Runs after each note.
    std::function<void(Instance)> react;

    HRESULT Instanciated(Instance from, Text name, Value) override {
        return Note(from, "Instanciated " + name);
    }
    // The bare word means the instance itself; a removed attribute adds its name, as in "Removed
    // Width".
    HRESULT Removed(Instance from) override { return Note(from, "Removed"); }
    HRESULT Modification(Instance from) override { return Note(from, "Modification"); }
    HRESULT TypeChanged(Instance from) override { return Note(from, "TypeChanged"); }
    HRESULT AttributeChanged(Instance from, Text name, Value) override {
        return Note(from, "Changed " + name);
    }
    HRESULT AttributeAdded(Instance from, Text name, Value) override {
        return Note(from, "Added " + name);
    }
    HRESULT AttributeRemoved(Instance from, Text name) override {
        return Note(from, "Removed " + name);
    }
    HRESULT AttributeRenamed(Instance from, Text oldName, Text newName) override {
        return Note(from, "Renamed " + oldName + " " + newName);
    }
    HRESULT SpecificEvent(Instance from, const ZEFBaseUnknown_var&,
                          const ZEFListValZEFBaseUnknown_var&) override {
        return Note(from, "Event");
    }

private:
    HRESULT Note(Instance from, Text line) {
        _heard.emplace_back(line.View());
        // The line is stored first, so events that react causes come after it. A reaction that
        // changes the same instance can lead back here, and needs a condition of its own to stop.
        if (react) react(from);
        return S_OK;
    }

    std::vector<std::string> _heard;
};
