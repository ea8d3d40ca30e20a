// The engine's error manager, to which its error records are thrown.
#pragma once

#include <pelmarix/errors/ZEFTXOErrorManager.h>

class PELMARIX_EXPORT ZEFPmxErrorManager : public ZEFTXOErrorManager {
    ZEF_DECLARE_CLASS(ZEFPmxErrorManager)

public:
    // The one manager, made on first need. No reference is added.
    static ZEFPmxErrorManager* Instance();

    // Like ErrorCatch, but applies the behaviour to the oldest match alone and drops the others.
    // Answers 1 when there was a match.
    virtual int ErrorCatchOneShot(const char* typeName, int behavior,
                                  const ZEFBaseUnknown_var& source = nullptr);

protected:
    ZEFPmxErrorManager() = default;
    ~ZEFPmxErrorManager() override = default;
};
