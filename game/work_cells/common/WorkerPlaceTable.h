#pragma once
// The table from a worker to the standing point it holds in a stage. Its listing order is the
// order of insertion, except that an entry added after a removal takes the slot of the entry
// removed last; "the last listed entry" follows that order.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TransformStamp.h"
#include "utils/placing_objects/PlacePoint.h"

namespace Orvane::Game::Workers {
class Worker;
}

namespace Orvane::Game::WorkCells::Common {

class WorkerPlaceTable {
 public:
  using PlacePointPtr = Utils::PlacingObjects::PlacePointPtr;
  using Worker = Workers::Worker;

  // What a stage remembers of the last time it stood a worker on its point: while the worker's
  // transform, the point's and every point offset are as they were then, standing the worker
  // there again would change nothing.
  struct StandStamp {
    Engine::TransformStamp worker;
    Engine::TransformStamp point;
    std::uint32_t offsetChanges = 0;

    bool IsCurrent() const noexcept {
      return worker.IsCurrent() && point.IsCurrent() &&
             offsetChanges == Utils::PlacingObjects::PlacePoint::OffsetChanges();
    }
  };
  // An entry as found by a handle: the point held (null for none) and the entry's stamp (null
  // when there is no entry). Valid until the table changes.
  struct Held {
    const Utils::PlacingObjects::PlacePoint* place = nullptr;
    StandStamp* stamp = nullptr;
  };

  // The point the worker holds, or null. The reference is valid until the table changes.
  const PlacePointPtr& Find(const Worker& worker) const;
  // The entry for the worker that `worker` names, found without reading the worker itself.
  // The entry in slot `hint` is tried first: callers walking the workers in the order they were
  // added find each one there, without a walk of the table.
  Held FindHeld(const Engine::Handle<Worker>& worker, std::size_t hint = 0);
  bool Contains(const Worker& worker) const { return Find(worker) != nullptr; }
  void Add(Worker& worker, PlacePointPtr place);
  // The point of the last listed entry, or null when the table is empty.
  PlacePointPtr Last() const;
  std::size_t Count() const { return entries.size() - freeSlots.size(); }

  // Removes every entry for which `test(worker, place)` holds, calling `removed(place)` for
  // each; the walk never moves the entries, so the test may read the table.
  template <class Test, class Removed>
  void RemoveWhere(Test&& test, Removed&& removed) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      Entry& entry = entries[i];
      if (!entry.used || !test(entry.worker, entry.place)) continue;
      PlacePointPtr place = std::move(entry.place);
      entry = Entry{};
      freeSlots.push_back(i);
      removed(place);
    }
  }

 private:
  struct Entry {
    Engine::Handle<Worker> worker;
    PlacePointPtr place;
    bool used = false;
    StandStamp stamp;
  };
  static bool Same(const Engine::Handle<Worker>& handle, const Worker& worker);

  std::vector<Entry> entries;
  std::vector<std::size_t> freeSlots;  // the last freed is reused first
};

}  // namespace Orvane::Game::WorkCells::Common
