#pragma once
// Carries out a fresh start the player confirmed: the level is built again from its files, as at
// the program's start, and the new level's fresh start gets the progress the old one kept (the
// shares of the income multiplier and the lifetime earnings; the earnings of the run start at 0).
//
// The old level is taken down whole, with the container and the systems of its session: every
// object is destroyed (OnDisable, OnDestroy), every waiting task unwinds, every tween is killed,
// so nothing of the old run (a mine's loop, the manager's walk, a listener of the gold) reaches
// the new one. Call it between frames, never from inside one: the destruction a frame defers has
// then been carried out, and nothing of the frame still runs on the old objects.
//
// What lives outside the scene stays: the settings store (the notice's answer, the sound switch,
// the guide's first road, which is marked as walked so it is not shown again), the window, the
// sound. The scene's input and draw phases are set again by the new session; a program that
// wraps them (the window's events, the editor) wraps them again afterwards.
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/SceneSetup.h"

namespace Orvane::Engine {
class Scene;
}

namespace Orvane::App {

// Whether the running level asks for a fresh start.
bool FreshStartRequested(const LevelSession& session);

// Rebuilds the level of `session` in `scene` for a fresh start and replaces `session` with the
// new one. When the level cannot be loaded again (its files changed or went missing) nothing is
// changed and the reason is returned; when the loaded level then cannot start, `session` is null,
// the scene is empty and the reason is returned (the caller must not save such a scene).
std::optional<std::string> StartLevelOver(Engine::Scene& scene, const Options& options, SceneServices& services,
                                          std::unique_ptr<LevelSession>& session);

}  // namespace Orvane::App
