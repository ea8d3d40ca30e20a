// What a relation is made from. Only a relation factory reads it.
#pragma once

#include <platform/collections/Lists.h>

ZEF_DECLARE_HANDLE(ZEFIParmPublisher);

struct ZEFRelationDefinition {
    ZEFUnicodeString name;
    ZEFUnicodeString source;                  // In the knowledge language.
    ZEFListValZEFBaseUnknown_var parameters;  // Those that the source speaks of.
    ZEFIParmPublisher_var scope;              // Where the other names in it are looked up.
};
