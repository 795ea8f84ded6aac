#pragma once
// A stable in-place sort for the short lists sorted every frame (cameras, canvases, hits):
// unlike std::stable_sort it never allocates a buffer.
#include <iterator>
#include <utility>

namespace Orvane::Engine {

template <class It, class Less>
void InsertionSort(It first, It last, Less less) {
  if (first == last) return;
  for (It i = std::next(first); i != last; ++i) {
    auto value = std::move(*i);
    It j = i;
    while (j != first && less(value, *std::prev(j))) {
      *j = std::move(*std::prev(j));
      --j;
    }
    *j = std::move(value);
  }
}

}  // namespace Orvane::Engine
