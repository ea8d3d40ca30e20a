// An object of a late type named at run time. It is nothing but the extensions of that name.
#pragma once

#include <platform/component/ZEFHandle.h>

#include <string_view>

class PLATFORM_EXPORT ZEFObject final : public ZEFBaseUnknown {
public:
    explicit ZEFObject(std::string_view lateType);

    const ZEFMetaClass* GetMetaObject() const override { return _lateType; }

private:
    const ZEFMetaClass* _lateType;
};

// A new object of the named class: made by its registration, else by the ZEFICreateInstance that
// extends the name, else, for a late type that has extensions, as a ZEFObject. Empty otherwise.
PLATFORM_EXPORT ZEFBaseUnknown_var ZEFCreateClassInstance(std::string_view className);
