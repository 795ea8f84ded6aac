#pragma once
// What an Animator tells the drawing of a unit each frame: plain numbers, no drawing of its own.
#include <cstdint>

namespace Orvane::Engine {

enum class AnimatorState : std::uint8_t { Idle, Walk, Mining };

struct AnimatorPose {
  AnimatorState state = AnimatorState::Idle;
  float bodyBob = 0.0f;   // world units the body rises above its rest (negative: dips)
  float armAngle = 0.0f;  // degrees; the arm and its pickaxe, 0 hanging, positive raised forward
  float legSwing = 0.0f;  // degrees; the front leg forward by this much, the back leg by minus it
  float flash = 0.0f;     // 0..1 strength of the upgrade flash overlay
};

}  // namespace Orvane::Engine
