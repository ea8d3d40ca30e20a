#include <platform/component/Registration.h>
#include <platform/events/ZEFApplication.h>
#include <platform/events/ZEFCommand.h>

ZEF_REGISTER(Implementation<ZEFCommand, ZEFCallbackManager>());

ZEFCommand::ZEFCommand(const ZEFCommand* father, const ZEFUnicodeString& name)
    : _father(father), _name(name) {}

void ZEFCommand::RequestDelayedDestruction() {
    ZEFBaseUnknown_var reference = ZEFBaseUnknown_var::Adopt(this);
    if (ZEFApplication* application = ZEFApplication::MainApplication())
        application->_commandsToDestroy.push_back(std::move(reference));
}
