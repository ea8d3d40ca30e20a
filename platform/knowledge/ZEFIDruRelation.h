// A relation of the knowledge language, which reads some parameters and writes others.
#pragma once

#include <platform/collections/Lists.h>
#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIDruParm);
ZEF_DECLARE_HANDLE(ZEFIDruRelation);
ZEF_DECLARE_HANDLE(ZEFIDruType);

class ZEFIDruRelation : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruRelation, ZEFBaseUnknown)

public:
    virtual ZEFIDruType_var Type() const = 0;

    // Whether the relation is listed among those that the user can see.
    virtual bool IsVisible() const = 0;

    // Says that the user may no longer edit one of the relation's outputs.
    virtual void NotifyOutputReadOnly() = 0;

    // Puts a parameter wherever the relation uses another.
    virtual void ReplaceParameter(const ZEFIDruParm_var& current,
                                  const ZEFIDruParm_var& replacement) = 0;

    // A formula valuates the first of its outputs.
    virtual ZEFListValZEFBaseUnknown_var OutParameters() const = 0;
    virtual ZEFListValZEFBaseUnknown_var InParameters() const = 0;

    // Valuates the outputs from the inputs.
    virtual void Evaluate() = 0;
};
