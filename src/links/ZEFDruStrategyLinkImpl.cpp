// A link to a parameter goes through each root of technological links on the way to it.

#include <platform/component/Registration.h>
#include <platform/structure/ZEFIQFLStrategyLink.h>
#include <platform/structure/ZEFITechnoLinkableParameters.h>

namespace {

class ZEFDruStrategyLinkImpl final : public ZEFIQFLStrategyLink {
    ZEF_DECLARE_CLASS(ZEFDruStrategyLinkImpl)

public:
    HRESULT GetSteps(ZEFRawCollPV** steps, const ZEFListValZEFBaseUnknown_var* sources) override {
        ZEF_ASSERT_AS(sources && steps && *steps, "ipSourceList && iopListSteps && *iopListSteps");
        for (int position = 1; position < sources->Size(); ++position)
            if (ZEFITechnoLinkableParameters_var root = (*sources)[position])
                (*steps)->Append(static_cast<ZEFITechnoLinkable*>(root.Detach()));
        return S_OK;
    }
};

}  // namespace

ZEF_REGISTER(CodeExtension<ZEFDruStrategyLinkImpl, ZEFIQFLStrategyLink>("ZEFQFLRefRefParameters"));
