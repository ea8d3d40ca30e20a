/*
 * Each line asks ZEFGetEnv anew whether the variable is set, as no answer is kept here.
 */
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/diagnostics/ZEFTrace.h>
#include <platform/resources/Environment.h>

bool ZEFTrace::IsActive() const {
    return ZEFGetEnv(_name).has_value();
}

void ZEFTrace::PrintLine(std::string_view text) const {
    if (IsActive()) ZEFPrintDiagnostic(std::string(text) + '\n');
}
