/*
 * Switches a behaviour on and off and hands out its destruction token.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Orvane::Engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  // Without a live owner in a scene, only the flag changes.
  if (GameObject* object = OwnerOrNull(); object && object->GetScene()) object->GetScene()->RefreshBehaviour(*this);
}

CancellationToken Behaviour::GetCancellationTokenOnDestroy() { return destroySource.Token(); }

}  // namespace Orvane::Engine
