// The short way to keep parameters in a document:
//
//     const auto document = ZEFParameterDocument::New();
//     const auto width = document.Publish(document.Factory()->CreateLength("Width", 0.01));
//     document.Edit([&] { width->Valuate("25mm"); });
//     document.Undo();
//     document.SaveAs("plate.pmx");
//     document.Close();
//     ZEFParameterDocument::Open("plate.pmx").Find("Width")->Show();  // "10mm"
//
// It is a handle: copies designate one document, which stays in the session until it is closed.
// Like any handle, an empty one throws when it is used.
#pragma once

#include <host/Export.h>
#include <platform/documents/ZEFDocumentServices.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIParmPublisher.h>

#include <functional>

class HOST_EXPORT ZEFParameterDocument {
public:
    ZEFParameterDocument() = default;
    explicit ZEFParameterDocument(ZEFDocument_var document) : _document(std::move(document)) {}

    // A document with a parameter root. Both start the session if need be, and answer an empty
    // handle when they fail.
    static ZEFParameterDocument New(std::string_view type = ZEFDocumentServices::kDefaultDocumentType);
    static ZEFParameterDocument Open(const ZEFUnicodeString& path, ZEFUnicodeString* error = nullptr);

    explicit operator bool() const { return static_cast<bool>(_document); }
    const ZEFDocument_var& Document() const { return _document; }

    // Null once the document is closed.
    ZEFIDruParmFactory_var Factory() const;

    // Null for a document that was made without one.
    ZEFIParmPublisher_var Root() const;

    // Puts a parameter of this document into the root's parameter set, and answers it.
    ZEFIDruParm_var Publish(const ZEFIDruParm_var& parameter) const;

    // The visible parameter at that path below the root, such as `Width` or `Pad\Height`, or null.
    ZEFIDruParm_var Find(const ZEFUnicodeString& path) const;

    // Runs the changes as one step of the undo history. Inside another edit they join that one.
    void Edit(const std::function<void()>& changes) const;

    // S_FALSE when there is nothing to undo or redo.
    HRESULT Undo() const;
    HRESULT Redo() const;

    // A failure leaves the old file whole, and a sentence for the user in `error`.
    [[nodiscard]] HRESULT SaveAs(const ZEFUnicodeString& path, ZEFUnicodeString* error = nullptr) const;

    // Does not save.
    void Close() const;

private:
    ZEFDocument_var _document;
};
