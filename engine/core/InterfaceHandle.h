#pragma once
// A handle to a service known only by an interface it implements. When the object behind the
// interface is one of the engine's objects (a component, say), the handle knows when it is gone
// and then reads as empty; any other implementation is taken to outlive the handle (the
// container's singles, which live as long as the scene's services).
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace Orvane::Engine {

template <class I>
class InterfaceHandle {
 public:
  InterfaceHandle() = default;
  InterfaceHandle(std::nullptr_t) {}
  InterfaceHandle(I* target) : target(target) {
    static_assert(std::is_polymorphic_v<I>, "an interface handle needs a class with virtual functions");
    if (Object* object = dynamic_cast<Object*>(target)) life = Handle<Object>(object);
  }

  // The target, or null when it is gone or was never set.
  I* TryGet() const noexcept {
    if (life.IsSet() && !life) return nullptr;
    return target;
  }
  explicit operator bool() const noexcept { return TryGet() != nullptr; }
  // The target; throws MissingObjectError when it is gone or was never set.
  I& Get() const {
    if (I* live = TryGet()) return *live;
    ThrowMissing(life.RecordPtr().get(), DemangledName(typeid(I).name()));
  }
  I* operator->() const { return &Get(); }

 private:
  I* target = nullptr;
  Handle<Object> life;  // set when the target is an engine object
};

}  // namespace Orvane::Engine
