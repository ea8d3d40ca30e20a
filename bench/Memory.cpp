/*
 * Measures the heap that a parameter takes and counts allocations. Both heap figures come from
 * HeapPerParameter, which makes 100,000 parameters through the caller's function, uses each once
 * and divides the growth of malloc's blocks in use by their number. Separately, the replaced
 * operator new raises a counter that AllocationCount reads; it never goes down, so a caller
 * compares two readings around the work it wants to check.
 */
#include "bench/Bench.h"

#include <host/ZEFParameterDocument.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>

#include <malloc.h>

#include <cstdlib>
#include <new>
#include <vector>

namespace {

constexpr int kParameters = 100'000;

std::size_t allocationCount = 0;

std::size_t HeapInUse() {
    // Adds the blocks that malloc maps on their own, which the arena figure leaves out.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// The parameters are kept for good, so that the next measurement cannot reuse their blocks.
template <class Create>
double HeapPerParameter(Create create) {
    // The first parameter and the room for the handles are made before the first reading, so
    // one-time setup and growth of the vector stay out of the figure.
    auto& kept = *new std::vector<ZEFIDruParm_var>{create(0)};
    kept.reserve(kParameters + 1);
    const std::size_t before = HeapInUse();
    for (int number = 1; number <= kParameters; ++number) {
        kept.push_back(create(number));
        kept.back()->Valuate("25mm");
        Require(kept.back()->Show() == "25mm", "a length shows what it was given");
    }
    return static_cast<double>(HeapInUse() - before) / kParameters;
}

}  // namespace

double HeapPerVolatileLength() {
    const ZEFIDruParmFactory_var factory = ZEFParmDictionary::GetVolatileFactory();
    return HeapPerParameter(
        [&](int number) { return factory->CreateLength(NumberedName(number), 0.01); });
}

double HeapPerStoredLength() {
    const auto document = ZEFParameterDocument::New();
    const double bytes = HeapPerParameter([&](int number) {
        return document.Publish(document.Factory()->CreateLength(NumberedName(number), 0.01));
    });
    document.Close();
    return bytes;
}

std::size_t AllocationCount() {
    return allocationCount;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    // malloc may return null for zero bytes, which would be taken here for a lack of memory.
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
