#include <pelmarix/types/ZEFDruBadQI.h>
#include <pelmarix/types/ZEFDruBaseType.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFIDruUnit.h>

namespace {

// A unit seen as a type without supertype, be it one of the catalogue or a feature.
class ZEFDruTypeUnit : public ZEFDruBaseType {
    ZEF_DECLARE_CLASS(ZEFDruTypeUnit)

public:
    ZEFUnicodeString Name() const override {
        const ZEFIDruUnit_var hUnit = this;
        if (hUnit->IsAKindOf("ZEFDruFeatureUnit")) return GetImpl()->IsA();
        ZEF_ASSERT(hUnit->IsAKindOf("Unit"));
        return hUnit->Name();
    }

    ZEFUnicodeString UserName() const override { return ZEFIDruUnit_var(this)->NLSName(); }
    ZEFIDruType_var GetSuperType() const override { return nullptr; }

private:
    void OnAttached() override { ZEFDruBadQI(this, ZEFIDruType::ClassName()); }
};

}  // namespace

ZEF_REGISTER(
    CodeExtension<ZEFDruTypeUnit, ZEFIDruType>("Unit", "__FeatureUnit__").Adapts<ZEFIType>());
