#include <platform/component/ZEFObject.h>
#include <platform/knowledge/ZEFGlobalFunctions2.h>

namespace {

class NoNames final : public ZEFITxoNamingManager {
public:
    ZEFUnicodeString GetPathname(const ZEFBaseUnknown_var&, const ZEFIParmPublisher_var&, bool,
                                 bool, ZEFUnicodeString*) const override {
        return {};
    }
    void NotifyNameChanged(const ZEFBaseUnknown_var&) override {}
};

}  // namespace

ZEFITxoNamingManager_var ZEFGlobalFunctions2::GetNamingManager() {
    // Never destroyed, so that it still serves while other libraries shut down.
    static auto& manager = *new ZEFITxoNamingManager_var;
    if (!manager) manager = ZEFCreateClassInstance("ZEFTxoNamingManager");
    if (!manager) return ZEFMake<NoNames>();
    return manager;
}
