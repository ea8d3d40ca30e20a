// The update state of an attribute parameter, which is that of its feature.
#include <platform/component/Registration.h>
#include <platform/features/ZEFIKezUpdate.h>
#include <platform/knowledge/ZEFISpecUpdate.h>

namespace {

class ZEFEDruParmAttributSpecUpdate final : public ZEFISpecUpdate {
    ZEF_DECLARE_CLASS(ZEFEDruParmAttributSpecUpdate)

public:
    int Update(ZEFBaseUnknown_var context) override { return State()->Update(context); }
    bool IsUpToDate(ZEFBaseUnknown_var context) override { return State()->IsUpToDate(context); }
    // Does nothing, so a request to rebuild through this interface leaves the feature's state as
    // it is.
    void MarkForRebuild() override {}
    int GetUpdateStamp() const override { return State()->GetUpdateStamp(); }
    int GetUpdateError() const override { return 0; }

private:
    // Fetched again for each call, so the extension keeps no state of its own. The methods above
    // rely on the implementation answering ZEFIKezUpdate.
    ZEFIKezUpdate_var State() const { return GetImpl(); }
};

}  // namespace

ZEF_REGISTER(CodeExtension<ZEFEDruParmAttributSpecUpdate, ZEFISpecUpdate>("ZEFDruParmAttribut"));
