/*
 * Tests that each raiser throws its own exception class with the wording from the catalogue, and
 * that the exception can be caught through its bases, cloned and raised again. Exceptions travel
 * as smart pointers, and Caught turns one into a handle that a test can inspect after the throw.
 * The place set by Locate is state shared by later raises. The last test takes the catalogue away
 * and reads what is printed on the error stream.
 */
#include <pelmarix/errors/Exceptions.h>
#include <pelmarix/errors/ZEFDruRaiseExc.h>
#include <platform/resources/Environment.h>

#include <gtest/gtest.h>

namespace {

using Raise = ZEFDruRaiseExc;

// Takes a plain function pointer, so the lambdas passed to it must capture nothing. The handle
// keeps the exception alive after the handler has ended. If nothing is thrown the result is null.
ZEFHandle<ZEFDruException> Caught(void (*raise)()) {
    try {
        raise();
    } catch (const ZEFDruException::ThrowSmartPtr& exception) {
        return exception.operator->();
    }
    return nullptr;
}

TEST(Exceptions, EachRaiserThrowsItsClassWithItsMessage) {
    // The wording need only occur somewhere in the message. The bad unit is named "%s" to show
    // that an argument is inserted as text and not read as a format. BoundError takes the two
    // bounds before the value. ValueOutOfRange prints ten significant digits, so 2.1234567891
    // becomes 2.123456789, and its last argument chooses between "greater" and "less".
    const struct {
        void (*raise)();
        const char* className;
        const char* wording;
    } cases[] = {
        {Raise::RaiseAssertFailed, "ZEFDruAssertFailed", "internal check"},
        {[] { ZEF_RAISE(BadUnit, "%s"); }, "ZEFDruBadUnit", "unit %s "},
        {[] { ZEF_RAISE(BoundError, 1, 2, 3); }, "ZEFDruBoundError", "3 is not between 1 and 2"},
        {Raise::RaiseConstObject, "ZEFDruConstObject", "constant"},
        {[] { ZEF_RAISE(InvalidArg, "x"); }, "ZEFDruInvalidArg", ": x"},
        {Raise::RaiseInvalidType, "ZEFDruInvalidType", "type"},
        {Raise::RaiseNoCurrentParmFactory, "ZEFDruNoCurrentParmFactory", "no document"},
        {[] { ZEF_RAISE(NotApplyable, "x"); }, "ZEFDruNotApplyable", "x cannot be applied"},
        {[] { ZEF_RAISE(NotEvaluable, "x"); }, "ZEFDruNotEvaluable", "x cannot be evaluated"},
        {Raise::RaiseNotYetEvaluated, "ZEFDruNotYetEvaluated", "not been computed"},
        {Raise::RaiseNotYetImplemented, "ZEFDruNotYetImplemented", "not available"},
        {Raise::RaiseNullPtrAccess, "ZEFDruNullPtrAccess", "missing"},
        {Raise::RaiseParseStop, "ZEFDruParseStop", "stopped"},
        {Raise::RaiseUnderlyingError, "ZEFDruUnderlyingError", "depends on"},
        {[] { ZEF_RAISE(UnrecognisedUnit, "x"); }, "ZEFDruUnrecognisedUnit", "x is unknown"},
        {[] { ZEF_RAISE(UnsetParameter, "x"); }, "ZEFDruUnsetParameter", "x has no value"},
        {[] { ZEF_RAISE(ValueOutOfRange, 2.1234567891, 2, true); }, "ZEFDruValueOutOfRange",
         "2.123456789 is greater than the limit 2."},
        {[] { ZEF_RAISE(ValueOutOfRange, 1, 2.5, false); }, "ZEFDruValueOutOfRange",
         "1 is less than the limit 2.5."},
        {Raise::RaiseWrongNumberArg, "ZEFDruWrongNumberArg", "number of arguments"},
        {Raise::RaiseWrongTypesArg, "ZEFDruWrongTypesArg", "types of the arguments"}};
    for (const auto& [raise, className, wording] : cases) {
        const auto exception = Caught(raise);
        EXPECT_STREQ(exception->IsA(), className);
        EXPECT_TRUE(exception->IsAKindOf("ZEFDruException")) << className;
        EXPECT_TRUE(exception->GetMessageText().Contains(wording)) << exception->GetMessageText();
    }
}

TEST(Exceptions, AreCaughtByTheirClassOrAnyBaseAlsoAsClones) {
    EXPECT_THROW(ZEF_RAISE(InvalidType), ZEFDruInvalidType::ThrowSmartPtr);
    EXPECT_THROW(ZEF_RAISE(InvalidType), ZEFError::ThrowSmartPtr);

    Raise::Locate("File.cpp", 12);
    const auto original = Caught(Raise::RaiseInvalidType);
    const auto clone = ZEFHandle<ZEFDruException>::Adopt(original->CloneSelf());
    EXPECT_EQ(clone->GetMessageText(), original->GetMessageText());
    EXPECT_EQ(clone->GetFile(), "File.cpp");
    // The clone is held through the base class but throws as its own class.
    EXPECT_THROW(clone->raise(), ZEFDruInvalidType::ThrowSmartPtr);
    EXPECT_EQ(Caught(Raise::RaiseParseStop)->GetLine(), 12) << "the place stays recorded";
}

TEST(Exceptions, BuiltFromAnIdentifierHaveNoMessage) {
    // An unsigned argument selects the constructor that takes an identifier. It sets neither a
    // message nor a line.
    const ZEFDruInvalidType exception(7U);
    EXPECT_EQ(exception.GetId(), 7U);
    EXPECT_EQ(exception.GetMessageText(), "");
    EXPECT_EQ(exception.GetLine(), 0);
    EXPECT_EQ(ZEFDruInvalidType().GetId(), 1U);
}

TEST(Exceptions, AreRaisedWithoutTheirCatalogueAndAnnouncedInDeveloperMode) {
    ZEFSetEnv("ZEF_DRU_DEV", "");
    // Removes the path of the catalogue, so the exception is still raised but its message is
    // empty.
    ZEFSetEnv("ZEFMsgCatalogPath", nullptr);
    // Must start before the raise, because the announcement is printed during it.
    testing::internal::CaptureStderr();
    const auto exception = Caught(Raise::RaiseConstObject);
    const ZEFUnicodeString printed = testing::internal::GetCapturedStderr();
    // Windows ends lines with a carriage return and a line feed, so the former is removed before
    // comparing.
    EXPECT_EQ(printed.ReplaceAll("\r", ""),
              "[W] Dru: an exception (ZEFDruConstObject) has been raised\n");
    EXPECT_EQ(exception->GetMessageText(), "");
}

}  // namespace
