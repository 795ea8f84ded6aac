#pragma once
// Plays time away through with the game's own simulation: the scene's frames as in play, with
// no input and nothing drawn, at AWAY_STEP_SECONDS of game time a frame.
//
// The step is the largest at which the game comes out the same as in real-time play (the away
// rule allows 2 %; see tests/app/AwayPlayTest.cpp). Every timer of the game waits whole frames,
// so a longer step makes each wait and each leg of the manager's walk end up to one step late,
// and the manager's cycles bring in all the gold of a game left alone. Measured on the default
// level over two hours with six mines open: 0.1 s earns 0.85 % less than real-time play, 0.2 s
// the same, 0.25 s 1.7 % more, 0.5 s 6.1 % more, 1 s 6.3 % less; over ten minutes with the
// manager at level two, 0.2 s already earns 5.7 % less, 0.1 s within 2 %.
#include <functional>

namespace Orvane::Engine {
class Scene;
}

namespace Orvane::App {

inline constexpr double AWAY_STEP_SECONDS = 0.1;

// Whether the scene's presentation is paused while the time away is played (see
// Scene::SetPresentationPaused). The game pauses it; running it is for showing that pausing
// changes nothing the game keeps.
enum class AwayPresentation { Paused, Running };

// Runs `seconds` of game time through `scene` (whole steps, the last one shorter) with its input
// and draw phases set aside, the time scale at 1 and the presentation paused; all are put back
// afterwards. `step` other than the default is for measuring which step keeps the result.
// `stop`, asked between steps, ends the play early (a request to quit during a long catch-up).
// Returns the seconds played.
double PlayAwayTime(Engine::Scene& scene, double seconds, double step = AWAY_STEP_SECONDS,
                    AwayPresentation presentation = AwayPresentation::Paused,
                    const std::function<bool()>& stop = nullptr);

}  // namespace Orvane::App
