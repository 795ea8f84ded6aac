#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orvane::Engine {

Scene::Scene() {
  behaviours.reserve(1024);
  updating.reserve(1024);
  updatingUnshown.reserve(1024);
  registering.reserve(256);
  toStart.reserve(256);
  starting.reserve(256);
  destroyQueue.reserve(64);
  destroying.reserve(64);
  current = this;
  tasks.MakeCurrent();
}

Scene::~Scene() {
  Clear();
  if (current == this) current = nullptr;
}

void Scene::Clear() {
  for (auto& root : roots) root->MarkDestroyedRecursive();
  for (auto& root : roots) TearDown(*root);
  behaviours.clear();
  updating.clear();
  updatingUnshown.clear();
  registering.clear();
  toStart.clear();
  tasks.CancelAll();
  tweens.KillAll();
  roots.clear();
  destroyQueue.clear();
  framesRun = 0;
  copyOrigins.clear();
  copiesMade.clear();
}

// ---------------------------------------------------------------------------------------------
// The frame. Each phase sits where it does for the reason on its line.
void Scene::RunFrame(float frameSeconds) { RunPhases(frameSeconds, frameSeconds * Time::TimeScale(), true, true); }

int Scene::RunFrameInSteps(float frameSeconds, float maxGameStep) {
  const double scale = Time::TimeScale();
  const double gameSeconds = static_cast<double>(frameSeconds) * scale;
  if (!(maxGameStep > 0.0f) || gameSeconds <= maxGameStep) {
    fastForwardCarry = 0.0;
    RunFrame(frameSeconds);
    return 1;
  }
  // Steps of exactly maxGameStep, the catch-up's own, with what is left carried into the next
  // frame: the game's waits are whole numbers of such steps (a half-second pause is five), so a
  // shorter step anywhere would end them late. At most MAX_STEPS_A_FRAME (the command line's
  // highest scale over FrameClock's longest frame fits), so a bad call cannot stall the loop.
  constexpr double MAX_STEPS_A_FRAME = 2000.0;
  const double step = maxGameStep;
  const double total = gameSeconds + fastForwardCarry;
  const int steps = static_cast<int>(std::clamp(std::floor(total / step + 1e-6), 1.0, MAX_STEPS_A_FRAME));
  fastForwardCarry = std::max(0.0, total - steps * step);
  if (fastForwardCarry > step) fastForwardCarry = 0.0;  // capped: the rest of that frame is dropped
  const float each = static_cast<float>(step / scale);
  for (int i = 0; i < steps; ++i) RunPhases(each, maxGameStep, i == 0, i == steps - 1);
  return steps;
}

void Scene::RunPhases(float frameSeconds, float gameSeconds, bool takeInput, bool draw) {
  Time::BeginFrame(frameSeconds, gameSeconds);  // 1. time: every later phase reads this frame's game time
  if (takeInput && inputPhase) inputPhase();    // 2. input: taps and drags act on last frame's picture
  tasks.Run(Timing::Early);                     // 3. early tasks: waits "checked in the update phase"
  RunStartPhase();                              // 4. start: first update of behaviours, before any Update
  RunUpdatePhase();                             // 5. update: per-frame behaviour work, then tickables
  tasks.Run(Timing::Late);                      // 6. late tasks: waits "after the per-frame updates"
  tweens.Advance(Time::DeltaTime());            // 7. tweens: motion follows this frame's decisions
  RunDestroyPhase();                            // 8. destroy: deferred destruction, nothing runs after it
  if (draw && drawPhase) drawPhase();           // 9. draw: the frame as it now stands
  ++framesRun;
}
// ---------------------------------------------------------------------------------------------

template <class Callback>
void Scene::Call(Behaviour& behaviour, const char* what, Callback&& callback) {
  // A failing behaviour is reported and the game keeps running.
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Error("{} of {} failed: {}", what, behaviour.Describe(), error.what());
  } catch (...) {
    Log::Error("{} of {} failed with an unknown error", what, behaviour.Describe());
  }
}

