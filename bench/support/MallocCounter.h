#pragma once
// Counts every heap allocation of the process made through the C library's malloc, calloc and
// realloc, whoever calls them (operator new, SDL, the X11 and GL libraries): linking this file
// puts counting versions of them in the program, which forward to the C library's own.
#include <cstdint>

namespace Orvane::Bench {

std::uint64_t MallocCount() noexcept;

}  // namespace Orvane::Bench
