/*
 * Tests the error records and parse errors as values: their dumps, comparison, cloning and
 * copying, and the wording they draw from the message catalogue. One test replaces the catalogue
 * with a small one of its own to show how numbered marks are filled. The last test covers the
 * conversion of a number with a unit symbol, which reports failure through its result and leaves
 * its outputs alone when the unit is not found.
 */
#include "tests/support/Scratch.h"

#include <pelmarix/dictionary/ZEFDruStringToMksValue.h>
#include <pelmarix/errors/Exceptions.h>
#include <pelmarix/errors/Messages.h>
#include <pelmarix/errors/ZEFDruErrorMKS.h>
#include <pelmarix/errors/ZEFDruParseError.h>
#include <pelmarix/errors/ZEFTXOEventHideShowParameter.h>
#include <pelmarix/errors/ZEFTXOPmxValueError.h>
#include <pelmarix/errors/ZEFTXOPmxWrongFormat.h>
#include <platform/component/ZEFObject.h>
#include <platform/knowledge/ZEFDruGlobalFunctions.h>
#include <platform/resources/Environment.h>

#include <gtest/gtest.h>

namespace {

using Severity = ZEFTXOError::Severity;

TEST(ErrorRecords, BlanksStandForTheDefaults) {
    const ZEFBaseUnknown_var source = ZEFMake<ZEFObject>("Bolt");
    // Without a type name and a summary the record shows "ZEFTXOError" and the word for its
    // severity.
    EXPECT_EQ(ZEFTXOPmxWrongFormat("bad", source).Dump(),
              " - Type :ZEFTXOError - Message: bad - Severity:  Error "
              " - Source Classname : Bolt - Summary:  Error");
    // The value 7 names no severity, so it prints as "None" with an empty summary. With no source,
    // the source clause is left out altogether.
    EXPECT_EQ(ZEFTXOError("odd", nullptr, static_cast<Severity>(7), "Mine").Dump(),
              " - Type :Mine - Message: odd - Severity:  None  - Summary:  ");
}

TEST(ErrorRecords, AreComparedByTypeAndSource) {
    const ZEFBaseUnknown_var bolt = ZEFMake<ZEFObject>("Bolt");
    const ZEFBaseUnknown_var nut = ZEFMake<ZEFObject>("Nut");
    // The probe's class is ZEFTXOError while its type name says ZEFPmxError. A record fits if its
    // class is of the named kind or it bears the same type name, and if its source does not
    // differ. A record without a source fits too, and the severity is not compared.
    const ZEFTXOError probe("", bolt, Severity::Information, "ZEFPmxError");
    EXPECT_TRUE(probe.IsEquivalent(ZEFTXOPmxWrongFormat(bolt)));
    EXPECT_TRUE(probe.IsEquivalent(ZEFPmxError()));
    EXPECT_TRUE(probe.IsEquivalent(ZEFTXOError("", bolt, Severity::Error, "ZEFPmxError")));
    EXPECT_FALSE(probe.IsEquivalent(ZEFTXOPmxWrongFormat(nut)));
    EXPECT_FALSE(probe.IsEquivalent(ZEFTXOError("", bolt)));

    // Equality is stricter than equivalence: here the message counts as well.
    EXPECT_TRUE(ZEFTXOError("a", bolt) == ZEFTXOError("a", bolt));
    EXPECT_FALSE(ZEFTXOError("a", bolt) == ZEFTXOError("b", bolt));
    EXPECT_FALSE(probe == probe) << "its class is no kind of its type name";
    EXPECT_TRUE(ZEFTXOEvent(bolt) == ZEFTXOEvent(bolt));
    EXPECT_FALSE(ZEFTXOEvent(bolt).IsEqual(ZEFTXOEventHideShowParameter(bolt)));
}

TEST(ErrorRecords, CloneKeepsClassAndCheckCode) {
    constexpr auto kAbove = ZEFIParmManipulator::TestRC::AboveRange;
    // Clone returns a reference of its own, which Adopt takes over without adding another. The
    // handle to the derived class could not be used below if the clone had been cut down to its
    // base.
    const ZEFHandle<ZEFTXOPmxValueError> clone =
        ZEFHandle<ZEFTXOError>::Adopt(ZEFTXOPmxValueError("too long", nullptr, kAbove).Clone());
    EXPECT_EQ(clone->GetCheckCode(), kAbove);
    EXPECT_EQ(clone->ToString(), "too long");
}

TEST(ParseErrors, TakeTheirWordingFromTheCatalogue) {
    EXPECT_EQ(ZEFDruParseError("oops", 3, false).errmsg(), "Warning at line 3: oops");
    EXPECT_EQ(ZEFDruParseError("oops", 3, true).errtitle(), "Syntax error");
    // The dimension "Scalar" is worded as Dimensionless.
    const ZEFDruAssignMKS assigned("Scalar", "m");
    EXPECT_EQ(assigned.ToString(),
              "A value of dimension Dimensionless is assigned where m is expected.");
    EXPECT_EQ(ZEFDruAssignMKS("s", "m", "hypot").ToString(),
              "The function hypot is given a value of dimension s where m is expected.");

    const ZEFDruCompareMKS mismatch("s", "+", "m");
    EXPECT_EQ(mismatch.ToString(),
              "Warning at line 0: The operation + cannot combine the dimensions s and m.");
    const ZEFDruErrorMKS* const both[] = {&assigned, &mismatch};
    for (const ZEFDruErrorMKS* error : both) {
        // The wording of the mismatch already begins with this prefix, so its parse error carries
        // it twice.
        EXPECT_EQ(error->GetParseError()->errmsg(), "Warning at line 0: " + error->ToString());
        EXPECT_EQ(error->GetSeverity(), Severity::Warning);
        EXPECT_STREQ(error->GetErrorType(), "ZEFTXOError");
    }
}

TEST(CatalogueTexts, MarksBeyondTheParametersBecomeEmpty) {
    const ScratchDirectory scratch;
    // A parse error fills {1} with its text and {2} with its line, so {3} and {9} vanish and
    // "oops3" remains. The comparison fills {1} with the operation and {2} and {3} with the
    // dimensions, giving "+sm". ParseWarning is reduced to {1} because the comparison's text
    // passes through it.
    scratch.Write("ZEFDruErrors.msg",
                  "ParseError = {1}{3}{9}{2}\n"
                  "ParseWarning = {1}\n"
                  "ZEFDruCompareMKS = {1}{2}{3}{4}\n"
                  "ZEFDruBadUnit = unit {1}{2}\n"
                  "ZEFDruConstObject = constant{1}\n");
    ZEFSetEnv("ZEFMsgCatalogPath", scratch.Path().c_str());
    EXPECT_EQ(ZEFGetNlsString("ZEFDruErrors", "ZEFDruConstObject"), "constant");
    EXPECT_EQ(ZEFGetNlsString("NoSuchCatalogue", "ParseError"), "");
    EXPECT_EQ(ZEFDruParseError("oops", 3, true).errmsg(), "oops3");
    EXPECT_EQ(ZEFDruCompareMKS("s", "+", "m").ToString(), "+sm");
    EXPECT_EQ(ZEFDruBadUnit("x").GetMessageText(), "unit x");
    EXPECT_EQ(ZEFDruConstObject().GetMessageText(), "constant");
}

TEST(ParseErrors, EachCopyOfAnExceptionOwnsItsParseErrorOrNone) {
    const ZEFDruErrorMKS without(nullptr);
    ZEFDruErrorMKS copy = without;
    EXPECT_EQ(copy.GetParseError(), nullptr);
    EXPECT_EQ(copy.ToString(), "");

    // The temporary owns the parse error and dies at the end of this statement, so the copy must
    // hold its own to be read below.
    copy = ZEFDruErrorMKS(new ZEFDruParseError("oops", 3, true));
    EXPECT_EQ(copy.GetLineNo(), 3);
    EXPECT_EQ(copy.GetParseError()->errmsg(), copy.ToString());
    copy = without;
    EXPECT_EQ(copy.GetParseError(), nullptr);
}

TEST(StringToMksValue, ReadsANumberInTheUnitOfASymbol) {
    // The units must be known before a symbol can be looked up.
    ZEFDruGlobalFunctions::InitializeLiteralsEnvironment();
    double value = -1;
    double tolerance = -1;
    EXPECT_EQ(ZEFDruStringToMksValue("MILLIMETER", "12", value, &tolerance), E_FAIL)
        << "a name is no symbol";
    EXPECT_EQ(value, -1);
    EXPECT_EQ(tolerance, -1);

    // Here the symbol is found, so the tolerance is set although the number cannot be read.
    EXPECT_EQ(ZEFDruStringToMksValue("MM", "12", value, &tolerance), E_FAIL);
    EXPECT_GT(tolerance, 0) << "the unit is found in lower case, but does not read MM";
    EXPECT_EQ(ZEFDruStringToMksValue("mm", "twelve", value), E_FAIL);
    EXPECT_EQ(ZEFDruStringToMksValue("mm", "12", value), S_OK);
    // The value comes back in metres: 12 mm is 0.012.
    EXPECT_DOUBLE_EQ(value, 0.012);
}

}  // namespace
