/*
 * Counts open prohibitions, so nested pairs work; an unmatched LogAuthorized leaves the count at
 * zero.
 */
#include <platform/structure/ZEFIExecLogEnv.h>

namespace {

int prohibitions = 0;

}  // namespace

void ZEFIExecLogEnv::LogForbidden() {
    ++prohibitions;
}

void ZEFIExecLogEnv::LogAuthorized() {
    if (prohibitions > 0) --prohibitions;
}

bool ZEFIExecLogEnv::IsLogAuthorized() {
    return prohibitions == 0;
}
