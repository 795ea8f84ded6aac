#pragma once
// The mine's level on its world-space widget: a badge with the level, shown once the mine
// produces, that opens and closes the upgrade view. The view names the step ("Level 3 → 4"),
// lets the player choose how many levels one purchase buys (×1, ×10, or as many as the gold
// buys), and offers them at their price with the gold a second they add for the miners in the
// cell. The purchase button is greyed while the gold does not pay; a press buys through the
// mine's MineLevels, which refuses what the gold does not pay.
//
// It listens to the balance and to the mine's level, and looks once a frame whether the mine
// has started producing (a cheap check); its texts change only when one of these does.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscriptions.h"
#include "engine/reflect/Reflection.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/resources_system/ResourcesStorage.h"
#include "game/work_cells/MineLevels.h"

namespace Orvane::UI::Widgets {

class MineUpgradeUi : public Engine::Behaviour {
 public:
  enum class Mode { One, Ten, Most };

  void Init(Game::ResourcesSystem::ResourcesStorage& resourcesStorage);

  // What the views show and what a press buys, for tests and scripts.
  bool IsBadgeShown() const;
  bool IsViewOpen() const;
  Mode CurrentMode() const { return mode; }
  std::int32_t StepsOffered() const { return stepsOffered; }
  std::int64_t PriceOffered() const { return priceOffered; }
  bool CanBuy() const { return canBuy; }
  const std::string& LevelText() const { return levelValue; }
  const std::string& TitleText() const { return titleValue; }
  const std::string& PriceText() const { return priceValue; }
  const std::string& GainText() const { return gainValue; }

  void ToggleView();
  void SelectMode(Mode value);
  // Buys the levels offered; false when the mine refused.
  bool Buy();

  struct Settings {
    Engine::Handle<Game::WorkCells::MineLevels> mineLevels;
    Engine::Handle<Engine::GameObject> badgeRoot;
    Engine::Handle<Engine::UI::UiButton> badgeButton;
    Engine::Handle<Engine::UI::UiText> levelText;
    std::string levelTextFormat = "Lv {0}";
    Engine::Handle<Engine::GameObject> viewRoot;
    Engine::Handle<Engine::UI::UiText> titleText;
    std::string titleTextFormat = "Level {0} → {1}";
    std::string maxLevelText = "Highest level";
    Engine::Handle<Engine::UI::UiButton> oneButton;
    Engine::Handle<Engine::UI::UiButton> tenButton;
    Engine::Handle<Engine::UI::UiButton> mostButton;
    Engine::Color selectedModeColor = Engine::Color::FromBytes(0xFF, 0xD8, 0x4A);
    Engine::Color modeColor = Engine::Color::WHITE;
    Engine::Handle<Engine::UI::UiButton> buyButton;
    Engine::Handle<Engine::UI::UiText> priceText;
    Engine::Handle<Engine::UI::UiText> gainText;
    std::string gainTextFormat = "+{0}/s";
    std::string gainPerMinerTextFormat = "+{0}/s a miner";
  };
  Settings settings;

 protected:
  void Awake() override;
  void Update() override;
  bool OnlyPresents() const override { return true; }
  void OnDestroy() override;

 private:
  ORVANE_REFLECTED;
  void Refresh();

  Engine::Handle<Game::ResourcesSystem::ResourcesStorage> resourcesStorage;
  // Of the balance, the levels and the buttons.
  Engine::Subscriptions subscriptions;
  Mode mode = Mode::One;
  bool producing = false;
  std::int32_t stepsOffered = 0;
  std::int64_t priceOffered = 0;
  std::size_t minersSeen = 0;
  bool canBuy = false;
  std::string levelValue;
  std::string titleValue;
  std::string priceValue;
  std::string gainValue;
};

}  // namespace Orvane::UI::Widgets
