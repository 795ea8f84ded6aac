#pragma once
// A list of callbacks raised in subscription order. Subscribing or unsubscribing while the
// event is being raised is safe: removals take effect at once (a removed callback is not
// called later in the same raise), additions are called from the next raise on.
//
// A raise calls each callback where it is stored, without copying it, so raising allocates
// nothing whatever the callbacks capture. That is safe because nothing a callback can do moves
// or destroys a stored callback while a raise runs: a subscription made during a raise waits in
// `pending` and joins the list when the outermost raise ends, and an unsubscribed callback is
// only marked, and erased then.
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
    (raising == 0 ? entries : pending).push_back({id, std::move(callback)});
    return id;
  }

  void Unsubscribe(SubscriptionId id) {
    if (id == 0) return;
    for (auto* list : {&entries, &pending})
      for (auto& entry : *list)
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
    // `entries` neither grows nor shrinks until the outermost raise ends (see above), so
    // references into it stay valid through every call, nested raises included.
    for (auto& entry : entries)
      if (entry.id != 0) entry.callback(args...);
    if (--raising == 0) Compact();
  }

  bool HasSubscribers() const { return SubscriberCount() != 0; }
  std::size_t SubscriberCount() const {
    std::size_t n = 0;
    for (const auto* list : {&entries, &pending})
      for (const auto& entry : *list) n += entry.id != 0;
    return n;
  }
  void Clear() {
    for (auto* list : {&entries, &pending})
      for (auto& entry : *list) entry.id = 0;
    if (raising == 0) Compact();
  }

 private:
  struct Entry {
    SubscriptionId id;
    Callback callback;
  };
  // Only called outside every raise: erases what was unsubscribed and appends what was
  // subscribed meanwhile, in subscription order.
  void Compact() {
    std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
    for (auto& entry : pending)
      if (entry.id != 0) entries.push_back(std::move(entry));
    pending.clear();
  }
  std::vector<Entry> entries;
  std::vector<Entry> pending;
  SubscriptionId lastId = 0;
  int raising = 0;
};

}  // namespace Orvane::Engine
