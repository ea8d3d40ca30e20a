// The base of the extensions that give features rights. It keeps them in attributes of the feature
// and passes a change down to the children that have rights of their own.
#pragma once

#include <pelmarix/Export.h>
#include <platform/knowledge/ZEFIObjectRightsManager.h>

ZEF_DECLARE_HANDLE(ZEFISpecAttrKey);

class PELMARIX_EXPORT ZEFDruObjectRightsManagerAdapter : public ZEFIObjectRightsManager {
public:
    // A feature that was never given rights has full access and no protection. No reason is given.
    HRESULT IsEditable(bool& editable, ZEFUnicodeString* reason = nullptr) const override;
    HRESULT IsBrowsable(bool& browsable, ZEFUnicodeString* reason = nullptr) const override;
    HRESULT GetRight(std::uint32_t& rights) const override;
    HRESULT GetProtectionType(ZEFProtectionType& protection) const override;

    // E_FAIL, and no change, for rights that contradict each other and for a protected feature
    // without its key. A key is replaced only while there is no protection. The first child that
    // refuses stops the descent and gives the result; what was changed before it stays.
    HRESULT SetRight(std::uint32_t rights, ZEFProtectionType protection,
                     const ZEFUnicodeString& key) override;

private:
    ZEFISpecAttrKey_var GetRightKey() const;
    static bool VerifyRightIsValid(std::uint32_t rights);
    bool MayChange(ZEFProtectionType protection, const ZEFUnicodeString& key) const;
    HRESULT PassToChildren(std::uint32_t rights, ZEFProtectionType protection,
                           const ZEFUnicodeString& key);
};
