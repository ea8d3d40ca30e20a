/*
 * Checks that the leak tracker lists an object only if it was made while tracking was active and
 * is still alive. The test class reports its construction, destruction and added references to one
 * static tracker entry, and the test reads the list back from the tracker.
 */
#include <platform/component/ZEFHandle.h>
#include <platform/diagnostics/ZEFVutMlkTracker.h>

#include <gtest/gtest.h>

namespace {

class Leaky final : public ZEFBaseUnknown {
    ZEF_DECLARE_CLASS(Leaky)

public:
    Leaky() { _tracked.Constructed(this); }
    ~Leaky() override { _tracked.Destroyed(this); }

    std::uint32_t AddRef() const override {
        _tracked.AddingRef(this);
        return ZEFBaseUnknown::AddRef();
    }

private:
    static int Print(const ZEFBaseUnknown*, ZEFVutMlkTracker::Printer& printer) {
        printer.Add("Name", "Width");
        printer.Add("Type", "LENGTH");
        return 0;
    }

    static inline ZEFVutMlkTracker::TrackedClass _tracked{MetaObject, "Tests", Print};
};

TEST(LeakTracker, ListsWhatWasMadeWhileItWatchedAndStillLives) {
    const Leaky before;
    ZEFVutMlkTracker::SetActive(true);
    ZEFMake<Leaky>();
    const auto kept = ZEFMake<Leaky>();
    const ZEFBaseUnknown_var again = kept;

    const auto objects = ZEFVutMlkTracker::LiveObjects();
    ASSERT_EQ(objects.size(), 1U);
    EXPECT_EQ(objects[0].className, "Leaky");
    // The serial also counts before and the object dropped at once, so kept is number 3 although
    // it is the only one listed.
    EXPECT_EQ(objects[0].serial, 3U);
    // The copy into again accounts for this one added reference.
    EXPECT_EQ(objects[0].addRefs, 1U);
    EXPECT_EQ(objects[0].description, "Name=Width Type=LENGTH");

    ZEFVutMlkTracker::SetActive(false);
    EXPECT_TRUE(ZEFVutMlkTracker::LiveObjects().empty());
}

}  // namespace
