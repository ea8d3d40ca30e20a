// Tells that its source, a parameter, has been hidden or shown.
#pragma once

#include <pelmarix/errors/ZEFTXOEvent.h>

class PELMARIX_EXPORT ZEFTXOEventHideShowParameter : public ZEFTXOEvent {
    ZEF_DECLARE_CLASS(ZEFTXOEventHideShowParameter)

public:
    explicit ZEFTXOEventHideShowParameter(const ZEFBaseUnknown_var& parameter = nullptr)
        : ZEFTXOEvent(parameter) {}
};
