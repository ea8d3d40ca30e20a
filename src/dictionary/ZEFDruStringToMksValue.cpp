#include <pelmarix/dictionary/ZEFDruStringToMksValue.h>
#include <platform/knowledge/ZEFDruGlobalFunctions.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/knowledge/ZEFIParmDictionary.h>

HRESULT ZEFDruStringToMksValue(const ZEFUnicodeString& unitSymbol,
                               const ZEFUnicodeString& valueText, double& mksValue,
                               double* tolerance) {
    const ZEFIParmDictionary_var dictionary = ZEFDruGlobalFunctions::GetParmDictionary();
    ZEFIDruUnit_var unit = dictionary->FindUnitBySymbol(unitSymbol);
    if (!unit) unit = dictionary->FindUnitBySymbol(unitSymbol.ToLower());
    if (!unit) return E_FAIL;

    if (const ZEFIDruMagnitude_var magnitude = unit->Magnitude(); tolerance && magnitude)
        *tolerance = magnitude->Epsilon();
    return unit->DecodeMKS(valueText + unitSymbol, mksValue) ? S_OK : E_FAIL;
}
