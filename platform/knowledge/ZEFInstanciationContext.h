// What the caller of an instanciation passes on to whoever makes the instance.
#pragma once

#include <platform/text/ZEFUnicodeString.h>

class ZEFInstanciationContext {
public:
    virtual ~ZEFInstanciationContext() = default;

    virtual ZEFUnicodeString StringInfo() const = 0;

protected:
    ZEFInstanciationContext() = default;
    ZEFInstanciationContext(const ZEFInstanciationContext&) = default;
    ZEFInstanciationContext& operator=(const ZEFInstanciationContext&) = default;
};
