/*
 * Pins two behaviours of the host's parameters: the factory in use is volatile, and a list still
 * has its elements after a valuation has been refused.
 */
#include "tests/support/VolatileTest.h"

#include <pelmarix/stored/ZEFDruGetParmFactory.h>
#include <platform/diagnostics/ZEFError.h>
#include <platform/knowledge/ZEFIList.h>

namespace {

using HostStandIns = VolatileTest;

TEST_F(HostStandIns, ResourceLibrarysFactoryIsTheVolatileOne) {
    EXPECT_TRUE(ZEFDruGetParmFactory()->IsVolatile());
}

TEST_F(HostStandIns, ListKeepsItsElementsWhenAValuationIsRefused) {
    const ZEFIList_var list = factory->CreateList("Sizes");
    list->InsertElement(ZEFIList::kAtEnd, factory->CreateReal("R", 1));
    const ZEFIDruParm_var parameter = list;
    // Returns without throwing, unlike the two refusals below; the final size check covers all
    // three calls.
    parameter->Valuate(2.5);
    EXPECT_THROW(parameter->ValuateObject(nullptr), ZEFError::ThrowSmartPtr);
    parameter->SetConst(true);
    EXPECT_THROW(parameter->ValuateObject(factory->CreateList("Empty")), ZEFError::ThrowSmartPtr);
    EXPECT_EQ(list->Size(), 1);
}

}  // namespace
