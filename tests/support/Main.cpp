/*
 * Points the catalog paths at the test data before any test runs, then starts Google Mock and the
 * tests.
 */
#include "tests/support/Scratch.h"

#include <platform/resources/Environment.h>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    ZEFSetEnv("ZEFFeatureCatalogPath", (DataDirectory() + "/catalogs").c_str());
    ZEFSetEnv("ZEFMsgCatalogPath", (DataDirectory() + "/messages").c_str());
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
