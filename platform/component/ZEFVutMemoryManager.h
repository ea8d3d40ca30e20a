// The pool behind the small objects that are made in great numbers. Like the objects it serves, it
// is for one thread at a time. Under AddressSanitizer it forwards to the heap, so it hides nothing.
#pragma once

#include <platform/Export.h>

#include <cstddef>

class PLATFORM_EXPORT ZEFVutMemoryManager {
public:
    // A block aligned for pointers and doubles. Throws std::bad_alloc as operator new does.
    static void* Allocate(std::size_t size);

    // `size` is the one the block was allocated with.
    static void Free(void* block, std::size_t size) noexcept;
};

// In the public section of a class: its objects, and those of its subclasses, come from the pool.
#define ZEF_POOLED                                               \
    static void* operator new(std::size_t size) {                \
        return ZEFVutMemoryManager::Allocate(size);              \
    }                                                            \
    static void operator delete(void* block, std::size_t size) { \
        ZEFVutMemoryManager::Free(block, size);                  \
    }
