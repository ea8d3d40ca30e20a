// A plug-in library, of the class "Good", that adds the enumeration "GearKind" to the package
// "Gears".
#pragma once

#include <GearsExport.h>

// How many times the library has registered its types.
GEARS_EXPORT int GearsRegistrations();
