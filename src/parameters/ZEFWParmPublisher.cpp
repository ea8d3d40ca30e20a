#include <pelmarix/parameters/ZEFWParmPublisher.h>
#include <platform/features/ZEFISpecObject.h>

namespace {

HRESULT ChangeChildren(const ZEFIParmPublisher_var& publisher, const ZEFISpecObject_var& child,
                       void (ZEFIParmPublisher::*change)(const ZEFISpecObject_var&)) {
    if (!publisher || !child) return E_FAIL;
    (*publisher.*change)(child);
    return S_OK;
}

}  // namespace

HRESULT ZEFWParmPublisher::AddChild(const ZEFBaseUnknown* publisher, const ZEFBaseUnknown* child) {
    return ChangeChildren(publisher, child, &ZEFIParmPublisher::Append);
}

HRESULT ZEFWParmPublisher::RemoveChild(const ZEFBaseUnknown* publisher,
                                       const ZEFBaseUnknown* child) {
    return ChangeChildren(publisher, child, &ZEFIParmPublisher::RemoveChild);
}

HRESULT ZEFWParmPublisher::GetChildren(const ZEFBaseUnknown* publisher, bool all,
                                       const char* interfaceName,
                                       ZEFListValZEFISpecObject_var& children) {
    const ZEFIParmPublisher_var father = publisher;
    if (!father) return E_FAIL;
    if (all)
        father->GetAllChildren(interfaceName, children);
    else
        father->GetDirectChildren(interfaceName, children);
    return S_OK;
}
