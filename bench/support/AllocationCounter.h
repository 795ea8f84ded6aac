#pragma once
// Counts heap allocations made through the global operator new, so a benchmark can report the
// allocations of a steady frame. Linking this file replaces the global operator new/delete.
#include <cstdint>

namespace Orvane::Bench {

std::uint64_t AllocationCount() noexcept;

}  // namespace Orvane::Bench
