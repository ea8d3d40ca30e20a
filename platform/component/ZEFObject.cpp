/*
 * A class name becomes an object in up to three attempts, and the late-typed object built for the
 * second is the very one handed back by the third.
 */
#include "platform/component/private/ClassRecord.h"

#include <platform/component/ZEFICreateInstance.h>
#include <platform/component/ZEFObject.h>

using zef::ClassRecord;

ZEFObject::ZEFObject(std::string_view lateType)
    : _lateType(ZEFMetaClass::LateType(lateType, ZEFBaseUnknown::MetaObject())) {}

ZEFBaseUnknown_var ZEFCreateClassInstance(std::string_view className) {
    const ZEFMetaClass* meta = ZEFMetaClass::Find(className);
    if (meta && meta->GetKind() == ZEFMetaClass::Kind::Implementation)
        if (const auto make = ClassRecord::Of(meta).Factory())
            return ZEFBaseUnknown_var::Adopt(make());

    const auto object = ZEFMake<ZEFObject>(className);
    if (const ZEFICreateInstance_var creator = object) {
        // The creator must store a ZEFBaseUnknown pointer here, since the void pointer is cast
        // straight back to that type. A failing creator ends the search.
        void* created = nullptr;
        if (FAILED(creator->CreateInstance(&created))) return nullptr;
        return ZEFBaseUnknown_var::Adopt(static_cast<ZEFBaseUnknown*>(created));
    }
    if (!meta && ClassRecord::Of(object->GetMetaObject()).IsExtended()) return object;
    return nullptr;
}
