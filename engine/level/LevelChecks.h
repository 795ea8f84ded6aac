#pragma once
// Checks on a whole loaded level that game modules add, run by validation after a clean load
// ("a storehouse exists", "every cell lies on the grid"). A module registers its check once,
// from a function of its own source file that its layer's list calls at start
// (game/GameLevelChecks.h):
//
//   void RegisterStorehouseChecks() {
//     Orvane::Engine::LevelChecks::Register(
//         "storehouse exists", [](const LoadedLevel& level, LevelCheckReport& report) {
//           if (!HasStorehouse(level)) report.Error("the level has no StoreHouseCell");
//         });
//   }
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/level/LevelError.h"
#include "engine/level/LoadedLevel.h"

namespace Orvane::Engine {

class LevelCheckReport {
 public:
  LevelCheckReport(const LoadedLevel& level, LevelErrors& errors) : level(level), errors(errors) {}

  // A fault at `object`, reported at the place it was written, about `setting`
  // ("WorkingCell.priceBuildMine"; empty for the object itself).
  void Error(const GameObject& object, std::string setting, std::string message);
  // A fault of the level as a whole, reported against its scene file.
  void Error(std::string message);
  // What the level allows but its designer most likely did not mean, at `object`: validation
  // prints it and still passes the level.
  void Warning(const GameObject& object, std::string setting, std::string message);

  // What several checks of one run derive from the level alike (a module's gathering of its
  // objects over the whole tree): `make(level)` runs for the first check of the run that asks
  // for a T, the others get the same value. Each run starts without any.
  template <class T, class Make>
  const T& Shared(Make&& make) {
    std::shared_ptr<void>& kept = shared[std::type_index(typeid(T))];
    if (!kept) kept = std::make_shared<T>(make(level));
    return *static_cast<const T*>(kept.get());
  }

 private:
  LevelError At(const GameObject& object, std::string setting, std::string message) const;

  const LoadedLevel& level;
  LevelErrors& errors;
  std::unordered_map<std::type_index, std::shared_ptr<void>> shared;
};

using LevelCheck = std::function<void(const LoadedLevel&, LevelCheckReport&)>;

// Whether `object` of loaded level data is active itself and under active parents: what it will
// be once the level stands in a scene.
bool StandsActive(const GameObject& object);

class LevelChecks {
 public:
  // Adds a check, or replaces the check of that name. Returns true.
  static bool Register(std::string name, LevelCheck check);
  static bool Unregister(std::string_view name);
  static std::vector<std::string> Names();
  // Runs every check in registration order; a check that throws is reported as a fault.
  static void Run(const LoadedLevel& level, LevelErrors& errors);
};

}  // namespace Orvane::Engine
