// The technological names of parameters that have no name of their own: the cluster and the
// containers that lead to the parameter, then its internal name, as in "ZEFPrtCont|12".
#pragma once

#include <platform/knowledge/ZEFIDruParm.h>

class ZEFDocument;

namespace zef {

inline constexpr const char* kPathSeparator = "|";

// The identifier of the parameter's feature; for an attribute, followed directly by the attribute's
// name, as in "12Width". Empty when there is no identifier.
ZEFUnicodeString InternalName(const ZEFIDruParm_var& parameter);

// Empty when the parameter cannot be placed in the document.
ZEFUnicodeString PathOf(const ZEFIDruParm_var& parameter, const ZEFDocument& document);

// Empty when the path designates nothing. Its last part may also be a name relative to `context`.
ZEFIDruParm_var ResolvePath(const ZEFUnicodeString& path, const ZEFDocument& document,
                            const ZEFIParmPublisher_var& context);

// The parameter feature whose identifier is the whole text, so not 12 for "12th"; may be empty.
ZEFIDruParm_var FindByIdentifier(const ZEFUnicodeString& text, const ZEFBaseUnknown_var& container);

}  // namespace zef
