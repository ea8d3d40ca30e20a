// Where problems that stop nothing are recorded. The latest entries are kept, and each is repeated
// on standard error. A text handed in is data, never a format.
#pragma once

#include <platform/Export.h>

#include <string>
#include <string_view>
#include <vector>

class PLATFORM_EXPORT ZEFErrorLog {
public:
    enum class Severity { Information = 0, Warning = 1, Error = 2 };

    struct Entry {
        std::string identifier;
        std::string text;
        Severity severity;
        std::string file;
        int line;
    };

    // The identifiers of the entries made by ZEFSysCheckFailure and ZEFSysLogAbend.
    static constexpr std::string_view kCheckFailure = "CHECK_FAILURE";
    static constexpr std::string_view kAbnormalEnd = "ABNORMAL_END";

    static void Write(std::string_view identifier, Severity severity, std::string_view text,
                      const char* file, int line);

    // The entries that are kept, oldest first: all, or those of one identifier.
    static std::vector<Entry> Entries(std::string_view identifier = {});
    static void Clear();

    static void EchoToStandardError(bool enabled);
};

// For instance: ZEF_LOG("DRU-RESS", Error, text);
#define ZEF_LOG(identifier, severity, text) \
    ZEFErrorLog::Write(identifier, ZEFErrorLog::Severity::severity, text, __FILE__, __LINE__)

// Records a failure that would have ended the process had it not been caught.
PLATFORM_EXPORT void ZEFSysLogAbend(std::string_view text, const char* file = __builtin_FILE(),
                                    int line = __builtin_LINE());

// Writes a diagnostic to standard error as it stands.
PLATFORM_EXPORT void ZEFPrintDiagnostic(std::string_view text);
