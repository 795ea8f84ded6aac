/*
 * Steps a scene through a span of game time by calling its own frame function in a loop. The
 * scene's hooks and the global time scale are shared state, so they are saved before the loop and
 * put back after it.
 */
#include "app/AwayPlay.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Orvane::App {

double PlayAwayTime(Engine::Scene& scene, double seconds, double step, AwayPresentation presentation,
                    const std::function<bool()>& stop) {
  // Written as negated comparisons so that NaN is turned away too, before anything is changed.
  if (!(seconds > 0.0) || !(step > 0.0)) return 0.0;
  std::function<void()> input = std::exchange(scene.inputPhase, nullptr);
  std::function<void()> draw = std::exchange(scene.drawPhase, nullptr);
  const float timeScale = Engine::Time::TimeScale();
  const bool presentationPaused = scene.PresentationPaused();
  Engine::Time::SetTimeScale(1.0f);
  scene.SetPresentationPaused(presentation == AwayPresentation::Paused);
  double left = seconds;
  // Asking every step would cost more than the steps themselves on a small level.
  constexpr int STEPS_BETWEEN_STOP_CHECKS = 64;
  int untilCheck = STEPS_BETWEEN_STOP_CHECKS;
  // The small tolerance keeps a rounding remainder from costing an extra frame.
  while (left > 1e-9) {
    if (stop && --untilCheck == 0) {
      untilCheck = STEPS_BETWEEN_STOP_CHECKS;
      if (stop()) break;
    }
    // 0.25 s at a step of 0.1 runs as 0.1, 0.1 and 0.05.
    const double frame = left < step ? left : step;
    scene.RunFrame(static_cast<float>(frame));
    left -= frame;
  }
  scene.SetPresentationPaused(presentationPaused);
  Engine::Time::SetTimeScale(timeScale);
  scene.inputPhase = std::move(input);
  scene.drawPhase = std::move(draw);
  return seconds - std::max(left, 0.0);
}

}  // namespace Orvane::App
