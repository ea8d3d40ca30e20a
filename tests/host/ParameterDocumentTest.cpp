/*
 * Tests a document of parameters from creation through editing, undo, saving and reopening to
 * closing. Parameters are made by the document's factory and become findable by name once
 * published. Changes made inside Edit form one step for Undo and Redo, and a thrown exception
 * takes the step back. The tests also fix how failure is reported: by a result code or an empty
 * handle in some calls and by an exception in others.
 */
#include "tests/support/Scratch.h"

#include <host/ZEFParameterDocument.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/documents/ZEFSession.h>
#include <platform/knowledge/ZEFIList.h>

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

// Matches a callable that throws a std::exception whose message contains these words.
auto ThrowsSaying(const char* words) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(words));
}

// The session is left running, as most programs leave it.
class ParameterDocument : public testing::Test {
protected:
    // The length is given in metres, so 0.01 shows as "10mm".
    ZEFIDruParm_var AddLength(const char* name) const {
        return document.Publish(document.Factory()->CreateLength(name, 0.01));
    }

    const ScratchDirectory scratch;
    const ZEFParameterDocument document = ZEFParameterDocument::New();
};

TEST_F(ParameterDocument, KeepsAParameterThroughUndoSaveAndReopening) {
    const ZEFIDruParm_var width = AddLength("Width");
    document.Edit([&] {
        width->Valuate("20mm");
        // The nested edit joins the outer one, so a single undo goes from 25mm back to 10mm. While
        // an edit is open, Undo is refused.
        document.Edit([&] { width->Valuate("25mm"); });
        EXPECT_EQ(document.Undo(), E_FAIL);
    });
    EXPECT_EQ(document.Undo(), S_OK);
    EXPECT_EQ(width->Show(), "10mm");
    // The parameter was published outside an edit, so no step is left to undo.
    EXPECT_EQ(document.Undo(), S_FALSE);
    EXPECT_EQ(document.Redo(), S_OK);
    ASSERT_EQ(document.SaveAs(scratch.Path("plate")), S_OK);
    // Ends the session first, so that the document is read from the file and not found still open.
    ZEFSession::End();

    const auto reopened = ZEFParameterDocument::Open(scratch.Path("plate"));
    EXPECT_EQ(reopened.Find("Width")->Show(), "25mm");
    // Names are matched exactly, including case, and a stray backslash before or after the name
    // finds nothing.
    for (const char* path : {"", "`", "width", "Width\\", "\\Width"})
        EXPECT_FALSE(reopened.Find(path)) << path;
}

TEST_F(ParameterDocument, EditThatThrowsLeavesNoTrace) {
    const ZEFIDruParm_var width = AddLength("Width");
    document.Edit([&] { width->Valuate("20mm"); });
    // Leaves a step to redo, which the failed edit below must not discard.
    document.Undo();

    // Fails in the nested edit, after changes in both. The value, the name and the new parameter
    // must all be taken back.
    const auto halfDone = [&] {
        width->Valuate("30mm");
        width->Rename("Depth");
        document.Edit([&] {
            AddLength("Height");
            throw std::runtime_error("interrupted");
        });
    };
    EXPECT_THAT([&] { document.Edit(halfDone); }, ThrowsSaying("interrupted"));
    EXPECT_EQ(document.Find("Width"), width);
    EXPECT_EQ(width->Show(), "10mm");
    EXPECT_FALSE(document.Find("Height"));

    EXPECT_EQ(document.Undo(), S_FALSE);
    EXPECT_EQ(document.Redo(), S_OK);
    EXPECT_EQ(width->Show(), "20mm");
    EXPECT_EQ(document.Redo(), S_FALSE);
}

