// The short way to keep parameters in a document:
//
//     const auto document = ZEFParameterDocument::New();
//     const auto width = document.Publish(document.Factory()->CreateLength("Width", 0.01));
//     document.Edit([&] { width->Valuate("25mm"); });
//     document.Undo();
//     if (SUCCEEDED(document.SaveAs("plate.pmx"))) document.Close();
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

    // Both start the session if need be, and answer an empty handle when they fail. A new document
    // has a parameter root. A file that is already open gives that document, unsaved changes and
    // all.
    static ZEFParameterDocument New(
        std::string_view type = ZEFDocumentServices::kDefaultDocumentType);
    static ZEFParameterDocument Open(const ZEFUnicodeString& path,
                                     ZEFUnicodeString* error = nullptr);

    explicit operator bool() const { return static_cast<bool>(_document); }
    const ZEFDocument_var& Document() const { return _document; }

    // Null once the document is closed.
    ZEFIDruParmFactory_var Factory() const;

    // Null once the document is closed, and for one that was made without a root.
    ZEFIParmPublisher_var Root() const;

    // Puts a parameter made by Factory() into the root's parameter set, and answers it; null stays
    // null. Raises ZEFDruInvalidArg for one that would not be saved there: a volatile parameter, a
    // list, a deleted parameter or that of another document.
    ZEFIDruParm_var Publish(const ZEFIDruParm_var& parameter) const;

    // The visible parameter at that path below the root, such as `Width` or `Pad\Height`, or null.
    ZEFIDruParm_var Find(const ZEFUnicodeString& path) const;

    // Runs the changes as one step of the undo history, or takes them back if they throw. Inside
    // another edit they join that one and share its fate. A change made outside any edit cannot be
    // undone. Raises ZEFDruInvalidArg, with nothing run, when the document is closed.
    void Edit(const std::function<void()>& changes) const;

    // S_FALSE when there is nothing to undo or redo, E_FAIL inside an edit.
    HRESULT Undo() const;
    HRESULT Redo() const;

    // A failure leaves the old file whole, and a sentence for the user in `error`.
    [[nodiscard]] HRESULT SaveAs(const ZEFUnicodeString& path,
                                 ZEFUnicodeString* error = nullptr) const;

    // Does not save. Handles on the document and its parameters stay safe to use and to release.
    void Close() const;

private:
    ZEFDocument_var _document;
};
