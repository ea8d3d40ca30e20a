#include "tests/support/RecordingEnvironment.h"

#include <platform/component/Registration.h>

namespace {

// A class is registered once, so each kind of owner has one of its own.
class SessionRecorder final : public RecordingEnvironment {
    ZEF_DECLARE_CLASS(SessionRecorder)
};

class ApplicationRecorder final : public RecordingEnvironment {
    ZEF_DECLARE_CLASS(ApplicationRecorder)
};

}  // namespace

ZEF_REGISTER(Implementation<RecordingEnvironment, ZEFITxoInteractiveEnvironment>());

// The extensions are registered only here, so that they come before those of any library.
RecordingEnvironment& RecordingEnvironment::AttachTo(const ZEFBaseUnknown& owner) {
    if (owner.IsAKindOf("ZEFApplication")) {
        ZEF_REGISTER(DataExtension<ApplicationRecorder, RecordingEnvironment>("ZEFApplication"));
    } else {
        ZEF_REGISTER(DataExtension<SessionRecorder, RecordingEnvironment>("ZEFSession"));
    }
    return *ZEFHandle<RecordingEnvironment>(ZEFITxoInteractiveEnvironment_var(&owner));
}

ZEFBaseUnknown_var RecordingEnvironment::GetUIObject(std::string_view interfaceName) const {
    const auto found = uiObjects.find(std::string(interfaceName));
    return found == uiObjects.end() ? nullptr : found->second;
}

HRESULT RecordingEnvironment::ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                                   const void* context) {
    if (to == ZEFComponentState::Destroyed) uiObjects.clear();
    return ZEFITxoInteractiveEnvironment::ChangeComponentState(from, to, context);
}

int RecordingEnvironment::Note(Text operation, Text first, Text second, Text third) {
    calls.emplace_back((operation + " " + first + "|" + second + "|" + third).View());
    return answer;
}
