/*
 * Small blocks come from free lists, one for each multiple of 8 bytes up to 256, and other sizes
 * go to the heap. Allocate pops a list or carves from the current chunk, and Free pushes the block
 * back. Both pick the list from the size, so a wrong size at Free would hand out blocks that are
 * too short.
 */
#include <platform/component/ZEFVutMemoryManager.h>

#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEF_ADDRESS_SANITIZER
#endif
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(ZEF_ADDRESS_SANITIZER)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

constexpr std::size_t kGrain = 8;
constexpr std::size_t kLargestBlock = 256;
constexpr std::size_t kChunkSize = 32768;

struct Link {
    Link* next;
};

// Plain data, so that the pool works before any constructor and after every destructor. Chunks are
// kept for good; they are chained so that a leak checker sees them held.
Link* freeBlocks[kLargestBlock / kGrain + 1];
Link* chunks;
// Starts as full, so that the first Carve makes a chunk.
std::size_t bytesUsedInChunk = kChunkSize;

bool IsPooled(std::size_t size) {
    return kPooling && size != 0 && size <= kLargestBlock;
}

// Rounds up: 20 bytes give (20 + 7) / 8 = 3 grains, a block of 24 bytes.
std::size_t GrainsFor(std::size_t size) {
    return (size + kGrain - 1) / kGrain;
}

void* Carve(std::size_t size) {
    // What is left of the old chunk is given up.
    if (bytesUsedInChunk + size > kChunkSize) {
        chunks = new (::operator new(kChunkSize)) Link{chunks};
        bytesUsedInChunk = sizeof(Link);
    }
    void* block = reinterpret_cast<char*>(chunks) + bytesUsedInChunk;
    bytesUsedInChunk += size;
    return block;
}

}  // namespace

void* ZEFVutMemoryManager::Allocate(std::size_t size) {
    if (!IsPooled(size)) return ::operator new(size);
    Link*& first = freeBlocks[GrainsFor(size)];
    if (!first) return Carve(GrainsFor(size) * kGrain);
    Link* block = first;
    first = block->next;
    return block;
}

void ZEFVutMemoryManager::Free(void* block, std::size_t size) noexcept {
    if (!IsPooled(size)) return ::operator delete(block);
    if (!block) return;
    Link*& first = freeBlocks[GrainsFor(size)];
    first = new (block) Link{first};
}
