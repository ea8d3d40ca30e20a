// Filling the process-wide handles.
#pragma once

#include <pelmarix/types/ZEFDruTypeDico.h>

namespace zef {

// Fills a handle until the type registry is cleared.
template <class Interface, class Object>
void Keep(ZEFHandle<Interface>& handle, const Object& object) {
    handle = object;
    ZEFDruTypeDico::RegisterStaticVar(handle);
}

}  // namespace zef
