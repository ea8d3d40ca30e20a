// The marks by which the sets under a parameter root are told apart. A set's members are reached
// through its ZEFIParmPublisher.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIDruLocalSet);
ZEF_DECLARE_HANDLE(ZEFIDruMacrosSet);
ZEF_DECLARE_HANDLE(ZEFIDruOptimizationSet);
ZEF_DECLARE_HANDLE(ZEFIDruParameterSet);
ZEF_DECLARE_HANDLE(ZEFIDruRelationSet);
ZEF_DECLARE_HANDLE(ZEFIRuleBase);

class ZEFIDruParameterSet : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruParameterSet, ZEFBaseUnknown)
};

class ZEFIDruRelationSet : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruRelationSet, ZEFBaseUnknown)
};

class ZEFIDruOptimizationSet : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruOptimizationSet, ZEFBaseUnknown)
};

// Holds scripts, inside a relation set.
class ZEFIDruMacrosSet : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruMacrosSet, ZEFBaseUnknown)
};

// Holds rules, inside a relation set.
class ZEFIRuleBase : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIRuleBase, ZEFBaseUnknown)
};

// A set that is private to its owner, and so is never the current set of its kind.
class ZEFIDruLocalSet : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIDruLocalSet, ZEFBaseUnknown)
};
