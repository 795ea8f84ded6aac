/*
 * Plays a stretch of game time through a scene in a blocking loop, after taking out its input and
 * draw phases and overriding the clock and presentation settings, which it puts back at the end.
 */
#include "app/AwayPlay.h"

#include <functional>
#include <utility>

#include "engine/Scene.h"
#include "engine/Time.h"

namespace Orvane::App {

void PlayAwayTime(Engine::Scene& scene, double seconds, double step, AwayPresentation presentation) {
  // Negated comparisons, so that NaN is refused along with zero and negatives.
  if (!(seconds > 0.0) || !(step > 0.0)) return;
  std::function<void()> input = std::exchange(scene.inputPhase, nullptr);
  std::function<void()> draw = std::exchange(scene.drawPhase, nullptr);
  const float timeScale = Engine::Time::TimeScale();
  const bool presentationPaused = scene.PresentationPaused();
  Engine::Time::SetTimeScale(1.0f);
  scene.SetPresentationPaused(presentation == AwayPresentation::Paused);
  double left = seconds;
  // The tolerance drops the rounding residue of the subtractions, which would otherwise cost one
  // more, almost empty frame.
  while (left > 1e-9) {
    const double frame = left < step ? left : step;
    scene.RunFrame(static_cast<float>(frame));
    left -= frame;
  }
  scene.SetPresentationPaused(presentationPaused);
  Engine::Time::SetTimeScale(timeScale);
  scene.inputPhase = std::move(input);
  scene.drawPhase = std::move(draw);
}

}  // namespace Orvane::App
