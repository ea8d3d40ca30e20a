/*
 * Looks functions up in the library ZEFPelmarix by name alone. A C++ function exported under its
 * decorated name would not be found, so these names must stay undecorated.
 */
#include <platform/component/FunctionLookup.h>

#include <gtest/gtest.h>

TEST(Exports, FunctionsAreFoundUnderTheirPlainNames) {
    for (const char* name : {"InitLiteralDictionary", "GetAddLibraryListener",
                             "SetAddLibraryListener", "ZEFDruCreateNewLitt", "ZEFDruRedraw",
                             "ZEFDruGetRole", "ZEFDruCheckSharpType", "ZEFDruConvertToModelValue",
                             "ZEFVbnIsEnvironmentPDM", "ZEFIsExpertDriver", "ZEFTxoTypeIsEnumere"})
        EXPECT_TRUE(ZEFGetFunctionAddress("ZEFPelmarix", name)) << name;
}
