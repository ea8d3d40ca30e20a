/*
 * Reports the platform's level, fixed here as generation 2, release 1.
 */
#include <platform/resources/ReleaseLevel.h>

ZEFLevelInfo ZEFGetMORVALevelInfo() {
    return {.version = ZEFLevelInfo::kGenerationQ2, .release = 1};
}
