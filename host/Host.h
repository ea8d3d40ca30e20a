// The host layer supplies what the engine expects of the application around it: features as
// instances and publishers, parameter roots and sets, lists, and the relation and function
// factories. All of it registers itself when the library is loaded.
#pragma once

#include <host/Export.h>

// Does nothing, but a program that calls it cannot be linked without the library.
HOST_EXPORT void ZEFUseHost();
