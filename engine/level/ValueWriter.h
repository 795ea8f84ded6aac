#pragma once
// What writing level data shares between the value kinds: the object that references are
// written relative to. Without one, references are written from their tree's root, as the
// scene file writes them.
#include <string>

#include "engine/GameObject.h"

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
std::string NumberText(float value);
void WriteNumber(YAML::Emitter& out, float value);

}  // namespace Orvane::Engine
