#pragma once
// The transport's paid levels on the storehouse's world-space widget: a badge opens and closes a
// view with the cart (what the manager carries) and the boots (how fast he walks), each with its
// level, what it gives now and the price of its next level on a button that is greyed while the
// gold does not pay. It stands beside the storehouse's free upgrade button and leaves it alone.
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
#include "game/work_cells/storehouse_cell/TransportLevels.h"

namespace Orvane::UI::Widgets {

class TransportUpgradeUi : public Engine::Behaviour {
 public:
  using Track = Game::WorkCells::StorehouseCell::TransportLevels::Track;

  void Init(Game::ResourcesSystem::ResourcesStorage& resourcesStorage);

  bool IsViewOpen() const;
  void ToggleView();
  // Buys the next level of `track`; false when the gold did not pay.
  bool Buy(Track track);
  bool CanBuy(Track track) const { return track == Track::Carry ? canBuyCarry : canBuyWalk; }
  const std::string& LevelText(Track track) const { return track == Track::Carry ? carryLevelValue : walkLevelValue; }
  const std::string& PriceText(Track track) const { return track == Track::Carry ? carryPriceValue : walkPriceValue; }

  struct Settings {
    Engine::Handle<Game::WorkCells::StorehouseCell::TransportLevels> transportLevels;
    Engine::Handle<Engine::UI::UiButton> badgeButton;
    Engine::Handle<Engine::GameObject> viewRoot;
    Engine::Handle<Engine::UI::UiText> carryLevelText;
    std::string carryLevelTextFormat = "Cart {0} ×{1}";
    Engine::Handle<Engine::UI::UiButton> carryBuyButton;
    Engine::Handle<Engine::UI::UiText> carryPriceText;
    Engine::Handle<Engine::UI::UiText> walkLevelText;
    std::string walkLevelTextFormat = "Boots {0} ×{1}";
    Engine::Handle<Engine::UI::UiButton> walkBuyButton;
    Engine::Handle<Engine::UI::UiText> walkPriceText;
    std::string maxLevelPriceText = "MAX";
  };
  Settings settings;

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  void Refresh();

  Engine::Handle<Game::ResourcesSystem::ResourcesStorage> resourcesStorage;
  // Of the balance, the levels and the buttons.
  Engine::Subscriptions subscriptions;
  bool canBuyCarry = false;
  bool canBuyWalk = false;
  std::string carryLevelValue;
  std::string carryPriceValue;
  std::string walkLevelValue;
  std::string walkPriceValue;
};

}  // namespace Orvane::UI::Widgets
