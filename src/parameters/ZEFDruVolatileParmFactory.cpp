#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/parameters/ZEFDruBaseParmFactory.h>
#include <pelmarix/parameters/ZEFDruParm.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/values/ZEFDruUsrAny.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIEnumere.h>
#include <platform/knowledge/ZEFIEnumereType.h>
#include <platform/knowledge/ZEFIList.h>
#include <platform/knowledge/ZEFITypeDictionary.h>

namespace {

// The factory of the parameters that live in memory, as an extension of the value factory.
class ZEFDruVolatileParmFactory final : public ZEFDruBaseParmFactory {
    ZEF_DECLARE_CLASS(ZEFDruVolatileParmFactory)

public:
    ZEFIDruParm_var CreateParameter(const ZEFUnicodeString& typeName,
                                    const ZEFIDruType_var& givenType, const ZEFUnicodeString& name,
                                    const ZEFIDruInst_var& value) override {
        const ZEFIDruType_var type =
            givenType ? givenType.Get() : ZEFDruTypeDico::FindType(typeName);
        if (!type) ZEF_RAISE(InvalidType);
        if (value && value->Type() == type)
            return ZEFMake<ZEFDruParm>(type, name, ZEFDru::True, value.Get());

        const auto parameter = ZEFMake<ZEFDruParm>(type, name);
        parameter->Valuate(value);
        return parameter;
    }

    ZEFIDruParm_var CreateFromInteger(const ZEFIDruType_var& type, const ZEFUnicodeString& name,
                                      int value) override {
        if (ZEFDruGetKind(type) != DruEnumereKind)
            return ZEFDruBaseParmFactory::CreateFromInteger(type, name, value);
        return CreateFromValue(type, name, ZEFMake<ZEFDruUsrAny>(DruEnumereKind, type, value));
    }

    ZEFIDruParm_var CreateOfType(const ZEFIDruType_var& type,
                                 const ZEFUnicodeString& name) override {
        static const ZEFUnicodeString listTypeName = "List";
        if (!type) return nullptr;
        if (type->IsaKindOf(listTypeName)) return CreateList(name);
        if (type->IsaKindOf(ZEFParmDictionary::FeatureType))
            return CreateObjectParmOfType(type, name);
        return ZEFMake<ZEFDruParm>(type, name);
    }

    ZEFIDruParm_var CopyParameter(const ZEFIDruParm_var& source, ZEFDru::Boolean) override {
        ZEFIDruParm_var copy = CreateOfType(source->Type(), source->Name());
        copy->Valuate(source->Value());
        return copy;
    }

    ZEFIEnumere_var CreateEnumereType(const ZEFUnicodeString& name,
                                      const ZEFListValZEFUnicodeString& values) override {
        ZEFIType_var type;
        ZEFGlobalFunctions::GetTypeDictionary()->CreateType(
            name, name, ZEFDruContext::EnumType, type, nullptr, ZEFInstanciationFunction());
        ZEFIEnumereType_var(type)->SetValues(values);
        return type;
    }

    ZEFDru::Boolean IsVolatile() const override { return true; }

    // The rest makes sense only in a document.
    void InitLiteralsContainer() override {}
    void MakeContainerCurrent() override {}
    void InitAndWakeUp() override {}
    void InitUndoAndParameterSets() override {}
    ZEFIDruParm_var CreateRelativeParameter(const ZEFUnicodeString&) override { return nullptr; }
    ZEFISpecObject_var CreateDeletedFeature(const ZEFIDruType_var&,
                                            const ZEFUnicodeString&) override {
        return nullptr;
    }
};

}  // namespace

ZEF_REGISTER(DataExtension<ZEFDruVolatileParmFactory, ZEFIDruParmFactory>("ZEFDruUsrFactory"));
