/*
 * Replaces the program's global new and delete so that heap allocations made through them are
 * counted. Each replaced new passes through a helper that bumps one shared counter before asking
 * the C heap for memory; frees leave it unchanged, so a caller measures a stretch of code by
 * subtracting two readings.
 */
#include "bench/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
size_t g_allocations = 0;
// Counts the attempt even if malloc fails. A zero size becomes 1 because malloc(0) may return
// null, which AllocateOrThrow would take for exhaustion.
void* Allocate(size_t size) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void* AllocateOrThrow(size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(size_t size, std::align_val_t align) {
    ++g_allocations;
    const size_t a = static_cast<size_t>(align);
    // aligned_alloc wants a multiple of the alignment, so the size rounds up: 20 bytes at 16
    // become 32.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

size_t AllocationCount() { return g_allocations; }
void ResetAllocationCount() { g_allocations = 0; }

void* operator new(size_t size) { return AllocateOrThrow(size); }
void* operator new[](size_t size) { return AllocateOrThrow(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// Both malloc and aligned_alloc memory goes back through free, so every delete form can ignore
// size and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }
