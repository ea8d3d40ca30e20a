// What a user may do with an object, and the protection that guards a change of it.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

#include <cstdint>

ZEF_DECLARE_HANDLE(ZEFIObjectRightsManager);

class ZEFIObjectRightsManager : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIObjectRightsManager, ZEFBaseUnknown)

public:
    enum class ZEFProtectionType : int {
        None = 0,
        Permanent = 1,  // Nothing changes the rights again.
        ByKey = 2,      // A change needs the key that came with the protection.
    };

    // The bits of a rights word. The last two both forbid editing and browsing.
    static constexpr std::uint32_t kFullAccess = 1;
    static constexpr std::uint32_t kReadOnly = 2;
    static constexpr std::uint32_t kHidden = 4;
    static constexpr std::uint32_t kNoAccess = 8;

    virtual HRESULT IsEditable(bool& editable, ZEFUnicodeString* reason = nullptr) const = 0;
    virtual HRESULT IsBrowsable(bool& browsable, ZEFUnicodeString* reason = nullptr) const = 0;
    virtual HRESULT SetRight(std::uint32_t rights, ZEFProtectionType protection,
                             const ZEFUnicodeString& key) = 0;
    virtual HRESULT GetRight(std::uint32_t& rights) const = 0;
    virtual HRESULT GetProtectionType(ZEFProtectionType& protection) const = 0;
};
