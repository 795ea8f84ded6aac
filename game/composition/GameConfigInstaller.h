#pragma once
#include "engine/container/Installer.h"

namespace Orvane::Composition {

// The game's configuration asset. It binds nothing.
class GameConfigInstaller : public Engine::ScriptableInstaller {
 public:
  static constexpr const char* MENU_NAME = "Configs/GameConfigInstaller";
  static constexpr const char* FILE_NAME = "GameConfigInstaller";
  void InstallBindings(Engine::Container&) override {}
};

}  // namespace Orvane::Composition
