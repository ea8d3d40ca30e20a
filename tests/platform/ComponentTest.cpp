/*
 * Exercises the component model through small sample classes: a lamp gains a switch face from an
 * adapter and a dimmer face from a separate extension object, and other classes inherit, replace
 * or create these. The registrations at namespace scope serve the tests in common, while two tests
 * add more inside their bodies to see what a late one changes. Queries lead from an object to a
 * face, and GetImpl leads back, which is how the tests check identity, lifetime and which class
 * really answers.
 */
#include "tests/support/Allocations.h"

#include <platform/component/FunctionLookup.h>
#include <platform/component/Registration.h>
#include <platform/component/ZEFBaseUnknown_WR.h>
#include <platform/component/ZEFICreateInstance.h>
#include <platform/component/ZEFObject.h>
#include <platform/diagnostics/ZEFError.h>

#include <gmock/gmock.h>

namespace {

ZEF_DECLARE_HANDLE(ISwitch);
ZEF_DECLARE_HANDLE(IDimmer);

class ISwitch : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ISwitch, ZEFBaseUnknown)

public:
    virtual bool Toggle() = 0;
};

class IDimmer : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(IDimmer, ZEFBaseUnknown)

public:
    virtual int Brighten() = 0;
};

}  // namespace

// Stands outside the unnamed namespace because a specialization must be declared in a namespace
// that encloses its template. Forwarding to _impl lets Lamp answer ISwitch without deriving from
// it.
template <class Impl>
struct ZEFAdapter<ISwitch, Impl> final : ISwitch {
    ZEF_DECLARE_ADAPTER(Impl)
    bool Toggle() override { return _impl.Toggle(); }
};

namespace {

class Lamp : public ZEFBaseUnknown {
    ZEF_DECLARE_CLASS(Lamp)

public:
    bool Toggle() { return lit = !lit; }
    bool lit = false;
};

class Dimmer : public IDimmer {
    ZEF_DECLARE_CLASS(Dimmer)

public:
    // Queries the lamp while this extension is being destroyed: the answer has to be no, not the
    // dying dimmer.
    ~Dimmer() override { EXPECT_FALSE(ZEFAnswers<IDimmer>(GetImpl())); }

    int Brighten() override { return ++_level; }
    // Drops the handle to the lamp first, since that handle closes a reference cycle that counting
    // alone cannot undo.
    HRESULT ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                 const void* context) override {
        owner.Reset();
        return IDimmer::ChangeComponentState(from, to, context);
    }
    ZEFBaseUnknown_var owner;

private:
    int _level = 0;
};

// The cast also accepts classes derived from Lamp, such as DeskLamp, and an object that is no Lamp
// at all gets 0.
int IsLit(ZEFBaseUnknown* lamp, ZEFIID) {
    const Lamp* real = ZEFSysDynamicCast<Lamp>(lamp);
    return real && real->lit ? 1 : 0;
}

ZEF_REGISTER(Condition<IDimmer>("Lamp", IsLit));
// The condition names only "Lamp", so a Candle offers its dimmer without being lit.
ZEF_REGISTER(DataExtension<Dimmer, IDimmer>("Lamp", "Candle"));
ZEF_REGISTER(Implementation<Lamp>().Adapts<ISwitch>().Creatable());

class DeskLamp : public Lamp {
    ZEF_DECLARE_CLASS(DeskLamp)
};

class StuckSwitch : public ISwitch {
    ZEF_DECLARE_CLASS(StuckSwitch)

public:
    bool Toggle() override { return false; }
};

class DeskLampMaker : public ZEFBaseUnknown {
    ZEF_DECLARE_CLASS(DeskLampMaker)

public:
    // The cast settles which base pointer goes into the void*, as the receiver can only turn it
    // back into that same type.
    static HRESULT CreateInstance(void** object) {
        *object = static_cast<ZEFBaseUnknown*>(new DeskLamp);
        return S_OK;
    }
};

// Not marked Creatable: instances by name come from DeskLampMaker, registered next.
ZEF_REGISTER(Implementation<DeskLamp, Lamp>());
ZEF_REGISTER(StatelessExtension<DeskLampMaker>("DeskLamp").Adapts<ZEFICreateInstance>());

class WallSwitch : public ZEFBaseUnknown {
    ZEF_DECLARE_CLASS(WallSwitch)

public:
    static bool Toggle() { return true; }
};

class Rocker : public WallSwitch {
    ZEF_DECLARE_CLASS(Rocker)
};

class PullCord : public WallSwitch {
    ZEF_DECLARE_CLASS(PullCord)
};

ZEFHandle<Lamp> LitLamp() {
    auto lamp = ZEFMake<Lamp>();
    lamp->lit = true;
    return lamp;
}

TEST(Component, FacesShareOneCountAndOneIdentity) {
    ZEFHandle<Lamp> lamp = LitLamp();
    const ISwitch_var toggle = lamp;
    const IDimmer_var dimmer = toggle;
    // One count each for lamp, toggle and dimmer, although the dimmer is an object of its own.
    EXPECT_EQ(lamp->ReferenceCount(), 3U);
    EXPECT_EQ(toggle, dimmer);
    EXPECT_EQ(dimmer->GetImpl(), lamp.Get());
    EXPECT_EQ(toggle->GetImpl(1), lamp.Get());
    EXPECT_STREQ(dimmer->GetImpl(1)->IsA(), "Dimmer");
    EXPECT_EQ(ZEFQuery(dimmer.Get(), "ISwitch").Get(), toggle.Get());
    EXPECT_EQ(ZEFQuery(dimmer.Get(), "ZEFBaseUnknown").Get(), lamp.Get());

    lamp.Reset();
    // The lamp was lit, so the toggle turns it off; it is alive here only through its two faces.
    EXPECT_FALSE(toggle->Toggle());
}

