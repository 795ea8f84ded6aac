#pragma once
// One change the designer asked of a list setting in the inspector: rows are drawn first and the
// change is made after, so the list never changes while its rows are walked.
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvane::Engine {

// What becomes of an entry added to the end of a list as a copy of the last: by default it
// stays the copy; a kind may say otherwise (a record's numbering field counts up, RecordFields.h).
template <class V, class = void>
struct ListEntries {
  static void Added(V&) {}
};

struct ListEdit {
  enum class Kind { None, Add, Remove, MoveUp, MoveDown };
  Kind kind = Kind::None;
  std::size_t index = 0;  // the row removed or moved

  // Makes the change; false (and the list as it was) for none or for a row that is not there.
  // A new entry copies the last one (a price list grows by its last price; a table of levels
  // numbers it one more, ListEntries), or is the kind's default in an empty list; `maxItems`
  // (0: no limit) caps the list's length.
  template <class V>
  bool ApplyTo(std::vector<V>& values, std::size_t maxItems = 0) const {
    switch (kind) {
      case Kind::None: return false;
      case Kind::Add:
        if (maxItems != 0 && values.size() >= maxItems) return false;
        if (!values.empty()) {
          V added = values.back();
          ListEntries<V>::Added(added);
          values.push_back(std::move(added));
        } else if constexpr (std::is_default_constructible_v<V>) {
          values.emplace_back();
        } else {
          return false;
        }
        return true;
      case Kind::Remove:
        if (index >= values.size()) return false;
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
      case Kind::MoveUp:
        if (index == 0 || index >= values.size()) return false;
        std::iter_swap(values.begin() + static_cast<std::ptrdiff_t>(index) - 1,
                       values.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
      case Kind::MoveDown:
        if (index + 1 >= values.size()) return false;
        std::iter_swap(values.begin() + static_cast<std::ptrdiff_t>(index),
                       values.begin() + static_cast<std::ptrdiff_t>(index) + 1);
        return true;
    }
    return false;
  }
};

}  // namespace Orvane::Engine
