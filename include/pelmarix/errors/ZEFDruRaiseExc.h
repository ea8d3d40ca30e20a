// Raises the engine's exceptions, stamped with the place that Locate recorded last.
#pragma once

#include <pelmarix/Export.h>
#include <platform/knowledge/ZEFDru.h>
#include <platform/text/ZEFUnicodeString.h>

class ZEFDruException;

// Raises from this line: `ZEF_RAISE(InvalidType)`, `ZEF_RAISE(BadUnit, text)`.
#define ZEF_RAISE(Kind, ...) \
    (ZEFDruRaiseExc::Locate(__FILE__, __LINE__), ZEFDruRaiseExc::Raise##Kind(__VA_ARGS__))

class PELMARIX_EXPORT ZEFDruRaiseExc {
public:
    virtual ~ZEFDruRaiseExc() = default;

    static void Locate(const ZEFUnicodeString& file, int line);

    [[noreturn]] static void RaiseAssertFailed();
    [[noreturn]] static void RaiseBadUnit(const ZEFUnicodeString& text);
    [[noreturn]] static void RaiseBoundError(int lower, int upper, int index);
    [[noreturn]] static void RaiseConstObject();
    [[noreturn]] static void RaiseInvalidArg(const ZEFUnicodeString& text);
    [[noreturn]] static void RaiseInvalidType();
    [[noreturn]] static void RaiseNoCurrentParmFactory();
    [[noreturn]] static void RaiseNotApplyable(const ZEFUnicodeString& text);
    [[noreturn]] static void RaiseNotEvaluable(const ZEFUnicodeString& text);
    [[noreturn]] static void RaiseNotYetEvaluated();
    [[noreturn]] static void RaiseNotYetImplemented();
    [[noreturn]] static void RaiseNullPtrAccess();
    [[noreturn]] static void RaiseParseStop();
    [[noreturn]] static void RaiseUnderlyingError();
    [[noreturn]] static void RaiseUnrecognisedUnit(const ZEFUnicodeString& text);
    [[noreturn]] static void RaiseUnsetParameter(const ZEFUnicodeString& text);
    [[noreturn]] static void RaiseValueOutOfRange(double value, double bound,
                                                  ZEFDru::Boolean isGreater);
    [[noreturn]] static void RaiseWrongNumberArg();
    [[noreturn]] static void RaiseWrongTypesArg();

    // The recorded file and line.
    static ZEFUnicodeString filename_;
    static int entier_;

private:
    [[noreturn]] static void VasY(ZEFDruException* exception);
};
