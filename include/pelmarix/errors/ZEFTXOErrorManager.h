// The engine's error manager, as the other libraries of the platform know it.
#pragma once

#include <pelmarix/errors/ZEFTXOErrorManagerBase.h>

class PELMARIX_EXPORT ZEFTXOErrorManager : public ZEFTXOErrorManagerBase {
    ZEF_DECLARE_CLASS(ZEFTXOErrorManager)

public:
    // The one manager, made on first need. No reference is added.
    static ZEFTXOErrorManager* Instance();

    // Lets go of the manager. Its records are dropped without notice.
    static void Delete();

protected:
    ZEFTXOErrorManager() = default;
    ~ZEFTXOErrorManager() override;

    static ZEFTXOErrorManager* _instance;  // A ZEFPmxErrorManager.
};
