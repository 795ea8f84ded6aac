/*
 * Moves a value one step towards a goal with damped spring motion; the vector overload does the
 * work and the scalar one runs it along x.
 */
#include "engine/geometry/SmoothDamp.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Orvane::Engine {

namespace {
constexpr float MIN_SMOOTH_TIME = 0.0001f;

// exp(-x) by the series the method uses, accurate well past the step sizes of a frame.
float Decay(float x) { return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x); }
}  // namespace

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float maxSpeed,
                     float deltaTime) {
  smoothTime = std::max(MIN_SMOOTH_TIME, smoothTime);
  deltaTime = std::max(0.0f, deltaTime);
  const float omega = 2.0f / smoothTime;
  const float decay = Decay(omega * deltaTime);

  // Kept because target is moved nearer below when the speed cap applies, while the crossing test
  // needs the real goal.
  const glm::vec3 goal = target;
  glm::vec3 change = current - target;
  // From 0 to 10 with smoothTime 1 and maxSpeed 5, change shrinks from -10 to -5, so target
  // becomes 5. A deltaTime of 0.1 then gives an output near 0.086 and a velocity near 1.64.
  const float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
  const float length = glm::length(change);
  if (length > maxChange && length > 0.0f) change *= maxChange / length;
  target = current - change;

  const glm::vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  glm::vec3 output = target + (change + temp) * decay;

  // Past the goal (the step crossed it): stop on it.
  if (glm::dot(goal - current, output - goal) > 0.0f) {
    output = goal;
    velocity = glm::vec3(0.0f);
  }
  return output;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  glm::vec3 v(velocity, 0.0f, 0.0f);
  const glm::vec3 result =
      SmoothDamp(glm::vec3(current, 0.0f, 0.0f), glm::vec3(target, 0.0f, 0.0f), v, smoothTime, maxSpeed, deltaTime);
  velocity = v.x;
  return result.x;
}

}  // namespace Orvane::Engine
