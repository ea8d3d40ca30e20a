#include "host/private/ZEFDruList.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/values/ZEFDruUsrFactory.h>
#include <platform/component/Registration.h>

ZEF_REGISTER(Implementation<ZEFDruList, ZEFDruParm>().Adapts<ZEFIList>());

ZEFDruList::ZEFDruList(const ZEFUnicodeString& name)
    : ZEFDruParm(ZEFParmDictionary::ListType, name, true, nullptr, true) {}

HRESULT ZEFDruList::GetElement(int position, ZEFBaseUnknown_var& element) const {
    if (position < 1 || position > Size()) return E_INVALIDARG;
    element = _elements[position];
    return S_OK;
}

HRESULT ZEFDruList::InsertElement(int position, const ZEFBaseUnknown_var& element) {
    if (position == ZEFIList::kAtEnd) position = Size() + 1;
    if (position < 1 || position > Size() + 1) return E_INVALIDARG;
    _elements.InsertAt(position, element);
    SendChangeValueNotification(true);
    return S_OK;
}

HRESULT ZEFDruList::RemoveElement(int position) {
    if (position < 1 || position > Size()) return E_INVALIDARG;
    _elements.RemovePosition(position);
    SendChangeValueNotification(true);
    return S_OK;
}

// A new one each time: a value that the list kept would keep the list.
ZEFIDruInst_var ZEFDruList::Value() const {
    return ZEFDruUsrFactory::Current()->Bind(ZEFBaseUnknown_var(this));
}

void ZEFDruList::ValuateObject(const ZEFBaseUnknown_var& object) {
    if (IsConst()) ZEF_RAISE(ConstObject);
    const auto* other = ZEFSysDynamicCast<ZEFDruList>(object.Get());
    if (!other) ZEF_RAISE(InvalidType);
    _elementTypeName = other->_elementTypeName;
    Replace(other->_elements);
}

void ZEFDruList::DoValuate(ZEFDru::Boolean, const ZEFIDruInst_var& value) {
    ValuateObject(value->AsObject());
}

void ZEFDruList::Unset() {
    if (IsConst()) ZEF_RAISE(ConstObject);
    Replace({});
}

void ZEFDruList::Replace(ZEFListValZEFBaseUnknown_var elements) {
    std::swap(_elements, elements);
    SendChangeValueNotification(_elements != elements);
}
