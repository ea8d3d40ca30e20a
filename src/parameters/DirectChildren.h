// Lists a publisher's children by value.
#pragma once

#include <pelmarix/parameters/ZEFWParmPublisher.h>
#include <platform/features/ZEFISpecObject.h>

namespace zef {

// The direct children that answer the interface; none for an object that is no publisher.
inline ZEFListValZEFISpecObject_var DirectChildren(const ZEFBaseUnknown_var& publisher,
                                                   const char* interfaceName) {
    ZEFListValZEFISpecObject_var children;
    ZEFWParmPublisher::GetChildren(publisher.Get(), /*all=*/false, interfaceName, children);
    return children;
}

template <class Interface>
ZEFListValZEFISpecObject_var DirectChildren(const ZEFBaseUnknown_var& publisher) {
    return DirectChildren(publisher, Interface::ClassName());
}

}  // namespace zef
