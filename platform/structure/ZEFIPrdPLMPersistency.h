// Answered by a document or a container that data management may keep.
#pragma once

#include <platform/component/ZEFHandle.h>

ZEF_DECLARE_HANDLE(ZEFIPrdPLMPersistency);

class ZEFIPrdPLMPersistency : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIPrdPLMPersistency, ZEFBaseUnknown)

public:
    // The data-management system in charge.
    enum class System { Qdn = 0, Calvex = 1, Other = 2 };

    // Whether data management keeps the content object by object, rather than as one file.
    virtual HRESULT IsKeptByDataManagement(bool& kept) const = 0;

    virtual HRESULT GetSystem(System& system) const = 0;
};
