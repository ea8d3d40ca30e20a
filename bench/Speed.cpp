// The cost of single operations, each beside its yardstick. Inputs change from call to call.

#include "bench/Bench.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <pelmarix/units/ZEFDruDecodeValue.h>
#include <platform/knowledge/ZEFIDruMKS.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <udunits2.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <unordered_map>
#include <vector>

namespace {

using benchmark::DoNotOptimize;
using benchmark::State;

// One value in three forms: as the engine reads it, as the yardstick reads it, and as a number in
// referenceMksUnit that both results are checked against.
struct Quantity {
    ZEFUnicodeString text;
    const char* referenceText;
    const char* referenceMksUnit;
    double mksValue;
};

// The order matters: TextOurs pairs these by position with three lengths and an angle.
const std::vector<Quantity> kTexts = {{"12.5mm", "12.5 mm", "m", 0.0125},
                                      {"3in", "3 in", "m", 0.0762},
                                      {"0.2m", "0.2 m", "m", 0.2},
                                      {"90deg", "90 degree", "rad", std::numbers::pi / 2}};

const std::vector<Quantity> kExpressions = {{"9.81 m_s2", "9.81 m/s2", "m/s2", 9.81},
                                            {"2 kgxm_s2", "2 kg.m/s2", "N", 2}};

// Both lookups require success, so each name has to be among the types that ZEFDruTypeDico lists.
const std::vector<const char*> kTypeNames = {"LENGTH", "Real",    "ANGLE", "String",
                                             "MASS",   "Integer", "TIME",  "Boolean"};

constexpr std::size_t kLengthCount = 64;

double LengthNumber(std::size_t index) {
    // Gives 0.0125 m for index 0, 0.013875 m for 1 and 0.099125 m for 63, so neighbouring calls
    // get different numbers. ShowOurs expects 13.875mm for index 1.
    return 0.0125 + 0.001375 * static_cast<double>(index);
}

bool IsClose(double a, double b) {
    // Relative to b, so the expected value goes second. When b is zero only an exact match passes.
    return std::abs(a - b) <= 1e-12 * std::abs(b);
}

// Calls the step with 0, 1, ... count - 1, 0, ... for as long as the benchmark runs.
template <class Step>
void Cycle(State& state, std::size_t count, Step step) {
    // The count must be at least 1, or the step is called with indexes that do not exist. A
    // comparison wraps the index, which adds less to the measured time than a division would.
    std::size_t index = 0;
    for ([[maybe_unused]] auto iteration : state) {
        step(index);
        if (++index == count) index = 0;
    }
}

ZEFIDruParm_var NewLength(double metres) {
    return ZEFParmDictionary::GetVolatileFactory()->CreateLength("L", metres);
}

using ReferenceUnit = std::unique_ptr<ut_unit, decltype(&ut_free)>;
using ReferenceConverter = std::unique_ptr<cv_converter, decltype(&cv_free)>;

ReferenceUnit ParseReference(const char* text) {
    // Set up once, on the first call. The message handler goes first, so that reading the unit
    // database is already silent. The benchmarks make that first call before their timed loop.
    static const ut_system* const system =
        (ut_set_error_message_handler(ut_ignore), ut_read_xml(nullptr));
    return {ut_parse(system, text, UT_ASCII), ut_free};
}

// The converter does not need its units afterwards: callers pass temporaries that are freed before
// the first conversion.
ReferenceConverter Converter(const ReferenceUnit& from, const ReferenceUnit& to) {
    return {ut_get_converter(from.get(), to.get()), cv_free};
}

void ParseAndConvertByReference(State& state, const std::vector<Quantity>& quantities) {
    std::vector<ReferenceUnit> mksUnits;
    for (const Quantity& quantity : quantities)
        mksUnits.push_back(ParseReference(quantity.referenceMksUnit));
    Cycle(state, quantities.size(), [&](std::size_t index) {
        // Parsing the text and building the converter are part of the timed step; only the target
        // units are prepared ahead.
        const auto converter =
            Converter(ParseReference(quantities[index].referenceText), mksUnits[index]);
        // The number is part of the parsed unit, so 1 is converted: one "12.5 mm" is 0.0125 m.
        Require(IsClose(cv_convert_double(converter.get(), 1), quantities[index].mksValue),
                "the yardstick converts");
    });
}

void TextOurs(State& state) {
    const ZEFIDruParm_var length = NewLength(0);
    const ZEFIDruParm_var angle = ZEFParmDictionary::GetVolatileFactory()->CreateAngle("A", 0);
    const ZEFIDruParm_var parameters[] = {length, length, length, angle};
    const auto valuate = [&](std::size_t index) { parameters[index]->Valuate(kTexts[index].text); };
    Cycle(state, kTexts.size(), valuate);
    // The results are checked in a second, untimed pass, since the loop above only valuates.
    for (std::size_t index = 0; index < kTexts.size(); ++index) {
        valuate(index);
        Require(IsClose(parameters[index]->Value()->AsReal(), kTexts[index].mksValue),
                "a text is read");
    }
}
BENCHMARK(TextOurs)->Name("text/ours");
BENCHMARK_CAPTURE(ParseAndConvertByReference, , kTexts)->Name("text/reference");

void ExpressionOurs(State& state) {
    Cycle(state, kExpressions.size(), [&](std::size_t index) {
        double value = 0;
        ZEFIDruMagnitude_var magnitude;
        ZEFDruDecodeValue(kExpressions[index].text, value, magnitude);
        Require(IsClose(value, kExpressions[index].mksValue), "an expression is read");
    });
}
BENCHMARK(ExpressionOurs)->Name("expression/ours");
BENCHMARK_CAPTURE(ParseAndConvertByReference, , kExpressions)->Name("expression/reference");

void ShowOurs(State& state) {
    std::vector<ZEFIDruParm_var> lengths;
    for (std::size_t index = 0; index < kLengthCount; ++index)
        lengths.push_back(NewLength(LengthNumber(index)));
    Cycle(state, kLengthCount, [&](std::size_t index) { DoNotOptimize(lengths[index]->Show()); });
    Require(lengths[1]->Show() == "13.875mm", "a length is shown");
}
BENCHMARK(ShowOurs)->Name("show/ours");

void ShowReference(State& state) {
    const auto toMillimetres = Converter(ParseReference("m"), ParseReference("mm"));
    char text[64];
    Cycle(state, kLengthCount, [&](std::size_t index) {
        DoNotOptimize(std::snprintf(text, sizeof text, "%.3fmm",
                                    cv_convert_double(toMillimetres.get(), LengthNumber(index))));
    });
}
BENCHMARK(ShowReference)->Name("show/reference");

void NumberOurs(State& state) {
    const ZEFIDruParm_var length = NewLength(0);
    const auto valuate = [&](std::size_t index) { length->Valuate(LengthNumber(index)); };
    Cycle(state, kLengthCount, valuate);

    // Taken after the timed loop, so that anything allocated once on first use does not count. The
    // 64 valuations between the readings must not call operator new at all.
    const std::size_t before = AllocationCount();
    for (std::size_t index = 0; index < kLengthCount; ++index) valuate(index);
    Require(AllocationCount() == before, "a valuation allocates nothing");
    Require(IsClose(length->Value()->AsReal(), LengthNumber(kLengthCount - 1)), "a number is kept");
}
BENCHMARK(NumberOurs)->Name("number/ours");

void NumberReference(State& state) {
    char text[64];
    Cycle(state, kLengthCount, [&](std::size_t index) {
        DoNotOptimize(std::snprintf(text, sizeof text, "%.3f", LengthNumber(index)));
    });
}
BENCHMARK(NumberReference)->Name("number/reference");

void LookupOurs(State& state) {
    const std::vector<ZEFUnicodeString> names(kTypeNames.begin(), kTypeNames.end());
    Cycle(state, names.size(), [&](std::size_t index) {
        Require(ZEFDruTypeDico::FindType(names[index]) != nullptr, "a type is found");
    });
}
BENCHMARK(LookupOurs)->Name("lookup/ours");

void LookupReference(State& state) {
    const std::vector<std::string> names(kTypeNames.begin(), kTypeNames.end());
    // Holds the same type names that the engine's dictionary lists, so both searches run over
    // equal sets; the mapped value is never read.
    std::unordered_map<std::string, int> table;
    for (const ZEFIDruType_var type : ZEFDruTypeDico::ListTypes())
        table[type->Name().CastToCharPtr()] = 1;
    Cycle(state, names.size(), [&](std::size_t index) {
        Require(table.find(names[index]) != table.end(), "a key is found");
    });
}
BENCHMARK(LookupReference)->Name("lookup/reference");

void QueryOurs(State& state) {
    const ZEFIDruParm_var lengths[] = {NewLength(1), NewLength(2)};
    Cycle(state, 2, [&](std::size_t index) {
        Require(static_cast<bool>(ZEFIDruMKS_var(lengths[index])), "a parameter narrows");
    });
}
BENCHMARK(QueryOurs)->Name("query/ours");

struct Left {
    virtual ~Left() = default;
};
struct Right {
    virtual ~Right() = default;
};
// Left and Right are unrelated, so getting from one to the other takes a search of the object's
// type at run time.
struct Both : Left, Right {};

void QueryReference(State& state) {
    Both objects[2];
    Cycle(state, 2, [&](std::size_t index) {
        Left* left = &objects[index];
        // Hides where the pointer came from; otherwise the compiler could work the cast out in
        // advance.
        DoNotOptimize(left);
        Require(dynamic_cast<Right*>(left) != nullptr, "a cast succeeds");
    });
}
BENCHMARK(QueryReference)->Name("query/reference");

void Launch(State& state, std::string program) {
    char* const arguments[] = {program.data(), nullptr};
    Cycle(state, 1, [&](std::size_t) {
        pid_t child = 0;
        // Starts as a failure, so a process that could not be started also fails the check. Zero
        // means a normal exit with code 0, which the programs give only for a right answer.
        int status = -1;
        if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ) == 0)
            waitpid(child, &status, 0);
        Require(status == 0, "a new process gets its answer");
    });
}
// The work is done in a child process, which the CPU time of this one leaves out, so the wall
// clock has to decide how many iterations to run.
BENCHMARK_CAPTURE(Launch, , START_OURS)->Name("start/ours")->UseRealTime();
BENCHMARK_CAPTURE(Launch, , START_REFERENCE)->Name("start/reference")->UseRealTime();

}  // namespace
