// A valuation that takes options and tells what came of it.
#pragma once

#include <pelmarix/Export.h>
#include <pelmarix/values/ZEFDruVRC.h>

class ZEFIDruInst;
class ZEFIDruParm;

// An option beside those of ZEFDruUsrAny::ValuationFlag: the value is tried but not stored.
inline constexpr unsigned kDruCheckOnly = 0x1;

// Valuates a volatile or stored parameter, or the target of a proxy. The first valuation of a
// parameter counts as a change. The code is E_FAIL for a proxy without target, a parameter without
// value and a parameter of any other class. Null arguments are a broken invariant.
PELMARIX_EXPORT ZEFDruVRC ZEFDruValuateParameter(ZEFIDruParm* parameter, const ZEFIDruInst* value,
                                                 unsigned flags);
