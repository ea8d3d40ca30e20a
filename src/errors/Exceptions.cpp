// The kinds of exception and their raisers.
#include <pelmarix/errors/Exceptions.h>
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <pelmarix/units/ZEFDruNumbersDisplay.h>
#include <platform/component/Registration.h>
#include <platform/diagnostics/ZEFErrorLog.h>

#include <string>

namespace {

class ZEFDruAssertFailed final : public ZEFDruException {
    ZEF_PLAIN_EXCEPTION(ZEFDruAssertFailed)
};

class ZEFDruBoundError final : public ZEFDruException {
    ZEF_DECLARE_EXCEPTION(ZEFDruBoundError, ZEFDruException)

public:
    ZEFDruBoundError(int lower, int upper, int index) {
        SetMsg(
            {ZEFDruContext::ItoA(index), ZEFDruContext::ItoA(lower), ZEFDruContext::ItoA(upper)});
    }
};

class ZEFDruInvalidArg final : public ZEFDruException {
    ZEF_TEXT_EXCEPTION(ZEFDruInvalidArg)
};

class ZEFDruNotYetImplemented final : public ZEFDruException {
    ZEF_PLAIN_EXCEPTION(ZEFDruNotYetImplemented)
};

class ZEFDruNullPtrAccess final : public ZEFDruException {
    ZEF_PLAIN_EXCEPTION(ZEFDruNullPtrAccess)
};

class ZEFDruUnderlyingError final : public ZEFDruException {
    ZEF_PLAIN_EXCEPTION(ZEFDruUnderlyingError)
};

class ZEFDruUnsetParameter final : public ZEFDruException {
    ZEF_TEXT_EXCEPTION(ZEFDruUnsetParameter)
};

ZEFUnicodeString WithAllDecimals(double number) {
    return ZEFDruNumbersDisplay::DoubleToUString(number, REALS_DECIMALS_NB, false, false);
}

}  // namespace

ZEFDruValueOutOfRange::ZEFDruValueOutOfRange(double value, double bound,
                                             ZEFDru::Boolean isGreater) {
    SetMsgOfKey(isGreater ? "ZEFDruValueOutOfRangeGT" : "ZEFDruValueOutOfRangeLW",
                {WithAllDecimals(value), WithAllDecimals(bound)});
}

ZEFUnicodeString ZEFDruRaiseExc::filename_;
int ZEFDruRaiseExc::entier_ = 0;

void ZEFDruRaiseExc::Locate(const ZEFUnicodeString& file, int line) {
    filename_ = file;
    entier_ = line;
}

void ZEFDruRaiseExc::VasY(ZEFDruException* exception) {
    exception->Locate(filename_, entier_);
    if (ZEFDruDev())
        ZEFPrintDiagnostic(std::string("[W] Dru: an exception (") + exception->IsA() +
                           ") has been raised\n");
    exception->Throw(__FILE__, __LINE__);
}

// Registers a kind and defines its raiser.
#define ZEF_DEFINE_KIND(Kind, parameters, ...)          \
    void ZEFDruRaiseExc::Raise##Kind parameters {       \
        VasY(ZEFMake<ZEFDru##Kind>(__VA_ARGS__).Get()); \
    }                                                   \
    ZEF_REGISTER(Implementation<ZEFDru##Kind, ZEFDruException>())

ZEF_DEFINE_KIND(AssertFailed, ());
ZEF_DEFINE_KIND(BadUnit, (const ZEFUnicodeString& text), text);
ZEF_DEFINE_KIND(BoundError, (int lower, int upper, int index), lower, upper, index);
ZEF_DEFINE_KIND(ConstObject, ());
ZEF_DEFINE_KIND(InvalidArg, (const ZEFUnicodeString& text), text);
ZEF_DEFINE_KIND(InvalidType, ());
ZEF_DEFINE_KIND(NoCurrentParmFactory, ());
ZEF_DEFINE_KIND(NotApplyable, (const ZEFUnicodeString& text), text);
ZEF_DEFINE_KIND(NotEvaluable, (const ZEFUnicodeString& text), text);
ZEF_DEFINE_KIND(NotYetEvaluated, ());
ZEF_DEFINE_KIND(NotYetImplemented, ());
ZEF_DEFINE_KIND(NullPtrAccess, ());
ZEF_DEFINE_KIND(ParseStop, ());
ZEF_DEFINE_KIND(UnderlyingError, ());
ZEF_DEFINE_KIND(UnrecognisedUnit, (const ZEFUnicodeString& text), text);
ZEF_DEFINE_KIND(UnsetParameter, (const ZEFUnicodeString& text), text);
ZEF_DEFINE_KIND(ValueOutOfRange, (double value, double bound, ZEFDru::Boolean isGreater), value,
                bound, isGreater);
ZEF_DEFINE_KIND(WrongNumberArg, ());
ZEF_DEFINE_KIND(WrongTypesArg, ());
