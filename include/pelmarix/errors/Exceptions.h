// The kinds of exception that callers can catch by their own class. ZEFDruRaiseExc raises a few
// more, which are caught as ZEFDruException.
#pragma once

#include <pelmarix/errors/ZEFDruException.h>
#include <platform/knowledge/ZEFDru.h>

// The body of an exception whose message has no parameter, and of one whose message has a text.
#define ZEF_PLAIN_EXCEPTION(Name)                \
    ZEF_DECLARE_EXCEPTION(Name, ZEFDruException) \
public:                                          \
    Name() {                                     \
        SetMsg();                                \
    }

#define ZEF_TEXT_EXCEPTION(Name)                  \
    ZEF_DECLARE_EXCEPTION(Name, ZEFDruException)  \
public:                                           \
    explicit Name(const ZEFUnicodeString& text) { \
        SetMsg({text});                           \
    }

class PELMARIX_EXPORT ZEFDruBadUnit : public ZEFDruException {
    ZEF_TEXT_EXCEPTION(ZEFDruBadUnit)
};

class PELMARIX_EXPORT ZEFDruConstObject : public ZEFDruException {
    ZEF_PLAIN_EXCEPTION(ZEFDruConstObject)
    using ZEFDruException::ZEFDruException;
};

class PELMARIX_EXPORT ZEFDruInvalidType : public ZEFDruException {
    ZEF_PLAIN_EXCEPTION(ZEFDruInvalidType)
    using ZEFDruException::ZEFDruException;
};

class PELMARIX_EXPORT ZEFDruNoCurrentParmFactory : public ZEFDruException {
    ZEF_PLAIN_EXCEPTION(ZEFDruNoCurrentParmFactory)
};

class PELMARIX_EXPORT ZEFDruNotApplyable : public ZEFDruException {
    ZEF_TEXT_EXCEPTION(ZEFDruNotApplyable)
};

class PELMARIX_EXPORT ZEFDruNotEvaluable : public ZEFDruException {
    ZEF_TEXT_EXCEPTION(ZEFDruNotEvaluable)
};

class PELMARIX_EXPORT ZEFDruNotYetEvaluated : public ZEFDruException {
    ZEF_PLAIN_EXCEPTION(ZEFDruNotYetEvaluated)
};

class PELMARIX_EXPORT ZEFDruParseStop : public ZEFDruException {
    ZEF_PLAIN_EXCEPTION(ZEFDruParseStop)
    using ZEFDruException::ZEFDruException;
};

class PELMARIX_EXPORT ZEFDruUnrecognisedUnit : public ZEFDruException {
    ZEF_TEXT_EXCEPTION(ZEFDruUnrecognisedUnit)
};

class PELMARIX_EXPORT ZEFDruValueOutOfRange : public ZEFDruException {
    ZEF_DECLARE_EXCEPTION(ZEFDruValueOutOfRange, ZEFDruException)

public:
    ZEFDruValueOutOfRange(double value, double bound, ZEFDru::Boolean isGreater);
};

class PELMARIX_EXPORT ZEFDruWrongNumberArg : public ZEFDruException {
    ZEF_PLAIN_EXCEPTION(ZEFDruWrongNumberArg)
};

class PELMARIX_EXPORT ZEFDruWrongTypesArg : public ZEFDruException {
    ZEF_PLAIN_EXCEPTION(ZEFDruWrongTypesArg)
};
