#pragma once
// The events a component listens to on other objects it holds by handle (a button's clicks, a
// balance's changes): each subscribed while its object exists, and StopAll (from OnDestroy)
// unsubscribes every one from the object it was made on, skipping the objects already gone.
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Orvane::Engine {

class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions() = default;

  // Calls `callback` on every raise of `target`'s `event` until StopAll; nothing when no target
  // is set or it is gone.
  template <class T, class... Args>
  void Listen(const Handle<T>& target, Event<Args...> T::*event,
              std::type_identity_t<std::function<void(Args...)>> callback) {
    T* found = target.TryGet();
    if (!found) return;
    const SubscriptionId id = (found->*event).Subscribe(std::move(callback));
    stops.push_back([target, event, id] {
      if (T* alive = target.TryGet()) (alive->*event).Unsubscribe(id);
    });
  }

  void StopAll() {
    for (const auto& stop : stops) stop();
    stops.clear();
  }

 private:
  std::vector<std::function<void()>> stops;
};

}  // namespace Orvane::Engine
