/*
 * Stores the enabled flag and passes changes on to the scene.
 */
#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Orvane::Engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value) {
  if (enabled == value) return;
  // Stored before the refresh; without an owner or scene, only the flag changes.
  enabled = value;
  if (GameObject* object = OwnerOrNull(); object && object->GetScene()) object->GetScene()->RefreshBehaviour(*this);
}

CancellationToken Behaviour::GetCancellationTokenOnDestroy() { return destroySource.Token(); }

}  // namespace Orvane::Engine
