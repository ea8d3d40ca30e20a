/*
 * Under AddressSanitizer, malloc hooks add each allocation to a running total, and a piece of work
 * is measured by the totals before and after it. In other builds the work still runs, but the
 * result is all zeros.
 */
#include "tests/support/Allocations.h"

#ifdef __SANITIZE_ADDRESS__

// GCC ships these in its sanitizer runtime, but not the header that declares them.
extern "C" {
std::size_t __sanitizer_get_current_allocated_bytes();
int __sanitizer_install_malloc_and_free_hooks(void (*onAllocation)(const volatile void*,
                                                                   std::size_t),
                                              void (*onFree)(const volatile void*));
}

namespace {

Allocations total;

void Count(const volatile void*, std::size_t size) {
    ++total.count;
    total.bytes += size;
}

}  // namespace

bool CanCountAllocations() {
    // A static, so that the hooks go in once; a second pair would count each allocation twice.
    static const bool installed =
        __sanitizer_install_malloc_and_free_hooks(Count, [](const volatile void*) {}) != 0;
    return installed;
}

Allocations AllocationsDuring(const std::function<void()>& work) {
    CanCountAllocations();
    const Allocations before = total;
    const std::size_t heldBefore = __sanitizer_get_current_allocated_bytes();
    work();
    // The unsigned difference wraps when memory was released, and the cast makes it negative: 100
    // bytes before and 60 after give -40.
    return {total.count - before.count, total.bytes - before.bytes,
            static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes() - heldBefore)};
}

#else

bool CanCountAllocations() {
    return false;
}

Allocations AllocationsDuring(const std::function<void()>& work) {
    work();
    return {};
}

#endif
