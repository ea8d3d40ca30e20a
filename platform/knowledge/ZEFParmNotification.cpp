/*
 * Registers ZEFParmNotification as an implementation of ZEFNotification and defines its
 * destructor.
 */
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFParmNotification.h>

ZEF_REGISTER(Implementation<ZEFParmNotification, ZEFNotification>());

ZEFParmNotification::~ZEFParmNotification() = default;
