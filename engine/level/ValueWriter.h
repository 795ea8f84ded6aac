#pragma once
// What writing level data shares between the value kinds: the object that references are
// written relative to. Without one, references are written from their tree's root, as the
// scene file writes them.
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"

namespace YAML {
class Emitter;
}

namespace Orvane::Engine {

class ValueWriter {
 public:
  explicit ValueWriter(const GameObject* scope = nullptr) : scope(scope) {}

  // "@Points/Collect", or "@/Level/Cells" for a target outside the scope.
  std::string ReferenceTo(const GameObject& target) const;

 private:
  const GameObject* scope;
};

// The shortest text that reads back to the same float; infinities as .inf / -.inf.
// The text level data and the dump give a reference: "@Path/To/Object", "@Path:ComponentClass";
// empty for none (or a component no longer on an object).
template <class T>
std::string ReferenceText(const Handle<T>& value, const ValueWriter& writer) {
  T* target = value.TryGet();
  if (!target) return {};
  if constexpr (std::is_same_v<T, GameObject>) {
    return writer.ReferenceTo(*target);
  } else if constexpr (std::is_same_v<T, Transform>) {
    return writer.ReferenceTo(target->GetGameObject());
  } else {
    GameObject* owner = target->OwnerOrNull();
    if (!owner) return {};
    return writer.ReferenceTo(*owner) + ":" + std::string(target->TypeName());
  }
}

std::string NumberText(float value);
void WriteNumber(YAML::Emitter& out, float value);

}  // namespace Orvane::Engine
