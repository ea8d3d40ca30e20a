/*
 * Checks how parameters are published under features and how visitors walk the resulting tree. The
 * fixture puts pad and top under body, and deep under pad, so a result tells direct children from
 * nested ones and one walking order from another. GetChildren and VisitChildren yield top before
 * deep, whereas the recursive visitor goes down into pad first. The recursive visitor also passes
 * on the HRESULT of the visitor it wraps, and remembers it between calls.
 */
#include "tests/support/DocumentTest.h"
#include "tests/support/VolatileTest.h"

#include <pelmarix/parameters/ZEFStdRecursiveVisitor.h>
#include <pelmarix/parameters/ZEFStdVisitor.h>
#include <pelmarix/parameters/ZEFWParmPublisher.h>
#include <platform/diagnostics/ZEFError.h>
#include <platform/knowledge/Sets.h>
#include <platform/knowledge/ZEFIDruRelationFactory.h>

namespace {

using testing::ElementsAre;

// A body with the parameter "top" and a pad, which has the parameter "deep".
class Publishers : public DocumentTest {
protected:
    Publishers() {
        // The pad is added before top, yet the full listings below give top before deep: a direct
        // child comes before a nested one, whatever the order of insertion.
        ZEFWParmPublisher::AddChild(body.Get(), pad.Get());
        ZEFWParmPublisher::AddChild(body.Get(), top.Get());
        ZEFWParmPublisher::AddChild(pad.Get(), deep.Get());
    }

    // The type name filters out pad, which is no ZEFIDruParm, but with all set its own children
    // are still reached.
    ZEFListValZEFISpecObject_var Parameters(bool all) const {
        ZEFListValZEFISpecObject_var children;
        EXPECT_EQ(ZEFWParmPublisher::GetChildren(body.Get(), all, "ZEFIDruParm", children), S_OK);
        return children;
    }

    const ZEFIParmPublisher_var body = NewFeature("Body");
    const ZEFIParmPublisher_var pad = NewFeature("Pad");
    const ZEFIDruParm_var top = factory->CreateReal("top", 1);
    const ZEFIDruParm_var deep = factory->CreateReal("deep", 2);
    ZEFListValZEFBaseUnknown_var found;
};

TEST_F(Publishers, ListDirectChildrenOrAll) {
    EXPECT_THAT(Parameters(false), ElementsAre(top));
    EXPECT_THAT(Parameters(true), ElementsAre(top, deep));
    EXPECT_EQ(ZEFWParmPublisher::RemoveChild(body.Get(), top.Get()), S_OK);
    EXPECT_THAT(Parameters(true), ElementsAre(deep));
}

TEST_F(Publishers, FailWithoutAPublisherOrAFeature) {
    const ZEFIDruParm_var inMemory = ZEFParmDictionary::GetVolatileFactory()->CreateReal("x", 1);
    ZEFListValZEFISpecObject_var children;
    // A parameter made by the volatile factory can be neither child nor publisher here, and null
    // fails on either side.
    EXPECT_EQ(ZEFWParmPublisher::AddChild(body.Get(), inMemory.Get()), E_FAIL);
    EXPECT_EQ(ZEFWParmPublisher::RemoveChild(body.Get(), inMemory.Get()), E_FAIL);
    EXPECT_EQ(ZEFWParmPublisher::AddChild(body.Get(), nullptr), E_FAIL);
    EXPECT_EQ(ZEFWParmPublisher::AddChild(inMemory.Get(), top.Get()), E_FAIL);
    EXPECT_EQ(ZEFWParmPublisher::GetChildren(nullptr, true, "ZEFIDruParm", children), E_FAIL);
}

TEST_F(Publishers, OnlyAContainersRelationFactoryMakesSets) {
    const ZEFIDruRelationFactory_var relations = container;
    EXPECT_TRUE(relations->CreateParameterSet("parameters"));
    EXPECT_TRUE(relations->CreateRelationSet("relations"));
    EXPECT_TRUE(relations->CreateOptimizationSet());
    EXPECT_FALSE(ZEFIDruRelationFactory_var(ZEFParmDictionary::GetVolatileFactory())
                     ->CreateParameterSet(""));
}

TEST_F(Publishers, TheStandardVisitorCollectsEveryMatchOrTheFirst) {
    body->VisitChildren(factory->CreateStandardVisitor(ZEFIDruParm::ClassId(), &found).Get(), true);
    EXPECT_THAT(found, ElementsAre(top, deep));

    found.RemoveAll();
    ZEFStdVisitor first("ZEFIDruParm", &found, true);
    body->VisitChildren(&first, true);
    EXPECT_THAT(found, ElementsAre(top));
    // Once it holds its single match, the visitor answers E_FAIL even for pad, which does not
    // match; null still gets S_OK.
    EXPECT_EQ(first.Visit(nullptr), S_OK);
    EXPECT_EQ(first.Visit(pad.Get()), E_FAIL);

    // With no list to fill, the answer alone tells a match: S_OK for pad, E_FAIL for top.
    ZEFStdVisitor listless(ZEFIDruParm::ClassId(), nullptr, true);
    EXPECT_EQ(listless.Visit(pad.Get()), S_OK);
    EXPECT_EQ(listless.Visit(top.Get()), E_FAIL);
}

TEST_F(Publishers, TheRecursiveVisitorEntersEachPublisherOnce) {
    ZEFStdVisitor collector(ZEFIDruParm::ClassId(), &found);
    ZEFStdRecursiveVisitor walker(&collector);
    // The walk goes body, pad, deep, top, which puts deep first. Visiting pad again must not add
    // deep a second time.
    EXPECT_EQ(walker.Visit(body.Get()), S_OK);
    EXPECT_EQ(walker.Visit(pad.Get()), S_OK);
    EXPECT_THAT(found, ElementsAre(deep, top));
}

TEST_F(Publishers, TheRecursiveVisitorKeepsTheFirstAnswerThatIsNotOk) {
    struct Reluctant : ZEFVisitorAdapter {
        HRESULT Visit(ZEFBaseUnknown*) override { return ++visits == 2 ? S_FALSE : S_OK; }
        int visits = 0;
    } reluctant;
    ZEFStdRecursiveVisitor walker(&reluctant);
    // Body is visit 1 and gets S_OK; pad is visit 2 and gets S_FALSE, which ends the walk. The
    // later call for top returns the kept S_FALSE without asking the inner visitor, so the count
    // stays at 2.
    EXPECT_EQ(walker.Visit(body.Get()), S_FALSE);
    EXPECT_EQ(walker.Visit(top.Get()), S_FALSE);
    EXPECT_EQ(reluctant.visits, 2);
    EXPECT_THROW(ZEFStdRecursiveVisitor(nullptr).Visit(top.Get()), ZEFError::ThrowSmartPtr);
}

}  // namespace