TEST_F(ParameterDocument, UndoSparesWhatWasPublishedOutsideTheEdit) {
    document.Edit([&] { AddLength("First"); });
    // Published after the step and outside any edit, so undoing "First" must leave it alone.
    AddLength("Second");
    EXPECT_EQ(document.Undo(), S_OK);
    EXPECT_FALSE(document.Find("First"));
    EXPECT_TRUE(document.Find("Second"));
    AddLength("Third");

    EXPECT_EQ(document.Redo(), S_OK);
    ASSERT_EQ(document.SaveAs(scratch.Path("plate")), S_OK);
    document.Close();
    const auto reopened = ZEFParameterDocument::Open(scratch.Path("plate"));
    for (const char* name : {"First", "Second", "Third"}) EXPECT_TRUE(reopened.Find(name)) << name;
}

TEST_F(ParameterDocument, RefusesToPublishWhatItWouldNotSave) {
    const ZEFIDruParm_var deleted = document.Factory()->CreateReal("Deleted", 1);
    LifeCycleObject_var(deleted)->remove();
    // In turn: a parameter of the volatile factory, one of another document, a list, and one
    // already removed.
    const ZEFIDruParm_var strangers[] = {
        ZEFParmDictionary::GetVolatileFactory()->CreateReal("Volatile", 1),
        ZEFParameterDocument::New().Factory()->CreateReal("Foreign", 1),
        document.Factory()->CreateList("List"),
        deleted,
    };
    for (const ZEFIDruParm_var& stranger : strangers)
        EXPECT_THAT([&] { document.Publish(stranger); }, ThrowsSaying("not a feature of this"));
    // A null parameter is handed back as null and is not an error.
    EXPECT_FALSE(document.Publish(nullptr));

    const ZEFParameterDocument rootless(ZEFDocumentServices::New());
    EXPECT_THAT([&] { rootless.Publish(rootless.Factory()->CreateReal("R", 1)); },
                ThrowsSaying("no parameter root"));
    EXPECT_FALSE(rootless.Find("R"));
}

TEST_F(ParameterDocument, ClosedDocumentHoldsNothingAndTakesNothing) {
    const ZEFIDruParm_var width = AddLength("Width");
    document.Edit([&] {
        width->Valuate("20mm");
        // Closes the document in the middle of an edit. The edit must still end without an
        // exception, and the second Close below changes nothing.
        document.Close();
    });
    document.Close();
    // The parameter's handle outlives the document and can still be given a value.
    width->Valuate("30mm");

    EXPECT_FALSE(document.Factory());
    EXPECT_FALSE(document.Root());
    EXPECT_FALSE(document.Find("Width"));
    EXPECT_EQ(document.Undo(), S_FALSE);
    EXPECT_EQ(document.SaveAs(scratch.Path("plate")), E_FAIL);
    EXPECT_THAT([&] { document.Publish(width); }, ThrowsSaying("closed"));
    // The body reports a failure if it runs, so Edit has to throw before calling it.
    EXPECT_THAT([&] { document.Edit([] { ADD_FAILURE(); }); }, ThrowsSaying("closed"));
    EXPECT_THAT([] { ZEFParameterDocument().Find("Width"); }, ThrowsSaying("empty handle"));
}

TEST_F(ParameterDocument, BadPathIsNamedInTheErrorAndLosesNothing) {
    AddLength("Width");
    // An empty path, a directory, and a file in a directory that does not exist. Both messages
    // must quote the path.
    for (const std::string& path : {std::string(), scratch.Path(), scratch.Path("missing/plate")}) {
        ZEFUnicodeString onSave, onOpen;
        EXPECT_EQ(document.SaveAs(path, &onSave), E_FAIL) << path;
        EXPECT_FALSE(ZEFParameterDocument::Open(path, &onOpen)) << path;
        EXPECT_TRUE(onSave.Contains('"' + path + '"')) << onSave;
        EXPECT_TRUE(onOpen.Contains('"' + path + '"')) << onOpen;
    }
    // A file that exists but holds no document also gives an empty handle.
    EXPECT_FALSE(ZEFParameterDocument::Open(scratch.Write("notes", "no document")));
    EXPECT_TRUE(document.Find("Width"));
}

}  // namespace
