/*
 * Checks what the parameter services report about data management: the context of an object, the
 * need for clusters, the commands on offer and whether a save may go on. A second document of
 * product type has a fake persistency whose fields the tests change between calls. Two registered
 * extensions supply the off-line state and the refusal of a save. Environment variables and the
 * document's environment then override or replace these answers.
 */
#include "tests/support/DocumentTest.h"
#include "tests/support/FakeStructure.h"
#include "tests/support/RecordingEnvironment.h"

#include <pelmarix/services/ZEFDruParmServices.h>
#include <platform/component/Registration.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/documents/ZEFIDocId.h>
#include <platform/documents/ZEFSession.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/resources/Environment.h>
#include <platform/structure/ZEFIDruCalvexObjectFinder.h>
#include <platform/structure/ZEFIPDMNomadNaming.h>

#include <utility>

namespace {

using Services = ZEFDruParmServices;
using System = ZEFIPrdPLMPersistency::System;
using Context = std::pair<bool, int>;

// The naming extension is registered by type, so a test has no instance to configure and sets this
// flag instead.
bool keptOffLine = false;

// Returning an object, here the extension itself, means the data is kept off line; null means it
// is not.
class OffLineNaming final : public ZEFIPDMNomadNaming {
    ZEF_DECLARE_CLASS(OffLineNaming)

public:
    ZEFBaseUnknown_var FindObject(const ZEFDocument&) const override {
        return keptOffLine ? this : nullptr;
    }
};

// Refuses a save with a code and a message that a test can recognise when the service passes them
// on. The registration ties it to containers of type LockedContainer, so other containers are
// unaffected.
class RefusingFinder final : public ZEFIDruCalvexObjectFinder {
    ZEF_DECLARE_CLASS(RefusingFinder)

public:
    HRESULT MarkModified(const ZEFBaseUnknown_var&, const ZEFBaseUnknown_var&, Change,
                         const char*) override {
        return S_OK;
    }
    HRESULT CheckSavable(const ZEFBaseUnknown_var&, ZEFUnicodeString& message) override {
        message = "Locked";
        return E_ACCESSDENIED;
    }
};

ZEF_REGISTER(CodeExtension<OffLineNaming, ZEFIPDMNomadNaming>("CALVEX5"));
ZEF_REGISTER(CodeExtension<RefusingFinder, ZEFIDruCalvexObjectFinder>("LockedContainer"));

Context ContextOf(const ZEFBaseUnknown_var& object) {
    // The start values differ from the results expected below in at least the kind, so a call that
    // writes nothing is noticed.
    Context context = {true, -1};
    EXPECT_EQ(Services::GetPDMContext(object, context.first, context.second), S_OK);
    return context;
}

class DataManagementTest : public DocumentTest {
protected:
    TestDocument assembly{"ZEFProduct"};
    // Initialised from the assembly's document, so it has to be declared after the assembly.
    FakePersistency& persistency = FakePersistency::Of(assembly.document);
};

TEST_F(DataManagementTest, ThePersistencyDecidesOnContextClustersAndCommands) {
    // The kind follows the system even when the product is not kept, as the fifth row shows, but a
    // cluster also needs it to be kept. Off line, Calvex changes from 5 to 50.
    const struct {
        bool kept;
        std::optional<System> system;
        bool offLine;
        int kind;
        bool cluster;
        int headerBit;
    } cases[] = {
        {false, std::nullopt, false, 0, false, 0},   {true, System::Other, false, 0, false, 0x1},
        {true, System::Qdn, false, 4, false, 0x10},  {true, System::Calvex, false, 5, true, 0x100},
        {false, System::Calvex, false, 5, false, 0}, {true, System::Calvex, true, 50, true, 0x1000},
    };
    const ZEFIDruParm_var attribute = AttributeParameter(
        assembly.NewFeature("Pad", {{.name = "Holes", .kind = TCKind::Integer}}), "Holes");
    // The header query takes a mask and no object, so the product is offered through the session's
    // environment.
    RecordingEnvironment::AttachTo(*ZEFSession::GetPtrSession()).uiObjects["ZEFISpecObject"] =
        assembly.root;
    for (const auto& [kept, system, offLine, kind, cluster, headerBit] : cases) {
        SCOPED_TRACE(kind);
        persistency.kept = kept;
        persistency.system = system;
        keptOffLine = offLine;
        EXPECT_EQ(ContextOf(assembly.root), Context(kept, kind));
        EXPECT_EQ(ContextOf(attribute), Context(kept, kind));
        EXPECT_EQ(Services::NeedCluster(assembly.root), cluster);
        // A kept product answers to one bit: for Qdn, 0x10 is available and ~0x10 is not. When the
        // product is not kept, both masks are accepted, even 0.
        EXPECT_TRUE(Services::GetHeaderAvailability(headerBit));
        EXPECT_EQ(Services::GetHeaderAvailability(~headerBit), !kept);
    }
    // The last row still applies here: a cluster is needed, yet no set is returned.
    EXPECT_FALSE(Services::GetClusterSet(assembly.root, "Parametres"));
}

TEST_F(DataManagementTest, OnlyAProductFollowsTheClusterSwitchAtEachCall) {
    EXPECT_FALSE(Services::NeedCluster(assembly.root));
    // Set between two calls on the same object, so an answer remembered from the first call would
    // fail the second check. The fixture's own root is no product and ignores the switch.
    ZEFSetEnv("NeedCluster", "");
    EXPECT_TRUE(Services::NeedCluster(assembly.root));
    EXPECT_FALSE(Services::NeedCluster(root));
}

TEST_F(DataManagementTest, SwitchesOverrideTheContext) {
    ZEFSetEnv("DRU_QDN_VERSION", "7");
    ZEFSetEnv("DRU_QDNPRODUCT_EXPLOSED", "1");
    EXPECT_EQ(ContextOf(root), Context(false, 7));
    EXPECT_EQ(ContextOf(assembly.root), Context(true, 7));
    // The document's environment outweighs the version switch, which is still set: the kind drops
    // from 7 to 0.
    document->SetDocEnvironment(ZEFDocEnvManager::GetEnvironment("QDN1"));
    EXPECT_EQ(ContextOf(root), Context(false, 0));

    // This reference keeps the object usable after its document closes. Such an object still
    // succeeds with an empty context, whereas null is an error.
    const ZEFBaseUnknown_var orphan = assembly.root;
    assembly.Close();
    EXPECT_EQ(ContextOf(orphan), Context(false, 0));
    Context context;
    EXPECT_EQ(Services::GetPDMContext(nullptr, context.first, context.second), E_FAIL);
}

TEST_F(DataManagementTest, TheFinderDecidesOnASave) {
    const ZEFISpecObject_var pad = NewFeature("Pad");
    ZEFUnicodeString message;
    EXPECT_EQ(Services::IsPDMSafeSavable(pad, message), S_OK);
    // The instance is placed in the container type that the refusing finder is registered for; the
    // pad above is not.
    EXPECT_EQ(Services::IsPDMSafeSavable(
                  pad->Instanciate("", document->CreateContainer("LockedContainer")), message),
              E_ACCESSDENIED);
    EXPECT_EQ(message, "Locked");
}

TEST_F(DataManagementTest, ASwitchRefusesEverySave) {
    ZEFSetEnv("DRU_PDM_TOUT_CASSE", "1");
    ZEFUnicodeString message;
    // The code differs from the finder's E_ACCESSDENIED, which shows that the switch itself
    // refuses.
    EXPECT_EQ(Services::IsPDMSafeSavable(root, message), E_FAIL);
    EXPECT_NE(message, "");
}

TEST_F(DataManagementTest, FilesAreNoDataManagementEnvironment) {
    EXPECT_EQ(ZEFVbnIsEnvironmentPDM(nullptr), 0);
    EXPECT_EQ(ZEFVbnIsEnvironmentPDM(root.Get()), 0);
    for (const char* environment : {"QDN1", "CALVEX5"}) {
        document->SetDocEnvironment(ZEFDocEnvManager::GetEnvironment(environment));
        EXPECT_EQ(ZEFVbnIsEnvironmentPDM(root.Get()), 1);
    }
}

TEST_F(DataManagementTest, FilesCountAsOneInAReplay) {
    // Without this variable the same kind of root gives 0, as the test above shows.
    ZEFSetEnv("ZEF_VBN_CALVEX_QTR", "1");
    EXPECT_EQ(ZEFVbnIsEnvironmentPDM(root.Get()), 1);
}

TEST(StreamContext, IgnoresAnythingButZeroAndOne) {
    // The order matters: 1 sets a known value first, then 2 and -1 must leave it in place.
    for (const int context : {1, 2, -1}) {
        Services::SetQDNStreamUnstreamContext(context);
        EXPECT_EQ(Services::GetQDNStreamUnstreamContext(), 1);
    }
}

}  // namespace
