// Gives a created or pasted feature a numbered name, such as "Length.2", when a sibling already has
// its name. Back-quotes do not count, and nothing is renamed in a clipboard source.
#pragma once

#include <pelmarix/Export.h>
#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

ZEF_DECLARE_HANDLE(ZEFISpecObject);

// Counts the feature's name up until no sibling shows the same alias.
PELMARIX_EXPORT void UpdateOptimCreationName(const ZEFISpecObject_var& feature);

// When `name`, under which the feature was pasted, is taken, numbers it after the highest of its
// namesakes. A parameter without a name of its own gets the result as its internal role.
PELMARIX_EXPORT void UpdatePastedObjectName(const ZEFISpecObject_var& feature,
                                            const ZEFUnicodeString& name);