TEST(Component, KeepsAnExtensionAndAsksItsConditionEachTime) {
    DeskLamp lamp;
    EXPECT_FALSE(ZEFAnswers<IDimmer>(&lamp));
    lamp.Toggle();
    EXPECT_EQ(IDimmer_var(&lamp)->Brighten(), 1);
    // The level goes on from 1 to 2 through a new handle, so the Dimmer outlived the first one.
    EXPECT_EQ(IDimmer_var(&lamp)->Brighten(), 2);

    const DeskLamp copy = lamp;
    // The copy is lit too but gets a Dimmer of its own, which counts from 0 again.
    EXPECT_EQ(IDimmer_var(&copy)->Brighten(), 1);
    lamp.Toggle();
    // Once the lamp is off the query gives an empty handle, even though a Dimmer was made earlier.
    EXPECT_THROW(IDimmer_var(&lamp)->Brighten(), ZEFError::ThrowSmartPtr);
}

TEST(Component, RepeatedQueryAllocatesNothing) {
    if (!CanCountAllocations()) GTEST_SKIP();
    const ZEFHandle<Lamp> lamp = LitLamp();
    const auto query = [&] { IDimmer_var(ISwitch_var(lamp))->Brighten(); };
    // The first query has to create the Dimmer; the second finds it in place.
    EXPECT_GT(AllocationsDuring(query).count, 0U);
    EXPECT_EQ(AllocationsDuring(query).count, 0U);
}

TEST(Component, LaterExtensionReplacesAnInterfaceOfTheClass) {
    DeskLamp deskLamp;
    EXPECT_TRUE(ISwitch_var(&deskLamp)->Toggle());
    ZEF_REGISTER(CodeExtension<StuckSwitch, ISwitch>("Lamp"));
    // The object existed, and had answered through Lamp's adapter, before the extension was
    // registered for its base class.
    EXPECT_STREQ(ISwitch_var(&deskLamp)->GetImpl(1)->IsA(), "StuckSwitch");
}

TEST(Component, LaterExtensionReplacesOneThatInheritsTheSameAdapter) {
    ZEF_REGISTER(Implementation<WallSwitch>().Adapts<ISwitch>());
    ZEF_REGISTER(CodeExtension<Rocker, WallSwitch>("Hall"));
    const auto hall = ZEFMake<ZEFObject>("Hall");
    const ISwitch_var first = hall;

    ZEF_REGISTER(CodeExtension<PullCord, WallSwitch>("Hall"));
    EXPECT_STREQ(ISwitch_var(hall)->GetImpl(1)->IsA(), "PullCord");
    // A handle taken earlier keeps the extension it was given; only new queries see the
    // replacement.
    EXPECT_STREQ(first->GetImpl(1)->IsA(), "Rocker");
}

TEST(Component, StateChangeBreaksACycleThroughAnExtension) {
    ZEFHandle<Lamp> lamp = LitLamp();
    const ZEFBaseUnknown_WR dimmer(IDimmer_var(lamp).Get());
    ZEFHandle<Dimmer>(dimmer.Lock())->owner = lamp;
    // A plain pointer adds no count, so after the reset the lamp lives only through its dimmer's
    // owner handle.
    Lamp* heldByItsDimmer = lamp.Get();
    lamp.Reset();
    ASSERT_TRUE(dimmer.IsAlive());

    heldByItsDimmer->ChangeComponentState(ZEFComponentState::Activated,
                                          ZEFComponentState::Destroyed, nullptr);
    EXPECT_FALSE(dimmer.Lock());
}

TEST(Component, IsMadeByName) {
    EXPECT_STREQ(ZEFCreateClassInstance("Lamp")->IsA(), "Lamp");
    EXPECT_TRUE(ZEFHandle<DeskLamp>(ZEFCreateClassInstance("DeskLamp")));
    EXPECT_TRUE(ZEFAnswers<IDimmer>(ZEFCreateClassInstance("Candle")));
    for (const char* name : {"Dimmer", "ISwitch", "Nothing", ""})
        EXPECT_FALSE(ZEFCreateClassInstance(name)) << name;
    EXPECT_THAT(ZEFMetaClass::ListOfSupportedClass("IDimmer"),
                testing::ElementsAre("Candle", "DeskLamp", "Lamp"));
}

TEST(Component, LateTypeCannotForgeAClass) {
    const ZEFObject impostor("Lamp");
    EXPECT_TRUE(impostor.IsAKindOf("Lamp"));
    // The type name alone satisfies IsAKindOf, but the cast looks at the real C++ object, and the
    // adapter needs a real Lamp to call.
    EXPECT_EQ(ZEFSysDynamicCast<Lamp>(&impostor), nullptr);
    EXPECT_FALSE(ZEFAnswers<ISwitch>(&impostor));
}

int Answer() {
    return 42;
}

ZEF_REGISTER(Function("Oracle", "Answer", &Answer));

TEST(FunctionLookup, FindsByNameAndNeverByPath) {
    ASSERT_TRUE(ZEFGetFunctionAddress("Oracle", "Answer"));
    EXPECT_EQ(ZEFGetFunctionAddress<int()>("Oracle", "Answer")(), 42);
    EXPECT_FALSE(ZEFGetFunctionAddress("Oracle", "Question"));
    EXPECT_FALSE(ZEFGetFunctionAddress("../Oracle", "Answer"));
}

}  // namespace
