/*
 * Keeps one list of debug shapes for the whole program. Each drawing call leaves at once while
 * recording is off; otherwise it starts a command with Shape, fills in the fields its shape needs
 * and passes it to Record, which appends it. The list is read through Commands and then thinned
 * out by NextFrame; without that call it keeps growing. Nothing here locks the shared state.
 */
#include "engine/render/DebugDraw.h"

#include <algorithm>
#include <vector>

namespace Orvane::Engine {

namespace {

struct Recorder {
  bool enabled = false;
  std::vector<DebugCommand> commands;
};

// A function-local static is built on first use, so code that runs during static initialisation
// can already record.
Recorder& State() {
  static Recorder recorder;
  return recorder;
}

void Record(DebugCommand command) {
  Recorder& state = State();
  if (state.enabled) state.commands.push_back(std::move(command));
}

// Sets only what all shapes share; the rest keeps DebugCommand's defaults, which is why spheres,
// boxes and labels are depth-tested and last one frame.
DebugCommand Shape(DebugShape shape, glm::vec3 from, glm::vec4 color) {
  DebugCommand command;
  command.shape = shape;
  command.from = from;
  command.color = color;
  return command;
}

}  // namespace

void DebugDraw::SetEnabled(bool enabled) {
  State().enabled = enabled;
  if (!enabled) State().commands.clear();
}

bool DebugDraw::IsEnabled() noexcept { return State().enabled; }

void DebugDraw::Line(glm::vec3 from, glm::vec3 to, glm::vec4 color, bool depthTest) {
  if (!IsEnabled()) return;
  DebugCommand command = Shape(DebugShape::Line, from, color);
  command.to = to;
  command.depthTest = depthTest;
  Record(std::move(command));
}

void DebugDraw::Ray(glm::vec3 origin, glm::vec3 direction, glm::vec4 color, bool depthTest) {
  if (!IsEnabled()) return;
  DebugCommand command = Shape(DebugShape::Ray, origin, color);
  // The direction is not normalised: its length is the length of the ray.
  command.to = origin + direction;
  command.depthTest = depthTest;
  Record(std::move(command));
}

void DebugDraw::WireSphere(glm::vec3 center, float radius, glm::vec4 color) {
  if (!IsEnabled()) return;
  DebugCommand command = Shape(DebugShape::Sphere, center, color);
  command.radius = radius;
  Record(std::move(command));
}

void DebugDraw::SolidSphere(glm::vec3 center, float radius, glm::vec4 color) {
  if (!IsEnabled()) return;
  DebugCommand command = Shape(DebugShape::Sphere, center, color);
  command.radius = radius;
  command.solid = true;
  Record(std::move(command));
}

void DebugDraw::WireBox(glm::vec3 center, glm::vec3 size, glm::vec4 color, glm::quat rotation) {
  if (!IsEnabled()) return;
  DebugCommand command = Shape(DebugShape::Box, center, color);
  command.size = size;
  command.rotation = rotation;
  Record(std::move(command));
}

void DebugDraw::SolidBox(glm::vec3 center, glm::vec3 size, glm::vec4 color, glm::quat rotation) {
  if (!IsEnabled()) return;
  DebugCommand command = Shape(DebugShape::Box, center, color);
  command.size = size;
  command.rotation = rotation;
  command.solid = true;
  Record(std::move(command));
}

void DebugDraw::Label(glm::vec3 position, std::string_view text, glm::vec4 color) {
  if (!IsEnabled()) return;
  DebugCommand command = Shape(DebugShape::Label, position, color);
  command.text = std::string(text);
  Record(std::move(command));
}

void DebugDraw::TimedLine(glm::vec3 from, glm::vec3 to, glm::vec4 color, float durationSeconds, bool depthTest) {
  if (!IsEnabled()) return;
  DebugCommand command = Shape(DebugShape::Line, from, color);
  command.to = to;
  command.depthTest = depthTest;
  command.timed = durationSeconds > 0.0f;
  command.remainingSeconds = command.timed ? durationSeconds : 0.0f;
  Record(std::move(command));
}

std::span<const DebugCommand> DebugDraw::Commands() noexcept { return State().commands; }

void DebugDraw::NextFrame(float deltaSeconds) {
  auto& commands = State().commands;
  for (auto& command : commands)
    if (command.timed) command.remainingSeconds -= deltaSeconds;
  // Ageing comes first, so a line timed for 0.05 s at 0.02 s a frame goes 0.03, 0.01, -0.01 and is
  // dropped after its third frame. The survivors keep their order.
  std::erase_if(commands, [](const DebugCommand& c) { return !c.timed || c.remainingSeconds <= 0.0f; });
}

void DebugDraw::Clear() { State().commands.clear(); }

}  // namespace Orvane::Engine
