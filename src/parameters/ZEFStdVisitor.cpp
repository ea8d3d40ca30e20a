#include <pelmarix/parameters/ZEFStdVisitor.h>
#include <platform/component/Registration.h>

ZEF_REGISTER(Implementation<ZEFStdVisitor, ZEFIVisitor>());

ZEFStdVisitor::ZEFStdVisitor(ZEFIID interfaceId, ZEFListValZEFBaseUnknown_var* found,
                             bool stopAfterFirst)
    : _interface(interfaceId), _found(found), _stopAfterFirst(stopAfterFirst) {}

ZEFStdVisitor::ZEFStdVisitor(const ZEFUnicodeString& interfaceName,
                             ZEFListValZEFBaseUnknown_var* found, bool stopAfterFirst)
    : _interface(interfaceName), _found(found), _stopAfterFirst(stopAfterFirst) {}

HRESULT ZEFStdVisitor::Visit(ZEFBaseUnknown* object) {
    if (!object) return S_OK;
    if (_stopAfterFirst && _found && !_found->IsEmpty()) return E_FAIL;
    if (!Matches(object)) return S_OK;
    if (_found) _found->Append(object);
    return _stopAfterFirst ? E_FAIL : S_OK;
}

bool ZEFStdVisitor::Matches(const ZEFBaseUnknown* object) const {
    const auto* name = std::get_if<ZEFUnicodeString>(&_interface);
    return static_cast<bool>(name ? ZEFQuery(object, name->View())
                                  : ZEFQuery(object, std::get<ZEFIID>(_interface)));
}

ZEFIVisitor_var ZEFDruCreateStandardVisitor(ZEFIID interfaceId,
                                            ZEFListValZEFBaseUnknown_var* found) {
    return ZEFMake<ZEFStdVisitor>(interfaceId, found);
}
