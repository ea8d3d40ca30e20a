// The one test for whether a parameter's authorised values are texts. Whoever passes an untyped
// list and whoever receives it must agree on it.
#pragma once

class ZEFBaseUnknown;

namespace zef {

// True for a parameter of a kind of "String", and for a list of "String".
bool IsTextValued(const ZEFBaseUnknown* parameter);

}  // namespace zef
