// The types that count as literal only where geometry is asked for.
#pragma once

#include <platform/text/ZEFUnicodeString.h>

namespace zef {

bool IsGeometryTypeName(const ZEFUnicodeString& name);

}  // namespace zef
