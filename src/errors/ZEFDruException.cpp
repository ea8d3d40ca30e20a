#include <pelmarix/errors/ZEFDruException.h>
#include <platform/component/Registration.h>

#include <iterator>

ZEF_REGISTER(Implementation<ZEFDruException, ZEFError>());

namespace {

constexpr unsigned kDefaultId = 1;

}  // namespace

const ZEFErrDsc ZEFDruException::errorTable[] = {{}};
const unsigned ZEFDruException::errorTableLength = std::size(errorTable);

ZEFDruException::ZEFDruException(const ZEFUnicodeString& message)
    : ZEFError(kDefaultId), _message(message) {}

ZEFDruException::ZEFDruException(unsigned id, const char* messageId, const char* catalog)
    : ZEFError(id, messageId, catalog) {}

void ZEFDruException::Locate(const ZEFUnicodeString& file, int line) {
    _file = file;
    _line = line;
}

void ZEFDruException::SetMsg(const ZEFMsgParameters& parameters) {
    SetMsgOfKey(IsA(), parameters);
}

void ZEFDruException::SetMsgOfKey(const char* key, const ZEFMsgParameters& parameters) {
    if (ZEFMsgCatalog catalog; catalog.LoadMsgCatalog("ZEFDruErrors"))
        _message = catalog.GetCatalogMsg(key, parameters);
}

void ZEFDruException::GetErrorTable(unsigned* count, const ZEFErrDsc** table) const {
    *count = errorTableLength;
    *table = errorTable;
}
