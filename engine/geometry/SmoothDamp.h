#pragma once
// Critically damped spring smoothing towards a moving goal (the closed-form approximation of
// Game Programming Gems 4, "Critically Damped Ease-In/Ease-Out Smoothing"). One call moves
// `current` one frame of `deltaTime` towards `target`, reading and writing `velocity`.
// The speed is capped at `maxSpeed`, and a step never carries past the target: when it would,
// the result is the target and the velocity becomes zero.
#include <glm/vec3.hpp>

namespace Orvane::Engine {

// `smoothTime` is roughly the time to reach the target; values under 0.0001 count as 0.0001.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float maxSpeed,
                     float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace Orvane::Engine
