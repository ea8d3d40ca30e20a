#include <pelmarix/errors/Messages.h>
#include <pelmarix/errors/ZEFDruErrorMKS.h>
#include <pelmarix/errors/ZEFDruParseError.h>
#include <platform/component/Registration.h>

ZEF_REGISTER(Implementation<ZEFDruErrorMKS, ZEFDruParseException>());
ZEF_REGISTER(Implementation<ZEFDruAssignMKS, ZEFDruErrorMKS>());
ZEF_REGISTER(Implementation<ZEFDruCompareMKS, ZEFDruErrorMKS>());

namespace {

ZEFDruParseError* NewBlankWarning() {
    return new ZEFDruParseError("", 0, ZEFDru::False);
}

ZEFUnicodeString DisplayName(const ZEFUnicodeString& dimension) {
    return dimension == "Scalar" ? ZEFGetNlsString("ZEFLiteralTypes", "SCALAR") : dimension;
}

}  // namespace

ZEFDruAssignMKS::ZEFDruAssignMKS(const ZEFUnicodeString& valueDimension,
                                 const ZEFUnicodeString& targetDimension,
                                 const ZEFUnicodeString& function)
    : ZEFDruErrorMKS(NewBlankWarning()) {
    SetMessageText(ZEFGetNlsString(
        "ZEFDruErrors", function.IsNull() ? "ZEFDruAssignMKS" : "ZEFDruAssignFctMKS",
        {DisplayName(valueDimension), DisplayName(targetDimension), function}));
    GetParseError()->Set(ToString());
}

ZEFDruCompareMKS::ZEFDruCompareMKS(const ZEFUnicodeString& firstDimension,
                                   const ZEFUnicodeString& operation,
                                   const ZEFUnicodeString& secondDimension)
    : ZEFDruErrorMKS(NewBlankWarning()) {
    SetMsg({operation, DisplayName(firstDimension), DisplayName(secondDimension)});
    GetParseError()->Set(ToString());
}
