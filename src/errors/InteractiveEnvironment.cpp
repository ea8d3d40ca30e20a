#include "src/errors/InteractiveEnvironment.h"

#include <platform/documents/ZEFSession.h>
#include <platform/events/ZEFApplication.h>

ZEFITxoInteractiveEnvironment_var zef::FindInteractiveEnvironment() {
    if (ZEFITxoInteractiveEnvironment_var environment = ZEFSession::GetPtrSession())
        return environment;
    return ZEFApplication::MainApplication();
}
