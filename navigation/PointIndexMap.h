#pragma once
// Node places by point, matched by exact equality of both coordinates (so 0 and -0 are the same
// point and a NaN point is never found). An open-addressing table that keeps its room when
// cleared, so rebuilding the graph every query does not allocate once it has grown.
#include <glm/vec2.hpp>

#include <cstddef>
#include <vector>

namespace Orvane::Navigation {

class PointIndexMap {
 public:
  void Reserve(std::size_t count);
  void Clear();
  std::size_t Count() const { return count; }
  // Enters point → place unless the point is there already; true when it was entered.
  bool TryAdd(glm::vec2 point, int place);
  // `place` is -1 when the point is not there.
  bool TryGet(glm::vec2 point, int& place) const;

 private:
  struct Slot {
    glm::vec2 point{0.0f};
    int place = EMPTY;
  };
  static constexpr int EMPTY = -1;

  std::size_t SlotOf(glm::vec2 point) const;
  void Rehash(std::size_t slotCount);

  std::vector<Slot> slots;
  std::size_t count = 0;
};

}  // namespace Orvane::Navigation
