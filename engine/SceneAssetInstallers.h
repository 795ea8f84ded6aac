#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Reflection.h"

namespace Orvane::Engine {

// The asset installers a scene runs after its scene installers, by their file names.
class SceneAssetInstallers : public Behaviour {
 public:
  const std::vector<std::string>& Installers() const { return installers; }
  void SetInstallers(std::vector<std::string> value) { installers = std::move(value); }

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  std::vector<std::string> installers;
};

}  // namespace Orvane::Engine
