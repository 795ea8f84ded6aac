/*
 * Starts and ends the one running world, emptying the scene while the claim on it still stands.
 */
#include "engine/core/World.h"

#include <stdexcept>

#include "engine/core/Time.h"

namespace Orvane::Engine {

World::Claim::Claim(World& world) {
  // A throw here skips ~Claim, so the running world keeps its place and its clock.
  if (current)
    throw std::logic_error("a world is already running: one World at a time, drop the first before making another");
  current = &world;
  Time::Reset();
}

World::Claim::~Claim() {
  Time::Reset();
  current = nullptr;
}

World::World() : claim(*this) {}

World::~World() { scene.Clear(); }

}  // namespace Orvane::Engine
