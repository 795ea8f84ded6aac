#pragma once
// Node places by point, where a point stands for every point within `tolerance` of it on both
// axes: a position computed by walking to a point (a rounding away from it) finds that point's
// place. Of several points in reach the nearest is found. A NaN point is never found. An
// open-addressing table of square buckets that keeps its room when cleared, so rebuilding the
// graph every query does not allocate once it has grown.
#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orvane::Navigation {

class PointIndexMap {
 public:
  // `tolerance` > 0; 0 matches by exact equality of both coordinates only.
  explicit PointIndexMap(float tolerance = 0.0f);

  float Tolerance() const { return tolerance; }
  void Reserve(std::size_t count);
  void Clear();
  std::size_t Count() const { return count; }
  // Enters point → place unless a point within the tolerance is there already; true when it was
  // entered.
  bool TryAdd(glm::vec2 point, int place);
  // The place of the nearest point within the tolerance; `place` is -1 when there is none.
  bool TryGet(glm::vec2 point, int& place) const;
  // Takes out the entry of exactly `point` → `place`; false when there is none.
  bool Remove(glm::vec2 point, int place);

 private:
  struct Slot {
    glm::vec2 point{0.0f};
    std::uint64_t bucket = 0;
    int place = EMPTY;
  };
  static constexpr int EMPTY = -1;

  std::uint64_t BucketOf(glm::vec2 point) const;
  std::uint64_t Neighbour(std::uint64_t bucket, int dx, int dy) const;
  std::size_t SlotOf(std::uint64_t bucket) const;
  bool Matches(glm::vec2 stored, glm::vec2 point) const;
  void Rehash(std::size_t slotCount);
  void Insert(const Slot& slot);

  float tolerance;
  std::vector<Slot> slots;
  std::size_t count = 0;
};

}  // namespace Orvane::Navigation
