// What the formula language offers the engine: signatures, constants and evaluation. When there is
// such a language, the volatile parameter factory answers this interface.
#pragma once

#include <platform/knowledge/ZEFIDruArg.h>
#include <platform/knowledge/ZEFIDruSignature.h>

ZEF_DECLARE_HANDLE(ZEFIDruFunctionFactory);
ZEF_DECLARE_HANDLE(ZEFIDruInst);
ZEF_DECLARE_HANDLE(ZEFIDruMagnitude);

class ZEFIDruFunctionFactory : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruFunctionFactory, ZEFBaseUnknown)

public:
    virtual ZEFIDruArg_var CreateArg(const ZEFUnicodeString& name, const ZEFIDruType_var& type,
                                     ZEFIDruArg::Mode mode) = 0;
    virtual ZEFIDruSignature_var CreateFunction(const ZEFUnicodeString& name,
                                                const ZEFIDruType_var& resultType,
                                                ZEFDruEvaluator evaluator, ZEFDruChecker checker,
                                                ZEFIDruSignature::Mode mode) = 0;
    virtual ZEFIDruSignature_var CreateEvent(const ZEFUnicodeString& name) = 0;

    // The checker of a function whose arguments and result all have one dimension.
    virtual ZEFDruChecker GetStandardMagnitudeChecker() const = 0;

    // A constant replaces the one of the same name and type.
    virtual void AddConstant(const ZEFIDruParm_var& constant) = 0;
    virtual ZEFListValZEFBaseUnknown_var Constants() const = 0;

    // Makes sure that the language's functions are there. Called often, and from within itself.
    virtual void InitMethods() = 0;

    // The value of a formula, for a magnitude that may be empty. Empty when there is no result.
    virtual ZEFIDruInst_var Evaluate(const ZEFUnicodeString& text,
                                     const ZEFIDruMagnitude_var& magnitude) = 0;
};
