// Names a startup, to find or instantiate it.
#pragma once

#include <platform/features/ZEFISpecObject.h>

#include <utility>

class PLATFORM_EXPORT ZEFFelSUHandler {
public:
    // Without a catalogue's name the startup is looked for in "Literals.feat", the other open
    // catalogues and the session's documents, in that order.
    explicit ZEFFelSUHandler(ZEFUnicodeString startUp, ZEFUnicodeString catalog = {})
        : _startUp(std::move(startUp)), _catalog(std::move(catalog)) {}

    // Both answer E_FAIL with an empty handle when they fail.
    HRESULT RetrieveSU(ZEFISpecObject_var& startUp) const;
    HRESULT Instanciate(ZEFISpecObject_var& feature, const ZEFIContainer_var& container,
                        const ZEFUnicodeString& name = {}) const;

private:
    ZEFUnicodeString _startUp;
    ZEFUnicodeString _catalog;
};
