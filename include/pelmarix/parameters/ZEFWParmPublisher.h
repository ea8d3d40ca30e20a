// The operations of ZEFIParmPublisher on an object that may not be one. Each is E_FAIL, with
// nothing done, when it is not.
#pragma once

#include <pelmarix/Export.h>
#include <platform/knowledge/ZEFIParmPublisher.h>

class PELMARIX_EXPORT ZEFWParmPublisher {
public:
    // E_FAIL too for a child that is no feature.
    static HRESULT AddChild(const ZEFBaseUnknown* publisher, const ZEFBaseUnknown* child);
    static HRESULT RemoveChild(const ZEFBaseUnknown* publisher, const ZEFBaseUnknown* child);

    // Appends the children that answer the interface: those at every depth, or the direct ones.
    static HRESULT GetChildren(const ZEFBaseUnknown* publisher, bool all, const char* interfaceName,
                               ZEFListValZEFISpecObject_var& children);
};
