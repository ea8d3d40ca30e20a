#include <pelmarix/values/ZEFDruInstantiateComponent.h>
#include <platform/component/ZEFObject.h>

ZEFBaseUnknown_var ZEFDruInstantiateComponent(const char* className) {
    return className ? ZEFCreateClassInstance(className) : nullptr;
}
