#pragma once
// A line the game tells the player along the bottom of the world's view (above the interface's
// bottom bar, over the world, under the interface's screens and popups, and never taking a tap):
// a saved game set aside and where it is kept, progress that will not be kept. Any front end
// shows the game's notices through ShowNotice; the lines stack upwards in the order they came,
// and a line that hides leaves no gap. A line shown for a time hides itself after that much real time;
// one shown for good stays the run. A line already shown is not shown twice: it shows again for
// its time. A line too long for the narrowest screen is broken in two at a space.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflection.h"

namespace Orvane::Engine {
class Scene;
}

namespace Orvane::UI::Widgets {

// The lines' board: it follows the world camera's view each frame, so the lines stand over the
// world, clear of whatever the interface puts above, below and beside it, upright or turned.
class NoticeBoard : public Engine::Behaviour {
 public:
  static constexpr const char* NAME = "Lines";

 protected:
  void Update() override;

 private:
  ORVANE_REFLECTED;
};

class NoticeLine : public Engine::Behaviour {
 public:
  static constexpr const char* ROOT_NAME = "Notices";
  static constexpr float SHOWN_SECONDS = 20.0f;

  float SecondsLeft() const { return secondsLeft; }
  void ShowFor(float seconds) { secondsLeft = seconds; }
  // The line as it was given, before it was broken into rows to fit.
  const std::string& Line() const { return line; }
  void SetLine(std::string_view value) { line.assign(value); }

 protected:
  void Update() override;

 private:
  float secondsLeft = 0.0f;  // 0: shown for good
  std::string line;
  ORVANE_REFLECTED;
};

// Adds `line` under the scene's notices (made on the first line): for `seconds` of real time, or
// for good when `seconds` is 0.
void ShowNotice(Engine::Scene& scene, std::string_view line, float seconds = NoticeLine::SHOWN_SECONDS);

// `line` as ShowNotice writes it: broken in two at the space nearest its middle when it is longer
// than the narrowest screen holds.
std::string BrokenToFit(std::string_view line);

struct ShownNotice {
  std::string line;
  float secondsLeft = 0.0f;  // 0: shown for good
};
// The lines the scene shows now, oldest first: what a scene rebuilt in place (a fresh start)
// shows again through ShowNotice, since what the player was told still holds.
std::vector<ShownNotice> ShownNotices(const Engine::Scene& scene);

}  // namespace Orvane::UI::Widgets
