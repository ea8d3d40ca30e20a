/*
 * Tests the parameter's own type first, then, if it is a list, the name of its element type; a
 * parameter without a type can still pass as a list.
 */
#include "src/parameters/TextValued.h"

#include <pelmarix/types/BasicTypeNames.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIList.h>

bool zef::IsTextValued(const ZEFBaseUnknown* parameter) {
    const ZEFIDruParm_var parm = parameter;
    ZEF_ASSERT(parm);
    if (const ZEFIDruType_var type = parm->Type(); type && type->IsaKindOf(DruStringStr))
        return true;

    const ZEFIList_var list = parameter;
    // The element type must be exactly "String", whereas the test above also accepts types derived
    // from it.
    return list && list->GetElementTypeName() == DruStringStr;
}
