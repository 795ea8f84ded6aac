/*
 * Puts counting wrappers in place of SDL's memory functions; each adds to one shared counter and
 * forwards to the saved original. CountSdlAllocations has to run before the wrappers can forward.
 */
#include "support/SdlAllocationCounter.h"

#include <SDL.h>

#include <atomic>

namespace Orvane::Bench {
namespace {

std::atomic<std::uint64_t> sdlAllocations{0};
SDL_malloc_func originalMalloc = nullptr;
SDL_calloc_func originalCalloc = nullptr;
SDL_realloc_func originalRealloc = nullptr;
SDL_free_func originalFree = nullptr;

void* CountedMalloc(size_t size) {
  // Relaxed order is enough: the counter guards no other data.
  sdlAllocations.fetch_add(1, std::memory_order_relaxed);
  return originalMalloc(size);
}
void* CountedCalloc(size_t count, size_t size) {
  sdlAllocations.fetch_add(1, std::memory_order_relaxed);
  return originalCalloc(count, size);
}
void* CountedRealloc(void* memory, size_t size) {
  sdlAllocations.fetch_add(1, std::memory_order_relaxed);
  return originalRealloc(memory, size);
}
void CountedFree(void* memory) { originalFree(memory); }

}  // namespace

bool CountSdlAllocations() {
  // Fetching again after installation would save the wrappers as the originals, and they would
  // call themselves without end.
  if (originalMalloc) return true;
  SDL_GetMemoryFunctions(&originalMalloc, &originalCalloc, &originalRealloc, &originalFree);
  return SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, CountedFree) == 0;
}

std::uint64_t SdlAllocationCount() noexcept { return sdlAllocations.load(std::memory_order_relaxed); }

}  // namespace Orvane::Bench
