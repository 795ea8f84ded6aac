#pragma once
// The running scene: it owns the root objects, the list of behaviours in creation order, the
// task scheduler and the frame loop. RunFrame is the whole frame; its phases are documented
// where they are run.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/async/TaskScheduler.h"
#include "engine/tween/TweenRunner.h"

namespace Orvane::Engine {

class Behaviour;

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene* Current() { return current; }

  // Ends the scene's content: every object is destroyed (OnDisable, OnDestroy) and every waiting
  // task unwinds. The scene itself stays usable, so the services around it can be taken down
  // after its objects and before it.
  void Clear();

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Takes a whole object tree into the scene (under `parent`, or as a root); its behaviours
  // wake in tree order.
  GameObject& Add(std::unique_ptr<GameObject> object, GameObject* parent = nullptr);
  // Copies a template (any object tree outside the scene) into the scene.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject& Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                          GameObject* parent = nullptr);
  // Where a copy made by Instantiate came from: the original (a template, or any object) and
  // whether the copy was made before the scene's first frame, while the level was composed.
  // The editor's save writes the edits of a template's one copy made at start into that
  // template's file, and refuses those of templates copied in play.
  struct CopyOrigin {
    Handle<const GameObject> original;
    bool beforeFirstFrame = false;
  };
  // The origin of a copy's root; null for any other object.
  const CopyOrigin* OriginOf(const GameObject& copyRoot) const;
  // How many copies of `original` this scene has made, those destroyed since included.
  std::size_t CopiesMadeOf(const GameObject& original) const;

  // Destroys `object` and its children at the end of this frame.
  void Destroy(GameObject& object);
  void DestroyImmediate(GameObject& object);

  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }
  GameObject* Find(std::string_view path) const;

  TaskScheduler& Tasks() { return tasks; }
  TweenRunner& Tweens() { return tweens; }

  // Runs one frame of `frameSeconds` real time (the time scale applies on top).
  void RunFrame(float frameSeconds);
  // Runs `frameSeconds` of real time as one frame when its game time (times the time scale) is
  // at most `maxGameStep`, else as frames of exactly `maxGameStep` of game time, the rest carried
  // into the next call, so that a high time scale plays the same game as the catch-up of time
  // away does rather than one with coarse steps. The player's input is taken in the first of
  // them and the picture is drawn after the last. Returns how many frames ran.
  int RunFrameInSteps(float frameSeconds, float maxGameStep);

  // Hooks for the systems that sit around the behaviours. Each runs at its named phase.
  std::function<void()> inputPhase;  // pointer input to events
  std::function<void()> tickPhase;   // the container's tickables, after the updates
  std::function<void()> drawPhase;

  std::size_t BehaviourCount() const { return behaviours.size(); }

  // While paused, the frames run are never shown (a catch-up of time away plays hours of them):
  // the update phase passes over the behaviours that only present (Behaviour::OnlyPresents), and
  // code that places what is drawn may ask PresentationPaused() and leave it. The phases and
  // everything the game's rules compute stay as they are. Unpausing needs nothing more: those
  // behaviours show the game as it then stands at their next Update, before the next draw.
  void SetPresentationPaused(bool paused) { presentationPaused = paused; }
  bool PresentationPaused() const { return presentationPaused; }

  // Editor mode only: records the debug drawing of every active behaviour, and of `selected`'s
  // behaviours (its subtree's) as the selected object. Does nothing outside the editor.
  void DrawGizmos(GameObject* selected);

 private:
  friend class GameObject;
  friend class Behaviour;

  GameObject& NoteCopy(const GameObject& original, GameObject& copy);
  double fastForwardCarry = 0.0;  // game seconds of fast-forward not yet played (below one step)
  // The frame's phases in order; fast-forward frames skip the input or the drawing.
  void RunPhases(float frameSeconds, float gameSeconds, bool takeInput, bool draw);
  void RunStartPhase();
  void RunUpdatePhase();
  void RunDestroyPhase();

  void Register(Behaviour& behaviour);
  std::unique_ptr<GameObject> TakeRoot(GameObject& object);
  void RefreshBehaviour(Behaviour& behaviour);
  void DestroyNow(GameObject& object);
  void TearDown(GameObject& object);
  template <class Callback>
  void Call(Behaviour& behaviour, const char* what, Callback&& callback);

  std::vector<std::unique_ptr<GameObject>> roots;
  std::vector<Behaviour*> behaviours;  // creation order; null where destroyed until flushed
  // The behaviours that want Update, in the same order: the update phase walks only these, so
  // the many behaviours without a per-frame update cost nothing per frame.
  std::vector<Behaviour*> updating;
  std::vector<Behaviour*> updatingUnshown;  // those of `updating` that do more than present
  std::vector<Behaviour*> registering;      // created since the last start phase
  std::vector<Behaviour*> toStart;
  std::vector<Behaviour*> starting;
  std::vector<GameObject*> destroyQueue;
  std::vector<GameObject*> destroying;
  bool behavioursToFlush = false;
  bool presentationPaused = false;
  std::uint64_t framesRun = 0;
  // Keyed by records, which outlive their objects, so a lookup never meets a reused address.
  std::unordered_map<std::shared_ptr<ObjectRecord>, CopyOrigin> copyOrigins;  // by the copy's root
  std::unordered_map<std::shared_ptr<ObjectRecord>, std::size_t> copiesMade;  // by the original
  std::size_t pruneCopiesAt = 64;
  TweenRunner tweens;  // declared before the tasks: waiting tasks unlink from it as they end
  TaskScheduler tasks;
  static inline Scene* current = nullptr;
};

}  // namespace Orvane::Engine