void Scene::RunStartPhase() {
  if (!registering.empty()) {
    behaviours.insert(behaviours.end(), registering.begin(), registering.end());
    for (Behaviour* behaviour : registering) {
      if (!behaviour->updates) continue;
      updating.push_back(behaviour);
      if (!behaviour->presents) updatingUnshown.push_back(behaviour);
    }
    registering.clear();
  }
  // Behaviours activated by a Start run in this same phase.
  while (!toStart.empty()) {
    starting.swap(toStart);
    for (Behaviour* behaviour : starting) {
      if (behaviour->started || behaviour->destroyed || !behaviour->enabledActive) continue;
      behaviour->started = true;
      Call(*behaviour, "Start", [&] { behaviour->Start(); });
    }
    starting.clear();
  }
}

void Scene::RunUpdatePhase() {
  // Behaviours are scattered over the heap, and each one's flags are read before its Update:
  // asking for the behaviours a few places ahead lets those reads overlap instead of waiting in
  // turn. A prefetch changes no value and never faults.
  constexpr std::size_t AHEAD = 6;
  // While nothing is shown, the behaviours that only present are not even looked at.
  const std::vector<Behaviour*>& walked = presentationPaused ? updatingUnshown : updating;
  const std::size_t count = walked.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + AHEAD < count) {
      const Behaviour* ahead = walked[i + AHEAD];
      __builtin_prefetch(ahead);
      __builtin_prefetch(&ahead->destroyed);
    }
    Behaviour* behaviour = walked[i];
    if (!behaviour->enabledActive || !behaviour->started || behaviour->destroyed) continue;
    Call(*behaviour, "Update", [&] { behaviour->Update(); });
  }
  if (tickPhase) tickPhase();
}

void Scene::RunDestroyPhase() {
  if (destroyQueue.empty()) return;
  // OnDestroy may destroy more objects; they are carried out in the same phase.
  while (!destroyQueue.empty()) {
    destroying.swap(destroyQueue);
    for (GameObject* object : destroying) TearDown(*object);
    std::erase_if(behaviours, [](Behaviour* b) { return b->destroyed && !b->IsAlive(); });
    std::erase_if(updating, [](Behaviour* b) { return b->destroyed && !b->IsAlive(); });
    std::erase_if(updatingUnshown, [](Behaviour* b) { return b->destroyed && !b->IsAlive(); });
    std::erase_if(registering, [](Behaviour* b) { return b->destroyed && !b->IsAlive(); });
    std::erase_if(toStart, [](Behaviour* b) { return b->destroyed && !b->IsAlive(); });
    // Only objects whose parent survives are released; the others go with their parent.
    // Decide for all of them before freeing any.
    std::erase_if(destroying, [](GameObject* object) {
      GameObject* parent = object->Parent();
      return parent && !parent->IsAlive();
    });
    for (GameObject* object : destroying) {
      if (GameObject* parent = object->Parent())
        parent->Release(*object);
      else
        TakeRoot(*object);
    }
    destroying.clear();
  }
}

void Scene::TearDown(GameObject& object) {
  if (!object.IsAlive()) return;
  for (auto& child : object.children) TearDown(*child);
  auto snapshot = object.components;
  for (auto& component : snapshot) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour && behaviour->IsAlive()) {
      if (behaviour->enabledActive) {
        behaviour->enabledActive = false;
        Call(*behaviour, "OnDisable", [&] { behaviour->OnDisable(); });
      }
      if (behaviour->awoken) Call(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
      behaviour->destroySource.Cancel();
    }
  }
  for (auto& component : snapshot) component->MarkGone();
  object.transform.MarkGone();
  object.activeInHierarchy = false;
  object.MarkGone();
}

void Scene::Register(Behaviour& behaviour) {
  if (behaviour.registered) return;
  behaviour.registered = true;
  behaviour.updates = behaviour.WantsUpdate();
  behaviour.presents = behaviour.OnlyPresents();
  registering.push_back(&behaviour);
}

