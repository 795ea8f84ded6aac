#include "support/MallocCounter.h"

#include <atomic>
#include <cstddef>

// The C library's own allocator under its internal names (glibc), which a program that defines
// malloc and friends forwards to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void __libc_free(void* memory);
}

namespace {
std::atomic<std::uint64_t> mallocs{0};
}

namespace Orvane::Bench {
std::uint64_t MallocCount() noexcept { return mallocs.load(std::memory_order_relaxed); }
}  // namespace Orvane::Bench

extern "C" {
void* malloc(std::size_t size) {
  mallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  mallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) {
  mallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(memory, size);
}
void free(void* memory) { __libc_free(memory); }
}
