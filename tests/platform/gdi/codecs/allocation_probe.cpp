/*
 * Replaces the global allocation and deallocation functions with malloc/free wrappers. While an
 * AllocationProbe is alive on the current thread, they record the largest size requested. The
 * probe's constructor turns recording on and resets the maximum, and its destructor turns
 * recording off, so Largest must be read inside the probe's scope. Both flags are thread_local, so
 * a probe sees only its own thread's allocations.
 */
#include "tests/platform/gdi/codecs/allocation_probe.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool g_probing = false;
thread_local std::size_t g_largest = 0;

void* Allocate(std::size_t size) {
  if (g_probing && size > g_largest) g_largest = size;
  // A zero-byte request still asks for one byte, because malloc(0) may return null and that would
  // be taken as failure and thrown as bad_alloc.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  return p;
}

void* AllocateNoThrow(std::size_t size) noexcept {
  if (g_probing && size > g_largest) g_largest = size;
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

// Every form that pairs with a plain delete goes through malloc/free, so the
// sanitizers see matching calls.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateNoThrow(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateNoThrow(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace codecs_test {

AllocationProbe::AllocationProbe() {
  g_probing = true;
  g_largest = 0;
}

AllocationProbe::~AllocationProbe() { g_probing = false; }

std::size_t AllocationProbe::Largest() const { return g_largest; }

}  // namespace codecs_test
