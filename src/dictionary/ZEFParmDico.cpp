// ZEFParmDictionary as an interface, on the volatile factory and on the type dictionary.

#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFIParmDictionary.h>

namespace {

class ZEFParmDico final : public ZEFIParmDictionary {
    ZEF_DECLARE_CLASS(ZEFParmDico)

    using Facade = ZEFParmDictionary;

public:
    ZEFIDruParmFactory_var GetVolatileFactory() const override {
        return Facade::GetVolatileFactory();
    }

    ZEFIDruType_var GetRealType() const override { return Facade::RealType; }
    ZEFIDruType_var GetIntegerType() const override { return Facade::IntegerType; }
    ZEFIDruType_var GetStringType() const override { return Facade::StringType; }
    ZEFIDruType_var GetBooleanType() const override { return Facade::BooleanType; }
    ZEFIDruType_var GetLengthType() const override { return Facade::LengthType; }
    ZEFIDruType_var GetAngleType() const override { return Facade::AngleType; }
    ZEFIDruType_var GetVoidType() const override { return Facade::VoidType; }
    ZEFIDruType_var GetFeatureType() const override { return Facade::FeatureType; }
    ZEFIDruType_var GetEnumType() const override { return Facade::EnumType; }
    ZEFIDruType_var GetDimensionType() const override { return Facade::DimensionType; }
    ZEFIDruType_var GetLiteralType() const override { return ZEFDruContext::AtomType; }
    ZEFIDruType_var GetListType() const override { return Facade::ListType; }

    ZEFIDruMagnitude_var FindMagnitude(const ZEFUnicodeString& name) const override {
        return Facade::FindMagnitude(name);
    }
    ZEFIDruUnit_var FindUnit(const ZEFUnicodeString& name) const override {
        return Facade::FindUnit(name);
    }
    ZEFIDruUnit_var FindUnitBySymbol(const ZEFUnicodeString& symbol) const override {
        ZEFIDruUnit_var unit;
        return ZEFDruDictionary::GetDictionary().FindUnit(symbol, unit) ? unit : nullptr;
    }
    ZEFIDruType_var FindType(const ZEFUnicodeString& name) const override {
        return Facade::FindType(name);
    }

    ZEFIDruType_var CreateType(const ZEFUnicodeString& name, const ZEFIDruType_var& superType,
                               const ZEFUnicodeString& userName) override {
        return Facade::CreateType(name, superType, userName);
    }
    void AddType(const ZEFIDruType_var& type) override { Facade::AddType(type); }
    ZEFDru::Boolean LoadLibrary(const char* library) override {
        return Facade::LoadLibrary(library);
    }
    void RemoveType(const ZEFIDruType_var& type) override { Facade::RemoveType(type); }

    void Magnitudes(ZEFListValZEFBaseUnknown_var* magnitudes) const override {
        if (magnitudes) *magnitudes = *Facade::Magnitudes();
    }
};

ZEF_REGISTER(CodeExtension<ZEFParmDico, ZEFIParmDictionary>("ZEFDruUsrFactory", "ZEFDruRuse"));

}  // namespace
