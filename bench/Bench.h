// What the parts of the benchmark share.
#pragma once

#include <cstddef>
#include <string>

// A fast wrong answer is worth nothing: it ends the run.
void Require(bool condition, const char* what);

// Bytes of heap per parameter, the allocator's own overhead included. They are measured before
// anything else has left free blocks in the pool.
double HeapPerVolatileLength();
double HeapPerStoredLength();

// Calls of operator new so far, in every library.
std::size_t AllocationCount();

// A name like "Length123".
std::string NumberedName(int number);
