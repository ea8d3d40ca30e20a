#include <pelmarix/instances/ZEFMySubscriber.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFITypeDictionaryListener.h>

ZEF_REGISTER(
    Implementation<ZEFMySubscriber>().Adapts<ZEFIInstanceListener, ZEFITypeDictionaryListener>());
