#pragma once
// Counts the heap allocations SDL makes through its own allocator (SDL_malloc, SDL_calloc,
// SDL_realloc), beside AllocationCounter's operator new: SDL's renderers and video drivers
// allocate through it, but the libraries below them (X11, GL) call the C library directly and
// stay uncounted. Install before SDL is first used; the counting wraps SDL's own functions.
#include <cstdint>

namespace Orvane::Bench {

// True when SDL took the counting functions.
bool CountSdlAllocations();
std::uint64_t SdlAllocationCount() noexcept;

}  // namespace Orvane::Bench
