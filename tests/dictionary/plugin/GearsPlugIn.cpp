/*
 * Registers a creatable class whose Add builds the enumeration and enters it in the type
 * dictionary under its package. Add also raises a counter in this library's own memory, which the
 * exported function reads, so a caller can tell whether the types were added once or repeatedly.
 */
#include "tests/dictionary/plugin/GearsPlugIn.h"

#include <pelmarix/types/ZEFDruAttributesTypeImpl.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIAddTypeLibrary.h>
#include <platform/knowledge/ZEFIType.h>

namespace {

int registrations = 0;

class Good final : public ZEFIAddTypeLibrary {
    ZEF_DECLARE_CLASS(Good)

public:
    void Add() override {
        ++registrations;
        const auto kind = ZEFDruAttributesTypeImpl::CreateEnum(
            ZEFDruContext::EnumType.Get(), "GearKind", {}, {"Spur", "Helical"}, {});
        const ZEFITypeDictionary_var types = ZEFGlobalFunctions::GetTypeDictionary();
        types->CreatePackage("Gears", {});
        types->AddType(kind, "Gears", true);
    }
};

ZEF_REGISTER(Implementation<Good, ZEFIAddTypeLibrary>().Creatable());

}  // namespace

int GearsRegistrations() {
    return registrations;
}
