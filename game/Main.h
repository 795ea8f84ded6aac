#pragma once
#include "engine/container/Container.h"

namespace Orvane {

// Fixes the engine's frame rate when the container initialises.
class Main : public Engine::IInitializable {
 public:
  static constexpr int TARGET_FRAME_RATE = 60;
  void Initialize() override;
};

}  // namespace Orvane
