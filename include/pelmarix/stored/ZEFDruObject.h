// A base for the typed objects that other libraries add to the knowledge language. A subclass
// supplies the type; as it stands, the object has no name and cannot be given one.
#pragma once

#include <pelmarix/Export.h>
#include <platform/events/ZEFEventSubscriber.h>
#include <platform/knowledge/ZEFIDruType.h>

class PELMARIX_EXPORT ZEFDruObject : public ZEFEventSubscriber {
public:
    virtual ZEFIDruType_var Type() const = 0;

    // As in ZEFIDruType.
    virtual ZEFDru::Boolean Isa(const ZEFIDruType_var& type) const;
    virtual ZEFDru::Boolean IsaKindOf(const ZEFIDruType_var& type) const;
    virtual ZEFDru::Boolean IsaBoolean() const;
    virtual ZEFDru::Boolean IsaInteger() const;
    virtual ZEFDru::Boolean IsaString() const;

    virtual ZEFUnicodeString Name() const { return {}; }
    virtual ZEFDru::Boolean IsNamed() const { return !Name().IsNull(); }
    virtual ZEFUnicodeString Show() const { return Name(); }

    // Raises ZEFDruInvalidType.
    virtual void Rename(const ZEFUnicodeString& name);

    ZEFDruObject& operator=(const ZEFDruObject&) = default;

protected:
    ZEFDruObject() = default;
    ZEFDruObject(const ZEFDruObject&) = default;
};
