#pragma once
// The purchase the player is saving for, on the game screen: the cheapest mine or level on offer
// that the gold does not pay yet (Game::FindNextPurchase), with the time the income of the last
// half minute needs to pay it: "Next: Mine 4 · level 12 · 1m 20s". Hidden while nothing is
// dearer than the gold. It looks a few times a second and rewrites the text only when it changes.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/ui/UiText.h"
#include "game/resources_system/ResourcesStorage.h"
#include "ui/widgets/IncomeRateDisplay.h"

namespace Orvane::Game {
class Level;
}

namespace Orvane::UI::Widgets {

class NextGoalDisplay : public Engine::Behaviour {
 public:
  // Called by the game screen's SetData. The level is looked up in the scene at the first look.
  void Initialize(Game::ResourcesSystem::ResourcesStorage& storage);

  const std::string& GoalText() const { return goalValue; }
  // "45s", "1m 20s", "2h 05m", "3d 4h"; "—" for a wait that no income ends.
  static std::string WaitText(double seconds);

  struct Settings {
    Engine::Handle<Engine::GameObject> root;
    Engine::Handle<Engine::UI::UiText> goalText;
    Engine::Handle<IncomeRateDisplay> incomeRate;
    std::string mineText = "Mine {0} · build";
    std::string mineLevelText = "Mine {0} · level {1}";
    std::string cartText = "Cart · level {1}";
    std::string bootsText = "Boots · level {1}";
    std::string goalTextFormat = "Next: {0} · {1}";
  };
  Settings settings;

 protected:
  void Update() override;
  bool OnlyPresents() const override { return true; }

 private:
  ORVANE_REFLECTED;

  Engine::Handle<Game::ResourcesSystem::ResourcesStorage> resourcesStorage;
  Engine::Handle<Game::Level> level;
  float sinceLook = 1.0f;
  std::uint64_t lastUpdateFrame = 0;
  std::string goalValue;
  std::string goalText;      // scratch of each look
  std::string purchaseText;  // scratch of each look
};

}  // namespace Orvane::UI::Widgets
