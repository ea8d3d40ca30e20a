// How the cost of one element grows with their number: "ours" is the large case and "reference" the
// small one. Each counter is in nanoseconds per element.

#include "bench/Bench.h"

#include <host/ZEFParameterDocument.h>
#include <pelmarix/index/ZEFDruDictionaryIndex.h>
#include <pelmarix/index/ZEFDruDictionaryIndexElement.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using benchmark::State;

// The cases differ by a factor of 100. A constant cost per element gives a ratio near 1, a
// logarithmic one about 1.7 (16.6 / 10.0 in base 2) and a linear one 100, far beyond the target of
// 3.
constexpr int kSmall = 1'000;
constexpr int kLarge = 100'000;

// The name depends on the process alone, so two objects alive at once in one process would share a
// file. The benchmarks run one after the other and hold one each.
class TemporaryFile {
public:
    ~TemporaryFile() { std::remove(path.c_str()); }

    const std::string path =
        std::filesystem::temp_directory_path() / ("pelmarix-bench-" + std::to_string(getpid()));
};

template <class Work>
void Time(State& state, const char* counter, int elements, Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    // The flag divides the sum by the iterations at the end. Two iterations over 100,000 elements
    // that take 0.2 s and 0.4 s add 2,000 and 4,000, reported as 3,000 ns.
    state.counters[counter].flags = benchmark::Counter::kAvgIterations;
    state.counters[counter] += spent.count() / elements;
}

std::vector<ZEFIDruParm_var> Fill(const ZEFParameterDocument& document, int count) {
    std::vector<ZEFIDruParm_var> lengths;
    for (int number = 0; number < count; ++number)
        lengths.push_back(
            document.Publish(document.Factory()->CreateLength(NumberedName(number), 0.01)));
    return lengths;
}

void LifeOfADocument(State& state, int count) {
    const TemporaryFile file;
    for ([[maybe_unused]] auto iteration : state) {
        auto document = ZEFParameterDocument::New();
        std::vector<ZEFIDruParm_var> lengths;
        Time(state, "create", count, [&] { lengths = Fill(document, count); });
        Time(state, "valuate", count, [&] {
            // Values fall from count millimetres to 1mm, so the last length, count - 1, is the one
            // that must show 1mm after loading.
            for (int number = 0; number < count; ++number)
                lengths[number]->Valuate(0.001 * (count - number));
        });
        Time(state, "save", count,
             [&] { Require(document.SaveAs(file.path) == S_OK, "a document is saved"); });
        Time(state, "close", count, [&] {
            // Releasing the handles counts as part of closing. The exchange leaves an empty
            // document behind and destroys the old one within the timed step.
            lengths.clear();
            std::exchange(document, {}).Close();
        });
        Time(state, "load", count, [&] { document = ZEFParameterDocument::Open(file.path); });
        Require(document.Find(NumberedName(count - 1))->Show() == "1mm", "a value is loaded");
        // Closes the loaded document outside Time, so the close counter covers only the document
        // that was built.
        document.Close();
    }
}
BENCHMARK_CAPTURE(LifeOfADocument, , kLarge)->Name("scale/ours");
BENCHMARK_CAPTURE(LifeOfADocument, , kSmall)->Name("scale/reference");

void ChangeAndUndo(State& state, int count) {
    constexpr int kChanges = 20'000;
    // Shares no factor with 1,000 or 100,000, so the changes are spread widely: the small case
    // touches each length 20 times, the large one 20,000 different lengths once. The largest
    // product, 19,999 * 7,919, fits an int.
    constexpr int kStride = 7'919;
    const auto document = ZEFParameterDocument::New();
    const std::vector<ZEFIDruParm_var> lengths = Fill(document, count);
    for ([[maybe_unused]] auto iteration : state)
        Time(state, "one", kChanges, [&] {
            for (int change = 0; change < kChanges; ++change) {
                document.Edit([&] { lengths[change * kStride % count]->Valuate(0.02); });
                Require(document.Undo() == S_OK, "a change is undone");
            }
        });
    // Change 1 picks this length, so it has been set to 20mm and must be back at the 10mm from
    // Fill.
    Require(lengths[kStride % count]->Show() == "10mm", "an undo restores the value");
    document.Close();
}
BENCHMARK_CAPTURE(ChangeAndUndo, , kLarge)->Name("undo/ours");
BENCHMARK_CAPTURE(ChangeAndUndo, , kSmall)->Name("undo/reference");

void ReadAndSearchAnIndex(State& state, int count) {
    const TemporaryFile file;
    std::ofstream lines(file.path);
    lines << "Version:2\n";
    for (int number = 0; number < count; ++number)
        lines << "Idx:" << NumberedName(number)
              << ";Type:1;Acc:ZEFDruDictionaryIndexElementAccessorZEFIType;Lieux:Package"
              << number / 50 << ";Blob:PD94bWw/Pgo8Um9vdC8+\n";
    lines.close();

    for ([[maybe_unused]] auto iteration : state) {
        ZEFDruDictionaryIndex index;
        Time(state, "element", count, [&] {
            index.load(file.path);
            for (int number = 0; number < count; ++number)
                Require(static_cast<bool>(
                            index.FindIndex({NumberedName(number).c_str(),
                                             ZEFDruDictionaryIndex::predefined_types::Type})),
                        "an element is found");
        });
    }
}
BENCHMARK_CAPTURE(ReadAndSearchAnIndex, , kLarge)->Name("index/ours");
BENCHMARK_CAPTURE(ReadAndSearchAnIndex, , kSmall)->Name("index/reference");

}  // namespace
