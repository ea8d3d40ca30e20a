#include "src/parameters/DirectChildren.h"

#include <pelmarix/instances/ZEFDruObjectRightsManagerAdapter.h>
#include <pelmarix/stored/ZEFDruPrivateServices.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/knowledge/ZEFIRedrawEvent.h>

namespace {

constexpr const char* kRightsAttribute = "RightsOnObject";
constexpr const char* kProtectionAttribute = "ProtectionType";
constexpr const char* kKeyAttribute = "ProtectionKey";

// The lowest bit of a rights word that has no meaning here.
constexpr std::uint32_t kFirstFreeBit = 16;

}  // namespace

ZEFISpecAttrKey_var ZEFDruObjectRightsManagerAdapter::GetRightKey() const {
    return ZEFDruGetKey(this, kRightsAttribute);
}

HRESULT ZEFDruObjectRightsManagerAdapter::GetRight(std::uint32_t& rights) const {
    const ZEFISpecAttrKey_var key = GetRightKey();
    rights = key ? static_cast<std::uint32_t>(ZEFISpecAttrAccess_var(this)->GetInteger(key))
                 : kFullAccess;
    return S_OK;
}

HRESULT ZEFDruObjectRightsManagerAdapter::GetProtectionType(ZEFProtectionType& protection) const {
    const ZEFISpecAttrKey_var key = ZEFDruGetKey(this, kProtectionAttribute);
    protection = key ? static_cast<ZEFProtectionType>(ZEFISpecAttrAccess_var(this)->GetInteger(key))
                     : ZEFProtectionType::None;
    return S_OK;
}

HRESULT ZEFDruObjectRightsManagerAdapter::IsEditable(bool& editable, ZEFUnicodeString*) const {
    std::uint32_t rights = 0;
    ZEFDruObjectRightsManagerAdapter::GetRight(rights);
    editable = (rights & (kReadOnly | kHidden | kNoAccess)) == 0;
    return S_OK;
}

HRESULT ZEFDruObjectRightsManagerAdapter::IsBrowsable(bool& browsable, ZEFUnicodeString*) const {
    std::uint32_t rights = 0;
    ZEFDruObjectRightsManagerAdapter::GetRight(rights);
    browsable = (rights & (kHidden | kNoAccess)) == 0;
    return S_OK;
}

// A restriction may not share a word with any other of the four bits. Words with higher bits set
// are the caller's own and mostly pass.
bool ZEFDruObjectRightsManagerAdapter::VerifyRightIsValid(std::uint32_t rights) {
    for (const std::uint32_t restriction : {kReadOnly, kHidden, kNoAccess})
        if ((rights & restriction) && rights > restriction && rights < restriction + kFirstFreeBit)
            return false;
    return true;
}

bool ZEFDruObjectRightsManagerAdapter::MayChange(ZEFProtectionType protection,
                                                 const ZEFUnicodeString& key) const {
    const ZEFISpecAttrKey_var storedKey = ZEFDruGetKey(this, kKeyAttribute);
    if (!storedKey) return true;  // Never protected.

    ZEFProtectionType current = ZEFProtectionType::None;
    ZEFDruObjectRightsManagerAdapter::GetProtectionType(current);
    if (current == ZEFProtectionType::Permanent) return false;
    if (current == ZEFProtectionType::None && protection == current) return true;
    return key == ZEFISpecAttrAccess_var(this)->GetString(storedKey);
}

HRESULT ZEFDruObjectRightsManagerAdapter::SetRight(std::uint32_t rights,
                                                   ZEFProtectionType protection,
                                                   const ZEFUnicodeString& key) {
    const ZEFISpecAttrAccess_var access = this;
    if (!access || !VerifyRightIsValid(rights) || !MayChange(protection, key)) return E_FAIL;

    const auto attribute = [&](const char* name, TCKind kind) {
        return ZEFDruGetOrAddKey(this, name, kind, TCKind::None, true);
    };
    if (FAILED(access->SetInteger(attribute(kProtectionAttribute, TCKind::Integer),
                                  static_cast<int>(protection))) ||
        FAILED(access->SetInteger(attribute(kRightsAttribute, TCKind::Integer),
                                  static_cast<int>(rights))) ||
        FAILED(access->SetString(attribute(kKeyAttribute, TCKind::String), key)))
        return E_FAIL;

    const HRESULT result = PassToChildren(rights, protection, key);
    ZEFRequestRedraw(this);
    return result;
}

HRESULT ZEFDruObjectRightsManagerAdapter::PassToChildren(std::uint32_t rights,
                                                         ZEFProtectionType protection,
                                                         const ZEFUnicodeString& key) {
    for (const ZEFIObjectRightsManager_var child :
         zef::DirectChildren<ZEFIObjectRightsManager>(this))
        if (child) ZEF_RETURN_IF_FAILED(child->SetRight(rights, protection, key));
    return S_OK;
}
