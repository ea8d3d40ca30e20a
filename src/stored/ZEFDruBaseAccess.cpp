// Gives scripts the automation interface that suits the type of a parameter.
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFIBaseAccess.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruType.h>

#include <string_view>

namespace {

// Magnitudes and integers are kinds of "Real", and Booleans are enumerations: the order matters.
std::string_view AutomationInterfaceOf(const ZEFIDruType& type) {
    // For example, a length stored as a magnitude stops at this first test; asked later, it would
    // pass the Real test and be scripted as a plain number.
    if (type.IsaKindOf(ZEFParmDictionary::DimensionType)) return "MORVADimension";
    if (type.Isa(ZEFParmDictionary::IntegerType)) return "MORVAIntParam";
    if (type.IsaKindOf(ZEFParmDictionary::RealType)) return "MORVARealParam";
    if (type.Isa(ZEFParmDictionary::StringType)) return "MORVAStrParam";
    if (type.IsaBoolean()) return "MORVABoolParam";
    if (type.IsaKindOf(ZEFParmDictionary::EnumType)) return "MORVAEnumParam";
    return {};
}

// Keeps no state: the type of the parameter picks an interface name, and the parameter itself is
// then queried for it.
class ZEFDruBaseAccess final : public ZEFIBaseAccess {
    ZEF_DECLARE_CLASS(ZEFDruBaseAccess)

public:
    HRESULT GetAutomationObject(ZEFBaseUnknown** object) const override {
        if (!object) return E_POINTER;
        *object = nullptr;
        // A parameter without a type fails here, with the output already null.
        const ZEFIDruType_var type = ZEFIDruParm_var(this)->Type();
        if (!type) return E_FAIL;
        *object = ZEFQuery(this, AutomationInterfaceOf(*type)).Detach();
        // The reference has been detached into the output, so the caller must release it.
        return *object ? S_OK : E_NOINTERFACE;
    }
};

}  // namespace

ZEF_REGISTER(CodeExtension<ZEFDruBaseAccess, ZEFIBaseAccess>("ZEFDruParm", "ZEFSpecNewLitt"));
