#pragma once
// A fixed pool over a shared list: one busy flag per item of the list as it stood when the pool
// was made. Items are handed out lowest free index first, each at most once until it is freed.
// The list is shared, not copied, so items appended later are seen by the list's owner but are
// never handed out by the pool.
#include <algorithm>
#include <memory>
#include <vector>

namespace Orvane::Utils {

template <class T>
class ObjectPool {
 public:
  explicit ObjectPool(std::shared_ptr<const std::vector<T>> items)
      : items(items ? std::move(items) : std::make_shared<const std::vector<T>>()),
        isBusyFlags(this->items->size(), false) {}

  // True when every flag is set; a pool over an empty list is all busy.
  bool IsAllBusy() const {
    return std::all_of(isBusyFlags.begin(), isBusyFlags.end(), [](bool busy) { return busy; });
  }

  // The lowest free item, now busy; the empty value when every item is busy.
  T GetFreeItem() {
    for (std::size_t i = 0; i < isBusyFlags.size(); ++i)
      if (!isBusyFlags[i]) {
        isBusyFlags[i] = true;
        return (*items)[i];
      }
    return T{};
  }

  // Frees the first occurrence of `item`; an item the pool never handed out is ignored.
  void FreeItem(const T& item) {
    const auto found = std::find(items->begin(), items->end(), item);
    if (found == items->end()) return;
    const auto index = static_cast<std::size_t>(found - items->begin());
    if (index < isBusyFlags.size()) isBusyFlags[index] = false;
  }

 private:
  std::shared_ptr<const std::vector<T>> items;
  std::vector<bool> isBusyFlags;
};

}  // namespace Orvane::Utils
