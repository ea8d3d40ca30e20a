#include <pelmarix/errors/ZEFPmxErrorManager.h>
#include <platform/component/Registration.h>

#include <utility>

ZEF_REGISTER(Implementation<ZEFTXOErrorManager, ZEFTXOErrorManagerBase>());
ZEF_REGISTER(Implementation<ZEFPmxErrorManager, ZEFTXOErrorManager>());

ZEFTXOErrorManager* ZEFTXOErrorManager::_instance = nullptr;

ZEFTXOErrorManager* ZEFTXOErrorManager::Instance() {
    return ZEFPmxErrorManager::Instance();
}

void ZEFTXOErrorManager::Delete() {
    if (const ZEFTXOErrorManager* manager = std::exchange(_instance, nullptr)) manager->Release();
}

ZEFTXOErrorManager::~ZEFTXOErrorManager() {
    if (_instance == this) _instance = nullptr;
}

ZEFPmxErrorManager* ZEFPmxErrorManager::Instance() {
    if (!_instance) _instance = new ZEFPmxErrorManager;
    return static_cast<ZEFPmxErrorManager*>(_instance);
}

int ZEFPmxErrorManager::ErrorCatchOneShot(const char* typeName, int behavior,
                                          const ZEFBaseUnknown_var& source) {
    const Records matches = FindErrors(typeName, source);
    if (matches.empty()) return 0;
    for (auto newer = matches.begin() + 1; newer != matches.end(); ++newer) RemoveError(**newer);
    ExecuteErrorBehavior(*matches.front(), behavior);
    return 1;
}
