#pragma once
// Keeps a flat drawing (shapes in its local X-Y plane) facing the screen while its unit turns
// about Y to look where it goes. A unit looks along its parent's +Z; looking toward +X (a quarter
// turn) or straight at the screen, the drawing shows as authored, facing right; looking toward
// -X it shows mirrored in X, facing left. Each update it sets its object's world rotation to
// none and the sign of its local X scale; near-zero X keeps the last facing.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflection.h"
#include "engine/core/TransformStamp.h"

namespace Orvane::Engine {

class ScreenFacing : public Behaviour {
 public:
  bool FacesLeft() const { return facesLeft; }
  // Applies the facing at once; Update calls it.
  void Refresh();

 protected:
  // While the scene's presentation is paused it only follows which way the unit looks, which it
  // must remember (a unit looking at the screen keeps the last facing), and leaves the drawing.
  void Update() override;

 private:
  ORVANE_REFLECTED;
  void FollowLook();
  TransformStamp parentStamp;
  bool facesLeft = false;
};

}  // namespace Orvane::Engine
