#include <pelmarix/errors/ZEFPmxError.h>
#include <pelmarix/errors/ZEFPmxErrorManager.h>
#include <pelmarix/errors/ZEFTXOPmxInParamWarning.h>
#include <pelmarix/errors/ZEFTXOPmxOutOfBoundErr.h>
#include <pelmarix/errors/ZEFTXOPmxValueError.h>
#include <pelmarix/errors/ZEFTXOPmxWrongFormat.h>
#include <platform/component/Registration.h>

ZEF_REGISTER(Implementation<ZEFPmxError, ZEFTXOError>());
ZEF_REGISTER(Implementation<ZEFTXOPmxInParamWarning, ZEFPmxError>());
ZEF_REGISTER(Implementation<ZEFTXOPmxOutOfBoundErr, ZEFPmxError>());
ZEF_REGISTER(Implementation<ZEFTXOPmxValueError, ZEFPmxError>());
ZEF_REGISTER(Implementation<ZEFTXOPmxWrongFormat, ZEFPmxError>());

int ZEFPmxError::Throw() const {
    ZEFPmxErrorManager::Instance()->ErrorThrow(this);
    return 1;
}
