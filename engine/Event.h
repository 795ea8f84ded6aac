#pragma once
// A list of callbacks raised in subscription order. Subscribing or unsubscribing while the
// event is being raised is safe: removals take effect at once (a removed callback is not
// called later in the same raise), additions are called from the next raise on.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Orvane::Engine {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  SubscriptionId Subscribe(Callback callback) {
    SubscriptionId id = ++lastId;
    entries.push_back({id, std::move(callback)});
    return id;
  }

  void Unsubscribe(SubscriptionId id) {
    for (auto& entry : entries)
      if (entry.id == id) {
        entry.id = 0;
        if (raising == 0) Compact();
        return;
      }
  }

  SubscriptionId operator+=(Callback callback) { return Subscribe(std::move(callback)); }
  void operator-=(SubscriptionId id) { Unsubscribe(id); }

  void Raise(Args... args) {
    ++raising;
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries[i].id == 0) continue;
      // Copy: the callback may unsubscribe itself, and a push_back may move the list.
      Callback callback = entries[i].callback;
      callback(args...);
    }
    if (--raising == 0) Compact();
  }

  bool HasSubscribers() const {
    for (const auto& entry : entries)
      if (entry.id != 0) return true;
    return false;
  }
  std::size_t SubscriberCount() const {
    std::size_t n = 0;
    for (const auto& entry : entries) n += entry.id != 0;
    return n;
  }
  void Clear() {
    for (auto& entry : entries) entry.id = 0;
    if (raising == 0) Compact();
  }

 private:
  struct Entry {
    SubscriptionId id;
    Callback callback;
  };
  void Compact() {
    std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
  }
  std::vector<Entry> entries;
  SubscriptionId lastId = 0;
  int raising = 0;
};

}  // namespace Orvane::Engine
