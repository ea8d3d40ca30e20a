/*
 * A fatal error prints directly and aborts without entering the log, while a failed check goes
 * through the log and returns.
 */
#include <platform/diagnostics/Assert.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/resources/Environment.h>

#include <cstdlib>
#include <string>

void ZEFFatalError(std::string_view text, const char* file, int line) {
    ZEFPrintDiagnostic("[F] " + std::string(text) + " (" + file + ':' + std::to_string(line) +
                       ")\n");
    std::abort();
}

int ZEFSysCheckFailure(std::string_view text, const char* file, int line) {
    ZEFErrorLog::Write(ZEFErrorLog::kCheckFailure, ZEFErrorLog::Severity::Error, text, file, line);
    // The check macros compare this with 0, which makes the whole expression false.
    return 0;
}

bool ZEFDevelopmentStage() {
    return ZEFGetEnv("ZEFDevelopmentStage").has_value();
}
