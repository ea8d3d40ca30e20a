// The feature under which a document's parameters hang. It is one of the document's roots.
#pragma once

#include <platform/documents/ZEFDocument.h>
#include <platform/features/ZEFISpecObject.h>

namespace zef {

bool IsParameterRoot(const ZEFBaseUnknown& object);

HRESULT AddParameterRoot(ZEFDocument& document);

// Null when the document has none.
ZEFISpecObject_var FindParameterRoot(const ZEFDocument& document);

}  // namespace zef
