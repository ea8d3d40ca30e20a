// The fixture of the tests that need a document. It runs a session for the length of the case.
//
//     TEST_F(DocumentTest, KeepsALength) {
//         Publish(factory->CreateLength("Width", 0.01));
//         Reload();
//         EXPECT_EQ(ZEFIDruParm_var(Find("Width"))->Show(), "10mm");
//     }
#pragma once

#include "tests/support/Scratch.h"

#include <platform/documents/ZEFDocumentServices.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIParmPublisher.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// A new document with a parameter root. Declare one in a case to have a second document.
class TestDocument {
public:
    explicit TestDocument(std::string_view type = ZEFDocumentServices::kDefaultDocumentType);

    // These follow the document through Reload and Reopen, and are empty while it is closed.
    ZEFDocument_var document;
    ZEFIContainer_var container;
    ZEFIDruParmFactory_var factory;
    ZEFIParmPublisher_var root;  // A feature. It appears in no path, and neither do the sets.

    // A fatherless feature, which is an instance and a publisher as all but parameters are. Its
    // startup, named after it with "Type" added, declares the attributes:
    //
    //     NewFeature("Pad", {{.name = "Height", .kind = TCKind::Double, .typeName = "LENGTH"}});
    ZEFISpecObject_var NewFeature(const ZEFUnicodeString& name,
                                  const std::vector<ZEFAttributeDeclaration>& attributes = {});

    // A fatherless feature of a type of "Literals.feat" or of an open document. Any other name
    // becomes a startup without attributes.
    ZEFISpecObject_var NewFeatureOfType(const ZEFUnicodeString& type,
                                        const ZEFUnicodeString& name = {});

    // Puts a parameter into the root's parameter set, and answers it.
    ZEFIDruParm_var Publish(const ZEFIDruParm_var& parameter);

    // The oldest feature that was made with that name, or null.
    ZEFISpecObject_var Find(const ZEFUnicodeString& name) const;

    // Each of the following fails the case when the operation does.

    // Runs the changes in one transaction.
    void Edit(const std::function<void()>& changes);
    void Undo();
    void Redo();

    void Save();
    void Close();   // Does not save.
    void Reopen();  // What was last saved.
    void Reload();  // Save, Close and Reopen.

private:
    void Follow(const ZEFDocument_var& opened);

    ScratchDirectory _scratch;
};

// The parameter that an attribute of a feature is or holds, or null.
ZEFIDruParm_var AttributeParameter(const ZEFBaseUnknown_var& feature, const ZEFUnicodeString& name);

class DocumentTest : public testing::Test, public TestDocument {
protected:
    ~DocumentTest() override;
};
