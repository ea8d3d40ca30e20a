// Gives features and parameters the paths under which they are shown and referred to.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIParmPublisher);
ZEF_DECLARE_HANDLE(ZEFITxoNamingManager);

class ZEFITxoNamingManager : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFITxoNamingManager, ZEFBaseUnknown)

public:
    // The names of an object's ancestors and its own, joined by backslashes: `Pad\Width`. Sets and
    // the document's parameter root do not appear. A relative path starts below the publisher,
    // which may be null. Unless it is to be plain, a path that the language could not read as it
    // stands comes between back-quotes. `localName`, when given, receives the last component.
    virtual ZEFUnicodeString GetPathname(const ZEFBaseUnknown_var& object,
                                         const ZEFIParmPublisher_var& publisher, bool relative,
                                         bool plain,
                                         ZEFUnicodeString* localName = nullptr) const = 0;

    // Says that an object has a new name or a new father.
    virtual void NotifyNameChanged(const ZEFBaseUnknown_var& object) = 0;
};
