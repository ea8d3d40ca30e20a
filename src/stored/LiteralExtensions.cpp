// What the feature modeler asks of a parameter that is a feature of a kind of "Literal".
#include <pelmarix/parameters/ZEFDruNotification.h>
#include <pelmarix/stored/ZEFDruParmFeatureSimple.h>
#include <platform/component/Registration.h>
#include <platform/features/ZEFSpecLifeCycleObjectExt.h>
#include <platform/knowledge/ZEFIParmSelector.h>
#include <platform/knowledge/ZEFISpecSynchronize.h>
#include <platform/knowledge/ZEFIStructureAnalyse.h>

#include <utility>

namespace {

// Tells the listeners of a parameter that it is deleted, and cuts its external link.
class ZEFDruLifeCycleParmLiteral final : public ZEFSpecLifeCycleObjectExt {
    ZEF_DECLARE_CLASS(ZEFDruLifeCycleParmLiteral)

public:
    ZEF_POOLED

    void remove(int mode) override {
        const ZEFBaseUnknown_var keepAlive = this;
        if (mode == kDelete && !IsNull()) {
            ZEFDruSendNotification(this, ZEFDruNotifType::Delete, /*redraw=*/true);
            if (auto* parameter = ZEFDruParmFeatureSimple::From(this)) parameter->RemoveLink(mode);
        }
        ZEFSpecLifeCycleObjectExt::remove(mode);
    }
};

// A synchronisation writes the literal directly, so this sends the change of value for it.
class ZEFDruParmFeatureLiteralSynchronize final : public ZEFISpecSynchronize {
    ZEF_DECLARE_CLASS(ZEFDruParmFeatureLiteralSynchronize)

public:
    int BeforeSynchronize() override {
        _before = ZEFIDruParm_var(this)->Value();
        _hadNoValue = !_before;
        return 0;
    }

    int AfterSynchronize() override {
        const ZEFIDruInst_var before = std::exchange(_before, nullptr);
        if (_hadNoValue) return 0;
        ZEF_ASSERT_AS(before, "m_before != NULL_var");
        const ZEFIDruInst_var after = ZEFIDruParm_var(this)->Value();
        if (!after || !after->Compare(before))
            ZEFIParmEvents_var(this)->SendChangeValueNotification(true);
        return 0;
    }

private:
    bool _hadNoValue = false;
    ZEFIDruInst_var _before;
};

// Keeps parameters out of the analysis.
class ZEFDruParmStructureAnalyse final : public ZEFIStructureAnalyse {
    ZEF_DECLARE_CLASS(ZEFDruParmStructureAnalyse)

public:
    void ListParents(ZEFListValZEFBaseUnknown_var&) const override {}
    void ListChildren(ZEFListValZEFBaseUnknown_var&) const override {}
    void ListComponents(ZEFListValZEFBaseUnknown_var&) const override {}
    void ListReferences(ZEFListValZEFBaseUnknown_var&) const override {}
};

// A parameter stands for itself. So do those of attributes, and proxies.
class ZEFEDruParmSelector final : public ZEFIParmSelector {
    ZEF_DECLARE_CLASS(ZEFEDruParmSelector)

public:
    ZEFIDruParm_var SelectedLiteral() const override { return GetImpl(); }
};

}  // namespace

ZEF_REGISTER(CodeExtension<ZEFDruLifeCycleParmLiteral, ZEFSpecLifeCycleObjectExt>("Literal"));
ZEF_REGISTER(CodeExtension<ZEFDruParmFeatureLiteralSynchronize, ZEFISpecSynchronize>("Literal"));
ZEF_REGISTER(CodeExtension<ZEFDruParmStructureAnalyse, ZEFIStructureAnalyse>("Literal"));
ZEF_REGISTER(CodeExtension<ZEFEDruParmSelector, ZEFIParmSelector>("Literal", "ZEFSpecNewLitt",
                                                                  "ZEFProxyBaseParm"));
