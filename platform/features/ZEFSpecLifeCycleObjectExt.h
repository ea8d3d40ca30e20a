// The base of the extensions that act on the removal of the features of a type.
#pragma once

#include <platform/documents/LifeCycleObject.h>

class PLATFORM_EXPORT ZEFSpecLifeCycleObjectExt : public LifeCycleObject {
    ZEF_DECLARE_CLASS(ZEFSpecLifeCycleObjectExt)

public:
    // Removes the feature with its components, each through its own LifeCycleObject, and takes it
    // from its father. References to it read as empty. A startup goes only with its document.
    void remove(int mode = kDelete) override;
};
