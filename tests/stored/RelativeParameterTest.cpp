/*
 * Resolves paths from a start object to the parameter they name, and checks what a relative
 * parameter answers when a path works, leads nowhere or runs in a circle. The fixture builds a
 * small tree of features, linked as children by Adopt and as references by ZEFDru_SetSpecObject.
 * Each test gets its parameters from FromPad, which starts them at the pad, and then reads them
 * like ordinary ones. Resolution is put off until the first query, so a test can still change the
 * tree after creating the parameter.
 */
#include "tests/stored/Observers.h"
#include "tests/support/DocumentTest.h"

#include <pelmarix/errors/Exceptions.h>
#include <pelmarix/parameters/ZEFWParmPublisher.h>
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIRelativeParameter.h>

namespace {

// Body holds Width, Pad and Sketch. Pad holds Height and refers to Sketch, which holds Radius.
class RelativeParameter : public DocumentTest {
protected:
    RelativeParameter() {
        // The three features are member initialisers and so exist by now. Each length has its own
        // value, so the text shown tells which parameter a path reached: 0.01 shows as "10mm",
        // 0.04 as "40mm".
        Adopt(body, factory->CreateLength("Width", 0.01));
        Adopt(body, pad);
        Adopt(body, sketch);
        Adopt(pad, factory->CreateLength("Height", 0.02));
        Adopt(sketch, factory->CreateLength("Radius", 0.03));
        ZEFDru_SetSpecObject(pad, "Profile", sketch);
        Publish(factory->CreateLength("Global", 0.04));
    }

    static void Adopt(const ZEFBaseUnknown_var& father, const ZEFBaseUnknown_var& child) {
        ZEFWParmPublisher::AddChild(father.Get(), child.Get());
    }

    ZEFIDruParm_var FromPad(const char* path) const {
        const ZEFIRelativeParameter_var relative = factory->CreateRelativeParameter(path);
        relative->SetStartObject(pad);
        return relative;
    }

    const ZEFISpecObject_var body = NewFeature("Body");
    const ZEFISpecObject_var sketch = NewFeature("Sketch");
    // Loop stays unset here, so a path to it leads nowhere until a test sets it.
    const ZEFISpecObject_var pad =
        NewFeature("Pad", {{.name = "Profile", .kind = TCKind::Reference},
                           {.name = "Loop", .kind = TCKind::Reference}});
};

TEST_F(RelativeParameter, FollowsFathersChildrenReferencesAndTheParameterSet) {
    const struct {
        const char* path;
        // Nothing is called Nowhere, yet the last path still reaches the published Global by its
        // final name.
        const char* shown;
    } cases[] = {{"Height", "20mm"},          {"..\\Width", "10mm"}, {"..\\Sketch\\Radius", "30mm"},
                 {"Profile\\Radius", "30mm"}, {"?Width", "10mm"},    {"?Sketch\\Radius", "30mm"},
                 {"Nowhere\\Global", "40mm"}};
    for (const auto& [path, shown] : cases) {
        const ZEFIDruParm_var relative = FromPad(path);
        EXPECT_EQ(relative->Show(), shown) << path;
        EXPECT_EQ(relative->Name(), path);
    }
    // A path may end at a feature, which then is the value itself.
    EXPECT_EQ(FromPad("Profile")->Value()->AsObject(), sketch);
}

TEST_F(RelativeParameter, ReportsEachQueryOfAPathThatLeadsNowhere) {
    for (const char* path :
         {"", "?", "..", "..\\", "Width", "..\\..\\..\\Width", "Height\\", "Loop"}) {
        SCOPED_TRACE(path);
        const ZEFIDruParm_var relative = FromPad(path);
        // One record for each of the three queries. The parameter is created outside the count.
        EXPECT_EQ(RecordsLeftBy([&] {
                      EXPECT_FALSE(relative->IsSet());
                      EXPECT_FALSE(relative->Value());
                      EXPECT_EQ(relative->Type(), ZEFDruContext::AtomType);
                  }),
                  3);
        EXPECT_EQ(relative->Pathname(), path);
    }
}

TEST_F(RelativeParameter, NamesNothingByAPathThatEndsGoingUp) {
    // Parameters that really bear this name, under the pad and published, would be found if a
    // final ".." were looked up as a name.
    Adopt(pad, factory->CreateLength("..", 0.05));
    Publish(factory->CreateLength("..", 0.06));
    for (const char* path : {"..", "Height\\..", "?..", "Nowhere\\.."})
        EXPECT_EQ(RecordsLeftBy([&] { EXPECT_FALSE(FromPad(path)->Value()) << path; }), 1);
}

TEST_F(RelativeParameter, FailsOnACircleAndOnATargetWithoutValue) {
    const ZEFIDruParm_var relative = FromPad("Loop");
    // In turn a parameter that leads to itself, another whose own path returns to it, and one
    // whose path finds nothing.
    for (const ZEFIDruParm_var& target : {relative, FromPad("Loop"), FromPad("Nothing")}) {
        ZEFDru_SetSpecObject(pad, "Loop", target);
        EXPECT_FALSE(relative->Value());
        EXPECT_NE(relative->Pathname(), "");
    }
    // Both are published before either is read, so the name can only lead to one of these two.
    for (const ZEFIDruParm_var& inSet : {Publish(FromPad("Twin")), Publish(FromPad("Twin"))}) {
        EXPECT_FALSE(inSet->Value());
        EXPECT_NE(inSet->Pathname(), "");
    }
    // An earlier failure is not kept: once the reference is good, the same object resolves.
    ZEFDru_SetSpecObject(pad, "Loop", Find("Width"));
    EXPECT_EQ(relative->Show(), "10mm");
}

TEST_F(RelativeParameter, KeepsTheFirstValueThatItSaw) {
    const ZEFIDruParm_var height = Find("Height");
    const ZEFIDruParm_var relative = FromPad("Height");
    // Asking for the type or target is enough to fix the value. No Show comes before the change
    // below, and still "20mm" is kept.
    EXPECT_EQ(relative->Type(), height->Type());
    EXPECT_EQ(ZEFIRelativeParameter_var(relative)->GetTarget(), height);

    height->Valuate("25mm");
    // A relative parameter cannot be written, and the attempt leaves its target at 25mm.
    EXPECT_THROW(relative->Valuate("1mm"), ZEFDruInvalidType::ThrowSmartPtr);
    EXPECT_EQ(relative->Show(), "20mm");
    EXPECT_EQ(height->Show(), "25mm");

    HeardEvents events(relative);
    LifeCycleObject_var(relative)->remove();
    EXPECT_EQ(events.Take(), "OnDelete");
    EXPECT_FALSE(relative->Value());
}

}  // namespace
