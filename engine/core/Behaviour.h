#pragma once
// A component with the frame callbacks. Order of calls for one behaviour:
//   Awake (once, when its object is first active in hierarchy)
//   OnEnable (each time it becomes active and enabled)
//   Start (once, in the start phase of the first frame it is active and enabled)
//   Update (each frame while active and enabled)
//   OnDisable (each time it stops being active and enabled, and before destruction)
//   OnDestroy (once, if Awake ran)
#include "engine/async/Cancellation.h"
#include "engine/core/Component.h"

namespace Orvane::Engine {

class Behaviour : public Component {
 public:
  Behaviour() = default;
  ~Behaviour() override;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  // Active in hierarchy and enabled.
  bool IsActiveAndEnabled() const { return enabledActive; }
  bool HasStarted() const { return started; }
  bool IsDestroyed() const { return destroyed; }

  // Cancelled when this behaviour is destroyed.
  CancellationToken GetCancellationTokenOnDestroy();

  // The editor calls this after it changed one of this behaviour's settings; the plain game
  // never does.
  void SettingsEdited() { OnValidate(); }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 public:
  // Editor-only aids; the plain game never calls them. Debug drawing of every active behaviour,
  // and of the selected object's behaviours only.
  virtual void OnDrawGizmos() {}
  virtual void OnDrawGizmosSelected() {}
  // Editor validation: runs whenever a setting was edited in the editor.
  virtual void OnValidate() {}

 protected:
  // Whether Update is worth dispatching at all; behaviours without one skip the update list.
  virtual bool WantsUpdate() const { return true; }
  // True for a behaviour whose Update only shows the game: it places, turns or tints what is
  // drawn from the state as it stands and keeps nothing a game rule reads, so a single Update
  // puts the picture right. The update phase passes over it while the scene's presentation is
  // paused (Scene::SetPresentationPaused). Asked once, like WantsUpdate.
  virtual bool OnlyPresents() const { return false; }

 private:
  friend class Scene;
  friend class GameObject;
  bool enabled = true;
  bool awoken = false;
  bool started = false;
  bool enabledActive = false;
  bool destroyed = false;
  bool registered = false;
  bool updates = true;    // WantsUpdate(), asked once when the scene takes the behaviour in
  bool presents = false;  // OnlyPresents(), asked then too
  CancellationTokenSource destroySource;
};

}  // namespace Orvane::Engine
