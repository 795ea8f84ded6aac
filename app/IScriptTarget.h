#pragma once
// What a played script acts on: the running game's pointer input, its scene lookups and its
// outputs. The script player calls these in the frame each step runs, from the frame's input phase.
#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Orvane::App {

class IScriptTarget {
 public:
  virtual ~IScriptTarget() = default;

  // The screen point of the scene object at `path` ("Level/Cells/Cell_0_6", no '@'), or nothing
  // when there is no such object.
  virtual std::optional<glm::vec2> ResolvePath(std::string_view path) = 0;
  // The primary pointer goes down, moves, comes up, at screen pixels from the top left.
  virtual void Press(glm::vec2 point) = 0;
  virtual void Move(glm::vec2 point) = 0;
  virtual void Release(glm::vec2 point) = 0;
  // Asked for in this frame; the target decides the moment (a screenshot shows this frame drawn).
  virtual void Screenshot(const std::string& file) = 0;
  virtual void Dump(const std::string& file) = 0;
  // The script cannot go on; `message` names the script, the line and the cause. Called once.
  virtual void Fail(const std::string& message) = 0;
};

}  // namespace Orvane::App
