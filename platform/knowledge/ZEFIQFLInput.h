// Marks the feature that is the near end of a link between documents. It tells what it designates
// through ZEFIExternalLink.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIQFLInput);

class ZEFIQFLInput : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIQFLInput, ZEFBaseUnknown)
};
