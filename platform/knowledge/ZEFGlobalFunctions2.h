// Reaches the process-wide naming manager.
#pragma once

#include <platform/Export.h>
#include <platform/knowledge/ZEFITxoNamingManager.h>

class PLATFORM_EXPORT ZEFGlobalFunctions2 {
public:
    // The object of the class "ZEFTxoNamingManager", which the host registers. Never null: in a
    // program without that class every path is empty.
    static ZEFITxoNamingManager_var GetNamingManager();
};
