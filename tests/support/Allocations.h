// Counts heap allocations in every library of the process, the pool's included. Only the sanitized
// build can; elsewhere a test that counts skips itself:
//
//     if (!CanCountAllocations()) GTEST_SKIP();
//     EXPECT_EQ(AllocationsDuring([&] { ... }).count, 0U);
#pragma once

#include <cstddef>
#include <functional>

struct Allocations {
    std::size_t count = 0;
    std::size_t bytes = 0;         // Asked for in all.
    std::ptrdiff_t bytesKept = 0;  // Still held at the end.
};

bool CanCountAllocations();
Allocations AllocationsDuring(const std::function<void()>& work);
