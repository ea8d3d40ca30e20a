// The base of the language's contexts: its well-known types, and its conversions between texts and
// numbers.
#pragma once

#include <pelmarix/Export.h>
#include <pelmarix/types/ContextHandles.h>
#include <platform/component/ZEFHandle.h>
#include <platform/knowledge/ZEFDru.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFIDruType);
ZEF_DECLARE_HANDLE(ZEFISpecObject);

class PELMARIX_EXPORT ZEFDruContext : public ZEFDru {
public:
    ~ZEFDruContext() override;

    // The integer that the text starts with, or 0.
    static int AtoI(const ZEFUnicodeString& text);

    // Both tell whether the whole text is one real, and give 0 when it is not. A point does as well
    // as the locale's comma.
    static ZEFDru::Boolean AtoR(const ZEFUnicodeString& text, double& value);
    static ZEFDru::Boolean Convert(const ZEFUnicodeString& text, double& value);

    static ZEFUnicodeString ItoA(int value);

    // With six decimals at most, and no trailing zero.
    static ZEFUnicodeString RtoA(double value);

    // The name without common accents and with "_" for blanks, unless paths are written enclosed.
    static ZEFUnicodeString LexxCleanUp(const ZEFUnicodeString& name);

    // Spells out each double quote that no backslash protects, for use inside a quoted literal.
    static void RemoveDoubleCote(ZEFUnicodeString& text);

    // Empty until the language starts, and again after it is cleared. ListType and LawType are
    // stored types, not those of ZEFParmDictionary.
#define ZEF_DECLARE_TYPE(handle, ...) static ZEFIDruType_var handle;
#define ZEF_DECLARE_STARTUP(handle, name) static ZEFISpecObject_var handle;
    ZEF_DRU_TYPE_HANDLES(ZEF_DECLARE_TYPE)
    ZEF_DRU_STORED_STARTUPS(ZEF_DECLARE_STARTUP)
#undef ZEF_DECLARE_TYPE
#undef ZEF_DECLARE_STARTUP

protected:
    ZEFDruContext() = default;
    ZEFDruContext(const ZEFDruContext&) = default;
    ZEFDruContext& operator=(const ZEFDruContext&) = default;
};

// 1 in developer mode, that is when `ZEF_DRU_DEV` was set at the first call; else 0.
PELMARIX_EXPORT int ZEFDruDev();
