// A set of feature containers that is saved, loaded, closed and undone as one. ZEFDocumentServices
// makes them. Its IsA is its type, a late type derived from "ZEFDocument". It answers ZEFInit,
// ZEFIDocRoots, ZEFIDocEvents and ZEFIDocLinkManager, and a query for ZEFIContainer gives its first
// container.
#pragma once

#include <platform/documents/ZEFIContainer.h>
#include <platform/documents/ZEFIDocId.h>
#include <platform/events/ZEFCallbackManager.h>

#include <string_view>

ZEF_DECLARE_HANDLE(ZEFDocument);

class PLATFORM_EXPORT ZEFDocument : public ZEFCallbackManager {
    ZEF_DECLARE_CLASS(ZEFDocument)

public:
    ZEFUnicodeString GetType() const { return IsA(); }

    // The file it was last read from or saved to; empty before that.
    virtual ZEFUnicodeString GetPath() const = 0;
    virtual ZEFIDocId_var GetDocId() const = 0;

    // "File" unless another has been set, which is not saved.
    virtual ZEFIDocEnvironment_var GetDocEnvironment() const = 0;
    virtual void SetDocEnvironment(const ZEFIDocEnvironment_var& environment) = 0;

    // The feature container that every document starts with. Empty once the document is closed.
    virtual ZEFIContainer_var GetRootContainer() const = 0;

    // The container of the containers, which answers ZEFICompoundContainer.
    virtual ZEFIContainer_var GetCompoundContainer() const = 0;

    // One more feature container, of a late type derived from "ZEFFeatCont". Empty when the
    // document is closed or the name is that of a class. Its creation is not undone.
    virtual ZEFIContainer_var CreateContainer(std::string_view type) = 0;

    // Lists a member of this document among those that ZEFIDocRoots gives, for as long as it is
    // not deleted. The list is saved. E_INVALIDARG for any other object.
    virtual HRESULT AddRoot(const ZEFBaseUnknown_var& member) = 0;
};

// Whether documents of that type are catalogues kept in a file: so for "ZEFCatalog" alone.
PLATFORM_EXPORT bool IsCatalogFileType(std::string_view documentType);
