// Every document is an instance of the type "Document", whose attributes are its roots.

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/instances/ZEFDruInstanceAdapter.h>
#include <platform/component/Registration.h>
#include <platform/documents/ZEFIDocRoots.h>
#include <platform/features/ZEFIAlias.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIType.h>
#include <platform/knowledge/ZEFITypeDictionary.h>
#include <platform/knowledge/ZEFIValue.h>

namespace {

class ZEFPmxDocumentInstance final : public ZEFDruInstanceAdapter {
    ZEF_DECLARE_CLASS(ZEFPmxDocumentInstance)

public:
    ~ZEFPmxDocumentInstance() override { AdviseRemoved(); }

    ZEFIType_var Type() const override {
        const ZEFITypeDictionary_var dictionary = ZEFGlobalFunctions::GetTypeDictionary();
        ZEF_ASSERT_AS(dictionary, "dico != NULL_var");
        ZEFIType_var type;
        if (FAILED(dictionary->FindType("Document", type))) return nullptr;
        return type;
    }

    // Of two roots with one alias, the later answers.
    ZEFIValue_var GetValue(const ZEFUnicodeString& name) const override {
        const ZEFIDocRoots_var document = this;
        const auto roots = document ? document->GiveDocRoots() : ZEFListValZEFBaseUnknown_var();
        for (int position = roots.Size(); position >= 1; --position) {
            const ZEFIAlias_var alias = roots[position];
            if (!alias || alias->GetAlias() != name) continue;
            const ZEFIDruParmFactory_var factory = ZEFParmDictionary::GetVolatileFactory();
            if (ZEFIValue_var value = factory->CreateObjectParm(roots[position])) return value;
        }
        return ZEFDruInstanceAdapter::GetValue(name);
    }

    HRESULT SetValue(const ZEFUnicodeString&, const ZEFIValue_var&) override { return E_NOTIMPL; }
    ZEFIInstance_var GetOwner() const override { return nullptr; }
};

ZEF_REGISTER(DataExtension<ZEFPmxDocumentInstance>("ZEFDocument").Adapts<ZEFIInstance>());

}  // namespace
