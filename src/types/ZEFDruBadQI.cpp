/*
 * Prints a developer warning and a stack trace for an interface query that its caller judged
 * illegal, and does nothing unless ZEFDruDev answers nonzero.
 */
#include <pelmarix/types/ZEFDruBadQI.h>
#include <pelmarix/types/ZEFDruContext.h>
#include <platform/diagnostics/Assert.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/diagnostics/ZEFStackTrace.h>

#include <string>
#include <unordered_set>

void ZEFDruBadQI(const ZEFBaseUnknown* object, const char* interfaceName) {
    if (!ZEFDruDev()) return;

    // Never destroyed: queries go on while the process exits.
    static auto& reported = *new std::unordered_set<std::string>;
    // The name alone is the key, so a second object queried for the same interface stays silent.
    if (!reported.insert(interfaceName).second) return;

    ZEF_ASSERT_AS(object && object->GetImpl(), "obj && obj->GetImpl()");
    ZEFPrintDiagnostic(std::string("\n[W] DRU illegal QueryInterface(IID_") + interfaceName +
                       ") on a " + object->GetImpl()->IsA() + "\n");
    ZEFStackTrace().Print();
    ZEFPrintDiagnostic("\n");
}
