// Calls the operations whose names <windows.h> takes for macros, as they are spelt at this point of
// the including file.
#pragma once

#include <gtest/gtest.h>

static void CallTheRenamedOperations() {
    ZEFUseHost();
    const ZEFIDruParmFactory_var factory = ZEFParmDictionary::GetVolatileFactory();
    EXPECT_FALSE(ZEFParmDictionary::LoadLibrary("NoSuchLibrary"));
    EXPECT_FALSE(ZEFIParmDictionary_var(factory)->LoadLibrary("NoSuchLibrary"));
    EXPECT_TRUE(ZEFParmDictionary::CreateEvent("Ring"));

    const ZEFHandle<ZEFDruParmSpec> holder = factory->CreateObjectParm(factory);
    EXPECT_EQ(holder->GetObject(), factory);

    const HRESULT result = ZEFDruTypeDico::RemoveType("NoSuchType");
    EXPECT_TRUE(FAILED(result) && result == E_FAIL);
}
