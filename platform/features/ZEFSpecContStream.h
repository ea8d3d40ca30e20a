// The events of a feature container.
#pragma once

#include <platform/events/Callbacks.h>

class ZEFSpecContStream {
public:
    // Sent, without a notification, while the container and its members still live.
    static constexpr ZEFCallbackEvent EvtRemoveContainer() { return "OnRemoveContainer"; }
};
