// A relation that is written as an expression: a formula, a program, a check.
#pragma once

#include <platform/knowledge/ZEFIDruRelation.h>

ZEF_DECLARE_HANDLE(ZEFIDruRelationExp);

class ZEFIDruRelationExp : public ZEFIDruRelation {
    ZEF_DECLARE_INTERFACE(ZEFIDruRelationExp, ZEFIDruRelation)
};
