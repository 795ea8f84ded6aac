/*
 * Keeps worker entries in slots that are marked unused on removal and refilled later, so entries
 * keep their index. Lookups walk the slots and compare handle records, which identifies a worker
 * without reading it.
 */
#include "game/work_cells/common/WorkerPlaceTable.h"

#include "game/workers/Worker.h"

namespace Orvane::Game::WorkCells::Common {

bool WorkerPlaceTable::Same(const Engine::Handle<Worker>& handle, const Worker& worker) {
  return handle.RecordPtr() == worker.Record();
}

const WorkerPlaceTable::PlacePointPtr& WorkerPlaceTable::Find(const Worker& worker) const {
  static const PlacePointPtr NONE;
  for (const Entry& entry : entries)
    if (entry.used && Same(entry.worker, worker)) return entry.place;
  return NONE;
}

WorkerPlaceTable::Held WorkerPlaceTable::FindHeld(const Engine::Handle<Worker>& worker, std::size_t hint) {
  // The hint is only a shortcut: a slot that is out of range, unused or held by another worker
  // leads to the full walk.
  if (hint < entries.size()) {
    Entry& entry = entries[hint];
    if (entry.used && entry.worker.RecordPtr() == worker.RecordPtr()) return {entry.place.get(), &entry.stamp};
  }
  for (Entry& entry : entries)
    if (entry.used && entry.worker.RecordPtr() == worker.RecordPtr()) return {entry.place.get(), &entry.stamp};
  return {};
}

void WorkerPlaceTable::Add(Worker& worker, PlacePointPtr place) {
  Entry entry{Engine::Handle<Worker>(worker), std::move(place), true, {}};
  if (freeSlots.empty()) {
    entries.push_back(std::move(entry));
    return;
  }
  // With slots 0 to 3 filled, removing 1 and then 2 makes the next entry take slot 2 and the one
  // after it slot 1.
  entries[freeSlots.back()] = std::move(entry);
  freeSlots.pop_back();
}

WorkerPlaceTable::PlacePointPtr WorkerPlaceTable::Last() const {
  for (std::size_t i = entries.size(); i-- > 0;)
    if (entries[i].used) return entries[i].place;
  return nullptr;
}

}  // namespace Orvane::Game::WorkCells::Common
