// The user's options come in sheets. Each is reached through a controller, made by the class name
// `kController` of the sheet's interface. All controllers of a sheet share its values, which live
// in memory for as long as the process.
#pragma once

#include <platform/component/ZEFObject.h>

#include <string_view>

// A new controller of a sheet; empty while the sheet is absent.
template <class Sheet>
ZEFHandle<Sheet> ZEFOpenSettingsSheet() {
    return ZEFCreateClassInstance(Sheet::kController);
}

// Lets a sheet be absent, as in an installation without it: its controllers stop answering its
// interface. Whoever holds the interface already keeps it.
PLATFORM_EXPORT void ZEFSetSettingsSheetPresent(std::string_view controller, bool present);
