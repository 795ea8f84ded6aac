#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Orvane::Engine {

// The asset installers a scene runs after its scene installers, by their file names.
class SceneAssetInstallers : public Behaviour {
 public:
  struct Settings {
    std::vector<std::string> installers;
  };
  Settings settings;

  const std::vector<std::string>& Installers() const { return settings.installers; }
  void SetInstallers(std::vector<std::string> value) { settings.installers = std::move(value); }

 protected:
  bool WantsUpdate() const override { return false; }
};

}  // namespace Orvane::Engine
