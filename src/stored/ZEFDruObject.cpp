/*
 * Answers questions about the type of a parameter from what Type() returns, and refuses renaming
 * by raising an error. Isa and IsaKindOf call the type and so need one, while the Boolean, integer
 * and string tests merely compare it.
 */
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <pelmarix/stored/ZEFDruObject.h>

ZEFDru::Boolean ZEFDruObject::Isa(const ZEFIDruType_var& type) const {
    return Type()->Isa(type);
}

ZEFDru::Boolean ZEFDruObject::IsaKindOf(const ZEFIDruType_var& type) const {
    return Type()->IsaKindOf(type);
}

ZEFDru::Boolean ZEFDruObject::IsaBoolean() const {
    return Type() == ZEFParmDictionary::BooleanType;
}

ZEFDru::Boolean ZEFDruObject::IsaInteger() const {
    return Type() == ZEFParmDictionary::IntegerType;
}

ZEFDru::Boolean ZEFDruObject::IsaString() const {
    return Type() == ZEFParmDictionary::StringType;
}

void ZEFDruObject::Rename(const ZEFUnicodeString&) {
    ZEF_RAISE(InvalidType);
}
