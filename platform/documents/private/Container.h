// The containers of a document. The members themselves are kept in one table by the document.
#pragma once

#include <platform/documents/ZEFIContainer.h>
#include <platform/events/ZEFCallbackManager.h>

#include <string_view>

class ZEFDocument;

namespace zef {

class Document;

class Container : public ZEFCallbackManager {
    ZEF_DECLARE_CLASS_AS(Container, "ZEFKezContainer")

public:
    // The type is "ZEFFeatCont" or is derived from it.
    static ZEFHandle<Container> Make(std::string_view type, Document& document);

    explicit Container(Document& owner) : document(&owner) {}

    bool IsNull() const override { return !document; }
    ZEFListValZEFBaseUnknown_var ListMembers(std::string_view interfaceName) const;
    ZEFDocument* GetDocument() const;
    ZEFBaseUnknown_var GetFather() const;

    Document* document;        // Null once it is closed.
    ZEFUnicodeString catalog;  // The name of the feature catalogue that this is, if any.
    bool isClipSource = false;
};

class CompoundContainer : public ZEFBaseUnknown {
    ZEF_DECLARE_CLASS_AS(CompoundContainer, "ZEFKezCompoundContainer")

public:
    static ZEFHandle<CompoundContainer> Make(Document& document);

    explicit CompoundContainer(Document& owner) : document(&owner) {}

    bool IsNull() const override { return !document; }
    ZEFListValZEFBaseUnknown_var ListMembers(std::string_view interfaceName) const;
    ZEFIContainer_var GetApplicativeContainer(std::string_view type) const;
    ZEFDocument* GetDocument() const;
    ZEFBaseUnknown_var GetFather() const { return nullptr; }

    Document* document;
};

}  // namespace zef
