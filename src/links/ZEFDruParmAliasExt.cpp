// The alias of a stored parameter is its name.

#include <platform/component/Registration.h>
#include <platform/features/ZEFIAlias.h>
#include <platform/knowledge/ZEFIDruParm.h>

namespace {

class ZEFDruParmAliasExt final : public ZEFIAlias {
    ZEF_DECLARE_CLASS(ZEFDruParmAliasExt)

public:
    // Renames the parameter itself, so the alias and the name cannot drift apart. The extension
    // holds no text of its own, and GetAlias reads the current name at each call.
    void SetAlias(const ZEFUnicodeString& alias) override { ZEFIDruParm_var(this)->Rename(alias); }
    ZEFUnicodeString GetAlias() const override { return ZEFIDruParm_var(this)->Name(); }
};

}  // namespace

ZEF_REGISTER(CodeExtension<ZEFDruParmAliasExt, ZEFIAlias>("Literal", "ZEFDruParmTechno",
                                                          "ZEFSpecNewLitt"));
