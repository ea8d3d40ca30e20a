/*
 * Registers the ZEFILoop interface under its fixed identifier, and does nothing else.
 */
#include <pelmarix/links/ZEFILoop.h>
#include <platform/component/Registration.h>

ZEF_REGISTER(Interface<ZEFILoop>("{91cc83b1-3de6-0000-0280-030efe000000}"));
