/*
 * Drives a document through its life for a test: creation, features, edits, undo, saving and
 * reopening. Follow sets the public handles together whenever the document changes, so they refer
 * to the same document or are all empty. Save and Reopen share one path in the scratch directory,
 * so Reopen needs an earlier Save. Failed checks are recorded by EXPECT and the case goes on.
 */
#include "tests/support/DocumentTest.h"

#include <host/ZEFParameterDocument.h>
#include <platform/documents/ZEFSession.h>
#include <platform/features/StartUps.h>
#include <platform/features/ZEFFelSUHandler.h>

TestDocument::TestDocument(std::string_view type) {
    Follow(ZEFParameterDocument::New(type).Document());
}

void TestDocument::Follow(const ZEFDocument_var& opened) {
    document = opened;
    container = opened ? opened->GetRootContainer() : nullptr;
    factory = container;
    root = opened ? ZEFParameterDocument(opened).Root() : nullptr;
}

ZEFISpecObject_var TestDocument::NewFeature(
    const ZEFUnicodeString& name, const std::vector<ZEFAttributeDeclaration>& attributes) {
    // Underscores are added while Find sees the name in the container: with "PadType" taken, "Pad"
    // gets the startup "PadType_".
    ZEFUnicodeString typeName = name + "Type";
    while (Find(typeName)) typeName += "_";
    const ZEFISpecObject_var startUp = ZEFSpecCreateStartUp(container, {typeName});
    for (const ZEFAttributeDeclaration& attribute : attributes)
        EXPECT_TRUE(startUp->AddAttribute(attribute)) << attribute.name;
    return startUp->Instanciate(name, container);
}

ZEFISpecObject_var TestDocument::NewFeatureOfType(const ZEFUnicodeString& type,
                                                  const ZEFUnicodeString& name) {
    ZEFISpecObject_var startUp;
    // A startup that can be retrieved is used as it is; a new one is made in this container only
    // when that fails.
    if (FAILED(ZEFFelSUHandler(type).RetrieveSU(startUp)))
        startUp = ZEFSpecCreateStartUp(container, {type});
    return startUp->Instanciate(name, container);
}

ZEFIDruParm_var TestDocument::Publish(const ZEFIDruParm_var& parameter) {
    return ZEFParameterDocument(document).Publish(parameter);
}

ZEFISpecObject_var TestDocument::Find(const ZEFUnicodeString& name) const {
    for (const ZEFISpecObject_var feature : container->ListMembers(ZEFISpecObject::ClassName()))
        if (feature->GetName() == name) return feature;
    return nullptr;
}

void TestDocument::Edit(const std::function<void()>& changes) {
    ZEFParameterDocument(document).Edit(changes);
}

void TestDocument::Undo() {
    EXPECT_EQ(ZEFParameterDocument(document).Undo(), S_OK);
}

void TestDocument::Redo() {
    EXPECT_EQ(ZEFParameterDocument(document).Redo(), S_OK);
}

void TestDocument::Save() {
    ZEFUnicodeString error;
    EXPECT_EQ(ZEFParameterDocument(document).SaveAs(_scratch.Path("document"), &error), S_OK)
        << error;
}

void TestDocument::Close() {
    ZEFDocumentServices::Close(*document);
    // Drops the handles, so that none still refers to the closed document.
    Follow(nullptr);
}

void TestDocument::Reopen() {
    ZEFUnicodeString error;
    Follow(ZEFParameterDocument::Open(_scratch.Path("document"), &error).Document());
    EXPECT_TRUE(document) << error;
}

void TestDocument::Reload() {
    Save();
    Close();
    Reopen();
}

ZEFIDruParm_var AttributeParameter(const ZEFBaseUnknown_var& feature,
                                   const ZEFUnicodeString& name) {
    const ZEFISpecAttrAccess_var access = feature;
    return access->GetView(access->GetAttrKey(name), ZEFIDruParm::ClassId());
}

// This body runs before the TestDocument base is destroyed, so the session ends while the handles
// and the scratch directory still exist.
DocumentTest::~DocumentTest() {
    ZEFSession::End();
}
