// Identifies a document, loaded or not, and the environment that keeps it.
#pragma once

#include <platform/collections/Lists.h>

#include <string_view>

ZEF_DECLARE_HANDLE(ZEFIDocId);
ZEF_DECLARE_HANDLE(ZEFIDocEnvironment);

// Where documents are kept. Its component is of the late type that names it, such as "File".
class ZEFIDocEnvironment : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDocEnvironment, ZEFBaseUnknown)

public:
    // Fails for a document that is kept nowhere yet.
    virtual HRESULT GetDisplayPath(const ZEFIDocId_var& id, ZEFUnicodeString& path) const = 0;
};

class ZEFIDocId : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDocId, ZEFBaseUnknown)

public:
    virtual ZEFIDocEnvironment_var GetDocEnvironment() const = 0;

    // The same text for the same document, and another for a copy of it. It changes with the path.
    virtual HRESULT GetIdentifier(ZEFUnicodeString& identifier) const = 0;
};

class PLATFORM_EXPORT ZEFDocEnvManager {
public:
    // The one environment of that name.
    static ZEFIDocEnvironment_var GetEnvironment(std::string_view name);
};

class PLATFORM_EXPORT ZEFDocIdServices {
public:
    // False when either is empty.
    static bool AreEqual(const ZEFIDocId_var& a, const ZEFIDocId_var& b);
};
