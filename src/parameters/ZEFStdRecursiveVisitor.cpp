#include <pelmarix/parameters/ZEFStdRecursiveVisitor.h>
#include <platform/component/Registration.h>
#include <platform/knowledge/ZEFIParmPublisher.h>

ZEF_REGISTER(Implementation<ZEFStdRecursiveVisitor, ZEFIVisitor>());

ZEFStdRecursiveVisitor::ZEFStdRecursiveVisitor(ZEFIVisitor* visitor, int expectedPublishers)
    : _visitor(visitor) {
    if (expectedPublishers > 0) _visited.reserve(expectedPublishers);
}

HRESULT ZEFStdRecursiveVisitor::Visit(ZEFBaseUnknown* object) {
    if (_status == S_OK) _status = _visitor->Visit(object);
    if (_status != S_OK) return _status;

    const ZEFIParmPublisher_var publisher = object;
    if (publisher && _visited.insert(publisher).second) publisher->VisitChildren(this, false);
    return _status;
}
