// Measures the engine against its targets. Machines are noisy, so each figure is a ratio of two
// medians taken in the same run, their repetitions shuffled together. Exits non-zero on a miss.

#include "bench/Bench.h"

#include <platform/resources/Environment.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

// The benchmarks "<benchmark>/ours" and "<benchmark>/reference" are compared by a counter of
// theirs, or by their time when there is none.
struct Row {
    const char* name;
    const char* benchmark;
    const char* counter;
    // Largest accepted ratio of ours to reference: 0.2 asks for a fifth of the yardstick's figure,
    // 3.0 allows three times it.
    double target;
};

// A counter named here must be set by both benchmarks of its row, since main looks it up with
// at(), which throws for a missing key. The five scale rows read one pair of benchmarks.
constexpr Row kRows[] = {
    {"text", "text", "", 0.2},
    {"expression", "expression", "", 0.33},
    {"show", "show", "", 1.0},
    {"number", "number", "", 0.5},
    {"lookup", "lookup", "", 3.0},
    {"query", "query", "", 1.0},
    {"start", "start", "", 1.0},
    {"scale.create", "scale", "create", 3.0},
    {"scale.valuate", "scale", "valuate", 3.0},
    {"scale.save", "scale", "save", 3.0},
    {"scale.load", "scale", "load", 3.0},
    {"scale.close", "scale", "close", 3.0},
    {"undo", "undo", "one", 2.0},
    {"index", "index", "element", 3.0},
};

// Budgets in bytes for one parameter. They take the reference column in the memory rows, so with a
// target of 1.0 a volatile length of 257 bytes is a miss.
constexpr double kVolatileLengthBytes = 256;
constexpr double kStoredLengthBytes = 768;

class MedianCollector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The library reports aggregates only when a benchmark is repeated, so a single
            // repetition leaves no median here and main skips the row.
            if (run.aggregate_name != "median") continue;
            // The function name leaves out suffixes such as the one that UseRealTime adds, so
            // "start/ours" is found under the name it was given.
            auto& figures = medians[run.run_name.function_name];
            figures[""] = run.GetAdjustedRealTime();
            for (const auto& [name, counter] : run.counters) figures[name] = counter.value;
        }
    }

    std::map<std::string, std::map<std::string, double>> medians;
};

bool PrintRow(const char* name, double ours, double reference, const char* unit, double target) {
    const bool met = ours / reference <= target;
    std::printf("%-16s %10.1f%-2s %10.1f%-2s %7.2f %7.2f  %s\n", name, ours, unit, reference, unit,
                ours / reference, target, met ? "ok" : "MISS");
    return met;
}

}  // namespace

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "Wrong answer; expected that %s.\n", what);
    std::abort();
}

std::string NumberedName(int number) {
    return "Length" + std::to_string(number);
}

int main(int argc, char** argv) {
    ZEFSetEnv("ZEFFeatureCatalogPath", PELMARIX_DATA_DIR "/catalogs");
    ZEFSetEnv("ZEFMsgCatalogPath", PELMARIX_DATA_DIR "/messages");
    // Defaults for the flags of the same names.
    std::string defaults[] = {"--benchmark_repetitions=9", "--benchmark_min_time=0.1",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments(argv, argv + argc);
    // Inserted behind the program name and so ahead of the caller's flags, which are parsed later
    // and win. The pointers lead into defaults, which has to outlive them.
    for (std::string& flag : defaults) arguments.insert(arguments.begin() + 1, flag.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    const double volatileBytes = HeapPerVolatileLength();
    const double storedBytes = HeapPerStoredLength();
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    std::printf("%-16s %12s %12s %7s %7s\n", "name", "ours", "reference", "ratio", "target");
    bool allMet = true;
    for (const Row& row : kRows) {
        auto& ours = collector.medians[std::string(row.benchmark) + "/ours"];
        auto& reference = collector.medians[std::string(row.benchmark) + "/reference"];
        if (ours.empty() || reference.empty()) continue;  // Filtered out on the command line.
        // PrintRow is called before its result is combined, so the rows after a miss are still
        // printed.
        allMet &=
            PrintRow(row.name, ours.at(row.counter), reference.at(row.counter), "ns", row.target);
    }
    allMet &= PrintRow("memory.volatile", volatileBytes, kVolatileLengthBytes, "B", 1.0);
    allMet &= PrintRow("memory.stored", storedBytes, kStoredLengthBytes, "B", 1.0);
    return allMet ? 0 : 1;
}
