// The lists of the basic types. A list of an interface's handles is named beside that interface.
#pragma once

#include <platform/collections/ZEFListOf.h>
#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

#include <cstdint>
#include <vector>

using ZEFListValZEFBaseUnknown_var = ZEFListOf<ZEFBaseUnknown_var>;
using ZEFListValZEFUnicodeString = ZEFListOf<ZEFUnicodeString>;
using ZEFRawColldouble = ZEFListOf<double>;
using ZEFRawCollint = ZEFListOf<int>;

// Lists of pointers own nothing.
using ZEFListPtrZEFBaseUnknown = ZEFListOf<ZEFBaseUnknown*>;
using ZEFRawCollPV = ZEFListOf<void*>;

// A run of bytes.
using ZEFOctets = std::vector<std::uint8_t>;
