// An instanciation context that carries one text.
#pragma once

#include <pelmarix/Export.h>
#include <platform/knowledge/ZEFInstanciationContext.h>
#include <platform/text/ZEFUnicodeString.h>

class PELMARIX_EXPORT ZEFInstanciationContextImpl : public ZEFInstanciationContext {
public:
    // Explicit, so that a text is not silently converted into a context.
    explicit ZEFInstanciationContextImpl(const ZEFUnicodeString& information = {});

    // Returned by value, so the result can outlive the context.
    ZEFUnicodeString StringInfo() const override;

private:
    ZEFUnicodeString _information;
};
