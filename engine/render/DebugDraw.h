#pragma once
// Debug drawing: code anywhere records shapes in world space, the renderer draws the recorded
// list over the frame. Recording happens only while enabled (the app enables it in editor mode);
// outside it every call is a no-op, so the plain game pays nothing for its debug aids.
//
// Plain commands last one frame; timed commands stay for their duration. The app calls
// NextFrame(dt) after drawing each frame. Main thread only.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <span>
#include <string>
#include <string_view>

namespace Orvane::Engine {

enum class DebugShape { Line, Ray, Sphere, Box, Label };

struct DebugCommand {
  DebugShape shape = DebugShape::Line;
  glm::vec3 from{0.0f};                        // line start, ray origin, centre of a sphere or box, label anchor
  glm::vec3 to{0.0f};                          // line end, ray end (origin + direction)
  glm::vec3 size{0.0f};                        // box size
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // box rotation
  float radius = 0.0f;                         // sphere radius
  glm::vec4 color{1.0f};                       // RGBA, 0..1
  std::string text;                            // label text
  bool solid = false;                          // filled sphere or box instead of wire
  bool depthTest = true;                       // hidden behind nearer geometry
  bool timed = false;                          // stays for remainingSeconds, else one frame
  float remainingSeconds = 0.0f;
};

class DebugDraw {
 public:
  // Turning recording off also drops what was recorded, so nothing stale shows later.
  static void SetEnabled(bool enabled);
  static bool IsEnabled() noexcept;

  static void Line(glm::vec3 from, glm::vec3 to, glm::vec4 color, bool depthTest = true);
  static void Ray(glm::vec3 origin, glm::vec3 direction, glm::vec4 color, bool depthTest = true);
  static void WireSphere(glm::vec3 center, float radius, glm::vec4 color);
  static void SolidSphere(glm::vec3 center, float radius, glm::vec4 color);
  static void WireBox(glm::vec3 center, glm::vec3 size, glm::vec4 color,
                      glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  static void SolidBox(glm::vec3 center, glm::vec3 size, glm::vec4 color,
                       glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  static void Label(glm::vec3 position, std::string_view text, glm::vec4 color);
  // Shown for `durationSeconds` of frame time from now; a duration of 0 or less shows it one frame.
  static void TimedLine(glm::vec3 from, glm::vec3 to, glm::vec4 color, float durationSeconds, bool depthTest);

  // The commands to draw this frame, oldest first. Valid until the next recording call or NextFrame.
  static std::span<const DebugCommand> Commands() noexcept;
  // Ends the frame that was just drawn: drops the one-frame commands, ages the timed ones by
  // `deltaSeconds` and drops those whose time has run out.
  static void NextFrame(float deltaSeconds);
  static void Clear();
};

}  // namespace Orvane::Engine
