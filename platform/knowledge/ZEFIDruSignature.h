// The description of a function, a method or an event of the knowledge language.
#pragma once

#include <platform/collections/Lists.h>
#include <platform/knowledge/ZEFDru.h>

class ZEFDruEvalContext;
ZEF_DECLARE_HANDLE(ZEFIDruArg);
ZEF_DECLARE_HANDLE(ZEFIDruParm);
ZEF_DECLARE_HANDLE(ZEFIDruSignature);
ZEF_DECLARE_HANDLE(ZEFIDruType);

// Computes a function's result from its arguments.
using ZEFDruEvaluator = void (*)(ZEFListValZEFBaseUnknown_var* arguments, ZEFIDruParm_var result,
                                 const ZEFDruEvalContext* context);

// Whether a call with these arguments and this result makes sense.
using ZEFDruChecker = ZEFDru::Boolean (*)(ZEFListValZEFBaseUnknown_var* arguments,
                                          ZEFIDruParm_var result, const ZEFDruEvalContext* context);

class ZEFIDruSignature : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruSignature, ZEFBaseUnknown)

public:
    enum class Mode {
        Function = 1,
        Method = 2,
        Operator = 3,
        Statement = 4,
        Attribute = 5,
        Event = 6
    };

    virtual ZEFUnicodeString Name() const = 0;
    virtual Mode GetMode() const = 0;

    // The signature's own list of ZEFIDruArg; may be null when there is no argument.
    virtual const ZEFListValZEFBaseUnknown_var* Arguments() const = 0;
    virtual void AddArgument(const ZEFIDruArg_var& argument) = 0;
    virtual ZEFIDruType_var ResultType() const = 0;

    // Either may be null.
    virtual ZEFDruEvaluator GetEvaluator() const = 0;
    virtual ZEFDruChecker GetChecker() const = 0;

    // Whether a call may give more arguments than are listed.
    virtual bool HasVariableArguments() const = 0;
    virtual void SetVariableArguments(bool variable) = 0;

    // Whether a browser shows the signature.
    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};
