// Which generation and release of the platform this is.
#pragma once

#include <platform/Export.h>

struct ZEFLevelInfo {
    static constexpr int kGenerationQ2 = 2;
    static constexpr int kGenerationQ3 = 3;

    int version;  // The generation.
    int release;
};

PLATFORM_EXPORT ZEFLevelInfo ZEFGetMORVALevelInfo();
