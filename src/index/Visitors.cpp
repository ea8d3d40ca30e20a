// The visitors through which the type dictionary reads its index.
#include <pelmarix/errors/Messages.h>
#include <pelmarix/errors/ZEFPmxErrorManager.h>
#include <pelmarix/index/ZEFDruDictionaryIndexElement.h>
#include <pelmarix/index/ZEFDruDictionaryIndexVisitorInstalledPackages.h>
#include <pelmarix/index/ZEFDruDictionaryIndexVisitorMethod.h>
#include <pelmarix/index/ZEFTxoMethodNotLoadableFromIndex.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFIDruSignature.h>

ZEF_REGISTER(Implementation<ZEFTxoMethodNotLoadableFromIndex, ZEFTXOError>());

ZEFTxoMethodNotLoadableFromIndex::ZEFTxoMethodNotLoadableFromIndex()
    : ZEFTXOError(ZEFGetNlsString("ZEFTXOError", "METHOD_LOADING_FAILURE")) {}

void ZEFDruDictionaryIndexVisitorInstalledPackages::visit(ZEFDruDictionaryIndexElement& element) {
    if (!element.GetAccessorSR()) return;
    for (const ZEFUnicodeString package : element.getRepositories())
        if (!_packages.Contains(package)) _packages.Append(package);
}

void ZEFDruDictionaryIndexVisitorMethod::visit(ZEFDruDictionaryIndexElement& element) {
    const ZEFDruDictionaryIndex::keyIndexElement& key = element.getKey();
    if (key.getType() != ZEFDruDictionaryIndex::predefined_types::Function ||
        !key.getIndexName().starts_with(_prefix))
        return;
    const ZEFIDruDictionaryIndexElementAccessor_var accessor = element.GetAccessorSR();
    if (!accessor) return;

    ZEFBaseUnknown_var context;
    if (const ZEFIDruSignature_var signature = accessor->getIndexedObject(element, context)) {
        _signatures.Append(signature);
    } else if (_reportErrors) {
        const ZEFTxoMethodNotLoadableFromIndex error;
        ZEFPmxErrorManager::Instance()->ErrorThrow(&error);
    }
}