void Scene::RefreshBehaviour(Behaviour& behaviour) {
  if (!behaviour.owner || behaviour.destroyed) return;
  GameObject& object = *behaviour.owner;
  if (object.activeInHierarchy && !behaviour.awoken) {
    behaviour.awoken = true;
    Call(behaviour, "Awake", [&] { behaviour.Awake(); });
    if (behaviour.destroyed) return;
  }
  const bool shouldBeActive = object.activeInHierarchy && behaviour.enabled && behaviour.awoken;
  if (shouldBeActive == behaviour.enabledActive) return;
  behaviour.enabledActive = shouldBeActive;
  if (shouldBeActive) {
    Call(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
    if (!behaviour.started) toStart.push_back(&behaviour);
  } else {
    Call(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
  }
}

void Scene::DrawGizmos(GameObject* selected) {
  if (!Application::IsEditor()) return;
  const std::size_t count = behaviours.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = behaviours[i];
    if (behaviour->enabledActive && !behaviour->destroyed)
      Call(*behaviour, "OnDrawGizmos", [&] { behaviour->OnDrawGizmos(); });
  }
  if (!selected || !selected->IsAlive()) return;
  for (Behaviour* behaviour : selected->GetComponentsInChildren<Behaviour>(false))
    if (behaviour->enabledActive && !behaviour->destroyed)
      Call(*behaviour, "OnDrawGizmosSelected", [&] { behaviour->OnDrawGizmosSelected(); });
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  return Add(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject& Scene::Add(std::unique_ptr<GameObject> object, GameObject* parent) {
  if (!object) throw std::invalid_argument("Scene::Add: no object given");
  GameObject& ref = *object;
  if (parent) {
    parent->transform.AttachChild(ref.transform, parent->children.size());
    parent->children.push_back(std::move(object));
  } else {
    roots.push_back(std::move(object));
  }
  ref.EnterScene(*this);
  ref.RefreshActive();
  return ref;
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
  return NoteCopy(original, Add(TypeRegistry::CloneTree(original), parent));
}

GameObject& Scene::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent) {
  auto copy = TypeRegistry::CloneTree(original);
  // Placed before it joins the scene, so its behaviours wake where they will stand.
  Transform* parentTransform = parent ? &parent->GetTransform() : nullptr;
  glm::vec3 local = parentTransform ? parentTransform->InverseTransformPoint(position) : position;
  glm::quat localRotation =
      parentTransform ? glm::normalize(glm::inverse(parentTransform->Rotation()) * rotation) : rotation;
  copy->GetTransform().SetLocalPosition(local);
  copy->GetTransform().SetLocalRotation(localRotation);
  return NoteCopy(original, Add(std::move(copy), parent));
}

GameObject& Scene::NoteCopy(const GameObject& original, GameObject& copy) {
  if (copyOrigins.size() >= pruneCopiesAt) {
    std::erase_if(copyOrigins, [](const auto& entry) { return !entry.first->object; });
    pruneCopiesAt = std::max<std::size_t>(64, copyOrigins.size() * 2);
  }
  copyOrigins[copy.Record()] = CopyOrigin{Handle<const GameObject>(&original), framesRun == 0};
  ++copiesMade[original.Record()];
  return copy;
}

const Scene::CopyOrigin* Scene::OriginOf(const GameObject& copyRoot) const {
  const auto it = copyOrigins.find(copyRoot.Record());
  return it == copyOrigins.end() ? nullptr : &it->second;
}

std::size_t Scene::CopiesMadeOf(const GameObject& original) const {
  const auto it = copiesMade.find(original.Record());
  return it == copiesMade.end() ? 0 : it->second;
}

void Scene::Destroy(GameObject& object) {
  if (object.pendingDestroy || !object.IsAlive()) return;
  object.MarkDestroyedRecursive();
  destroyQueue.push_back(&object);
}

void Scene::DestroyImmediate(GameObject& object) {
  if (!object.IsAlive()) return;
  object.MarkDestroyedRecursive();
  TearDown(object);
  std::erase_if(behaviours, [](Behaviour* b) { return b->destroyed && !b->IsAlive(); });
  std::erase_if(updating, [](Behaviour* b) { return b->destroyed && !b->IsAlive(); });
  std::erase_if(updatingUnshown, [](Behaviour* b) { return b->destroyed && !b->IsAlive(); });
  std::erase_if(registering, [](Behaviour* b) { return b->destroyed && !b->IsAlive(); });
  std::erase_if(toStart, [](Behaviour* b) { return b->destroyed && !b->IsAlive(); });
  std::erase(destroyQueue, &object);
  if (GameObject* parent = object.Parent())
    parent->Release(object);
  else
    TakeRoot(object);
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& object) {
  auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &object; });
  if (it == roots.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots.erase(it);
  return owned;
}

GameObject* Scene::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& root : roots)
    if (root->Name() == rootName)
      return slash == std::string_view::npos ? root.get() : root->FindChild(path.substr(slash + 1));
  return nullptr;
}

}  // namespace Orvane::Engine
