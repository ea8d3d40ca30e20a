// Lets the feature modeler check and normalise the values of attributes that are parameters.
#pragma once

#include <pelmarix/Export.h>
#include <platform/collections/ZEFVutAny.h>
#include <platform/component/ZEFHandle.h>

// Whether a parameter of the named type can be kept in a value of that kind: S_OK, or S_FALSE when
// the type is known only as a startup. E_FAIL when it cannot, E_UNEXPECTED for an unknown name.
extern "C" PELMARIX_EXPORT HRESULT ZEFDruCheckSharpType(const ZEFUnicodeString& typeName,
                                                        ZEFVutAny::Kind kind);

// Converts a value to what a literal of the startup's type would store for it. E_UNEXPECTED for a
// type without such values, another failure for a value that does not convert; `output` is then
// left alone.
extern "C" PELMARIX_EXPORT HRESULT ZEFDruConvertToModelValue(const ZEFBaseUnknown* startUp,
                                                             const ZEFVutAny& input,
                                                             ZEFVutAny& output);
