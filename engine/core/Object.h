#pragma once
// Base of everything a handle can point at (scene objects and their components), and the
// handle itself: a reference that knows when its target is gone. Using a gone target throws
// MissingObjectError naming the type and the object, never touches freed memory.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/ObjectSlotTable.h"

namespace Orvane::Engine {

class MissingObjectError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Object;

// Shared between an object and every handle to it; outlives the object. Handles test liveness
// through the object's slot (ObjectSlotTable) and read the record only to describe a gone target.
struct ObjectRecord {
  Object* object = nullptr;
  std::string description;  // "Transform of 'Level/Cell_0_1'", kept for errors after destruction
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // False once the object has been destroyed (or is being torn down).
  bool IsAlive() const noexcept { return alive; }
  const std::shared_ptr<ObjectRecord>& Record() const noexcept { return record; }
  ObjectSlotTable::Slot Slot() const noexcept { return slot; }
  // A readable name for errors: the type and the object's path.
  virtual std::string Describe() const = 0;

 protected:
  friend class Scene;
  // Called when the object is destroyed: every handle reports it missing from now on.
  void MarkGone();

 private:
  std::shared_ptr<ObjectRecord> record;
  ObjectSlotTable::Slot slot;
  bool alive = true;
};

[[noreturn]] void ThrowMissing(const ObjectRecord* record, std::string_view expectedType);

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : ptr(target) {
    if (!target) return;
    record = target->Record();
    slot = target->Slot();
  }
  Handle(T& target) : Handle(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
      : record(other.RecordPtr()), ptr(other.Unchecked()), slot(other.TargetSlot()) {}

  // True while the target exists.
  explicit operator bool() const noexcept { return ptr && ObjectSlotTable::IsCurrent(slot); }
  bool IsSet() const noexcept { return record != nullptr; }

  // The target; throws MissingObjectError when it is gone or was never set.
  T& Get() const {
    if (!*this) ThrowMissing(record.get(), TypeName());
    return *ptr;
  }
  T* operator->() const { return &Get(); }
  T& operator*() const { return Get(); }
  // The target, or null when it is gone.
  T* TryGet() const noexcept { return *this ? ptr : nullptr; }

  const std::shared_ptr<ObjectRecord>& RecordPtr() const noexcept { return record; }
  T* Unchecked() const noexcept { return ptr; }
  ObjectSlotTable::Slot TargetSlot() const noexcept { return slot; }
  void Reset() noexcept {
    record.reset();
    ptr = nullptr;
    slot = {};
  }

  friend bool operator==(const Handle& a, const Handle& b) noexcept { return a.ptr == b.ptr && a.record == b.record; }
  friend bool operator==(const Handle& a, const T* b) noexcept { return a.TryGet() == b; }

 private:
  static std::string_view TypeName();
  std::shared_ptr<ObjectRecord> record;
  T* ptr = nullptr;
  ObjectSlotTable::Slot slot;
};

std::string DemangledName(const char* mangled);

template <class T>
std::string_view Handle<T>::TypeName() {
  static const std::string name = DemangledName(typeid(T).name());
  return name;
}

}  // namespace Orvane::Engine
