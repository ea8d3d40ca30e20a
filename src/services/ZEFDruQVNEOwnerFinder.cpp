// Tells the user interface of clusters that a set belongs to its parameter root.

#include <pelmarix/services/ZEFDruParmServices.h>
#include <platform/component/Registration.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/knowledge/ZEFIParmPublisher.h>
#include <platform/structure/ZEFIQVNEOwnerFinder.h>

namespace {

class ZEFDruQVNEOwnerFinder final : public ZEFIQVNEOwnerFinder {
    ZEF_DECLARE_CLASS(ZEFDruQVNEOwnerFinder)

public:
    // The two failures differ: E_FAIL means that there is no parameter root, E_NOINTERFACE that
    // the root exists but does not answer as an owner.
    HRESULT GetOwner(ZEFIQVNEOwner_var& owner) const override {
        const ZEFIParmPublisher_var root = ZEFDruParmServices::GetLocalLiteralsRoot(this);
        // Assigned before the tests, so a caller's earlier owner is replaced by null when the call
        // fails.
        owner = root;
        if (!root) return E_FAIL;
        return owner ? S_OK : E_NOINTERFACE;
    }
};

}  // namespace

ZEF_REGISTER(CodeExtension<ZEFDruQVNEOwnerFinder>("ZEFTXORuleBase", "ParameterSet", "RelationSet",
                                                  "OptOptimizationSet")
                 .Implements<ZEFIQVNEOwnerFinder>());
