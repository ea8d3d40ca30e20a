/*
 * Keeps the text given at construction and returns it by value from StringInfo.
 */
#include <pelmarix/stored/ZEFInstanciationContextImpl.h>

ZEFInstanciationContextImpl::ZEFInstanciationContextImpl(const ZEFUnicodeString& information)
    : _information(information) {}

ZEFUnicodeString ZEFInstanciationContextImpl::StringInfo() const {
    return _information;
}
