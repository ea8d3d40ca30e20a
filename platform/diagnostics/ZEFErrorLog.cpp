/*
 * Entries go into one bounded queue for the whole process and, unless the echo is off, on to
 * standard error. Write is the way in, and ZEFSysLogAbend merely supplies its identifier and
 * severity. Entries hands out copies, which later writes and Clear do not touch.
 */
#include <platform/diagnostics/ZEFErrorLog.h>

#include <cstdio>
#include <deque>

namespace {

constexpr std::size_t kEntriesKept = 1024;

bool echoEnabled = true;

std::deque<ZEFErrorLog::Entry>& KeptEntries() {
    // Never deleted, so that static destructors can still write to the log.
    static auto* const entries = new std::deque<ZEFErrorLog::Entry>;
    return *entries;
}

void Echo(const ZEFErrorLog::Entry& entry) {
    // Indexed by the number of the severity, so the order must follow the enum: Warning is 1 and
    // gives "[W] ".
    constexpr const char* kPrefixes[] = {"[I] ", "[W] ", "[E] "};
    ZEFPrintDiagnostic(kPrefixes[static_cast<int>(entry.severity)] + entry.identifier + ": " +
                       entry.text + " (" + entry.file + ':' + std::to_string(entry.line) + ")\n");
}

}  // namespace

void ZEFErrorLog::Write(std::string_view identifier, Severity severity, std::string_view text,
                        const char* file, int line) {
    auto& entries = KeptEntries();
    if (entries.size() == kEntriesKept) entries.pop_front();
    // A std::string cannot be made from a null pointer, hence the test on the file.
    entries.push_back(
        {std::string(identifier), std::string(text), severity, file ? file : "", line});
    if (echoEnabled) Echo(entries.back());
}

std::vector<ZEFErrorLog::Entry> ZEFErrorLog::Entries(std::string_view identifier) {
    std::vector<Entry> entries;
    for (const Entry& entry : KeptEntries())
        if (identifier.empty() || entry.identifier == identifier) entries.push_back(entry);
    return entries;
}

void ZEFErrorLog::Clear() {
    KeptEntries().clear();
}

void ZEFErrorLog::EchoToStandardError(bool enabled) {
    echoEnabled = enabled;
}

void ZEFSysLogAbend(std::string_view text, const char* file, int line) {
    ZEFErrorLog::Write(ZEFErrorLog::kAbnormalEnd, ZEFErrorLog::Severity::Error, text, file, line);
}

void ZEFPrintDiagnostic(std::string_view text) {
    if (text.empty()) return;
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}
