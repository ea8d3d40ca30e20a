// The switch by which libraries agree on whether the new expert driver is in use.
#pragma once

#include <pelmarix/Export.h>

// 1 until another library changes it.
extern "C" PELMARIX_EXPORT int ZEFDruNewExpertDriver;

extern "C" PELMARIX_EXPORT int ZEFIsExpertDriver();
