#include "src/values/ValueRules.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/parameters/ZEFDruParm.h>
#include <pelmarix/values/ZEFDruUsrAny.h>
#include <pelmarix/values/ZEFDruUsrFactory.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/text/ZEFTime.h>

ZEF_REGISTER(Implementation<ZEFDruUsrFactory, ZEFEventSubscriber>());

namespace {

template <class... Args>
ZEFIDruInst_var NewValue(const Args&... args) {
    return ZEFDruUsrAny::AnyToInst(new ZEFDruUsrAny(args...));
}

// For a parameter of another library that is its own value, and so can only be read.
ZEFIDruInst_var CopyThroughReaders(const ZEFDruUsrFactory& factory, const ZEFIDruInst& value) {
    const ZEFIDruType_var type = value.Type();
    switch (ZEFDruGetKind(type)) {
        case DruStringKind:
            return NewValue(value.AsString());
        case DruBooleanKind:
            return NewValue(value.AsBoolean());
        case DruDateKind: {
            // Its stored number keeps the 64 bits of the seconds, where its integer has 32.
            const ZEFIDruInst_var date = NewValue(type, 0);
            ZEFDruUsrAny::From(date)->Valuate(
                ZEFTime(zef::Saturate<std::int64_t>(value.AsStored())));
            return date;
        }
        case DruEnumereKind:
        case DruIntegerKind:
            return NewValue(type, value.AsInteger());
        case DruRealKind:
            return NewValue(type, value.AsReal());
        case DruMagnitudeKind:
            return factory.Bind(type, value.AsReal());
        default:
            return NewValue(value.AsObject());
    }
}

}  // namespace

ZEFDruUsrFactory* ZEFDruUsrFactory::Current() {
    return ZEFSysDynamicCast<ZEFDruUsrFactory>(ZEFParmDictionary::GetVolatileFactory().Get());
}

ZEFIDruInst_var ZEFDruUsrFactory::Bind(ZEFDru::Boolean value) const {
    return NewValue(value);
}

ZEFIDruInst_var ZEFDruUsrFactory::Bind(int value) const {
    return NewValue(value);
}

ZEFIDruInst_var ZEFDruUsrFactory::Bind(double value) const {
    return NewValue(value);
}

ZEFIDruInst_var ZEFDruUsrFactory::Bind(const ZEFUnicodeString& text) const {
    return NewValue(text);
}

ZEFIDruInst_var ZEFDruUsrFactory::Bind(const ZEFTime& date) const {
    return NewValue(date);
}

ZEFIDruInst_var ZEFDruUsrFactory::Bind(const ZEFBaseUnknown_var& object) const {
    return NewValue(object);
}

ZEFIDruInst_var ZEFDruUsrFactory::Bind(const ZEFIDruType_var& type) const {
    switch (ZEFDruGetKind(type)) {
        case DruDateKind:
            return Bind(ZEFTime());
        case DruRealKind:
            return Bind(0.0);
        case DruBooleanKind:
        case DruEnumereKind:
            return Bind(type, 1);
        case DruStringKind:
            return Bind(ZEFUnicodeString());
        case DruMagnitudeKind:
            return Bind(type, 0.0);
        case DruIntegerKind:
            return Bind(0);
        default:
            return nullptr;
    }
}

ZEFIDruInst_var ZEFDruUsrFactory::Bind(const ZEFIDruType_var& type, int value) const {
    const ZEFDruKind kind = ZEFDruGetKind(type);
    if (kind == DruDateKind || kind == DruEnumereKind || kind == DruIntegerKind)
        return NewValue(kind, type, value);
    if (kind == DruBooleanKind && (value == zef::kFalseIndex || value == zef::kTrueIndex))
        return Bind(value == zef::kTrueIndex);
    ZEF_RAISE(InvalidType);
}

ZEFIDruInst_var ZEFDruUsrFactory::Bind(const ZEFIDruType_var& type, double mksValue) const {
    const ZEFIDruMagnitude_var magnitude = type;
    ZEF_ASSERT_AS(magnitude, "mag != NULL_var");
    const ZEFIDruUnit_var storageUnit = magnitude->StorageUnit();
    return NewValue(type, storageUnit ? storageUnit->FromMKS(mksValue) : mksValue);
}

ZEFIDruInst_var ZEFDruUsrFactory::Bind(const ZEFIDruType_var& type,
                                       const ZEFUnicodeString& text) const {
    const ZEFVutSR<ZEFDruUsrAny> value = Bind(type);
    value->Valuate(text);
    return value;
}

ZEFIDruInst_var ZEFDruUsrFactory::CopyValue(const ZEFIDruInst_var& value) const {
    if (!value) return nullptr;
    if (const ZEFDruUsrAny* typedValue = ZEFDruUsrAny::From(value)) return NewValue(*typedValue);
    ZEF_ASSERT_AS(ZEFAnswers<ZEFIDruParm>(value),
                  "(i != NULL_var) && (i->GetMetaObject() == ZEFDruUsrAny::MetaObject())");
    return CopyThroughReaders(*this, *value);
}

ZEFIDruParm_var ZEFDruUsrFactory::CreateVolatileParm(const ZEFUnicodeString& name,
                                                     const ZEFIDruInst_var& value,
                                                     ZEFDru::Boolean) const {
    const auto parameter = ZEFMake<ZEFDruParm>(value->Type(), name);
    parameter->Valuate(value);
    return parameter;
}

ZEFIDruParm_var ZEFDruUsrFactory::CreateDimension(const ZEFIDruMagnitude_var& magnitude,
                                                  const ZEFUnicodeString& name, double mksValue) {
    return ZEFIDruParmFactory_var(this)->CreateFromReal(magnitude, name, mksValue);
}

ZEFIDruParm_var ZEFDruUsrFactory::CreateLength(const ZEFUnicodeString& name, double metres) {
    return ZEFIDruParmFactory_var(this)->CreateLength(name, metres);
}

ZEFIDruParm_var ZEFDruUsrFactory::CreateObjectReference(const ZEFBaseUnknown_var& object) {
    return ZEFIDruParmFactory_var(this)->CreateObjectParm(object);
}

ZEFIParmManipulator_var ZEFDruUsrFactory::CreateParmManipulator() {
    return ZEFIDruParmFactory_var(this)->CreateParmManipulator();
}
