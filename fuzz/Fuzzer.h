// What a fuzzer defines, and what the driver gives it. To repeat a failure, run the fuzzer with the
// file that it left:
//
//     build/fuzz/bin/DocumentFuzzer build/fuzz/DocumentFuzzer-crash-...
#pragma once

#include "tests/support/Scratch.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Valid inputs for the mutations to start from. Called once, before the first Try.
std::vector<std::string> Seeds();

// Puts one input through the engine, and asserts what the engine promises about it. The driver
// drops the error records and closes the documents that it leaves.
void Try(std::string_view input);

// A directory that lasts as long as the process.
const ScratchDirectory& Scratch();

// Takes the first byte off an input, as a choice among that many. 0 when there is none.
inline std::size_t TakeChoice(std::string_view& input, std::size_t count) {
    if (input.empty()) return 0;
    const auto byte = static_cast<unsigned char>(input.front());
    input.remove_prefix(1);
    return byte % count;
}

}  // namespace fuzz
