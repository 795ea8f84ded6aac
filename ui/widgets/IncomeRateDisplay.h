#pragma once
// Shows the player's income per second next to the gold: the gold gained over the last
// IncomeRateWindow::WINDOW_SECONDS of game time, divided by that window. The text is rewritten
// only when the shown figure (to tenths) changes.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/text/AmountFormat.h"
#include "engine/ui/UiText.h"
#include "game/resources_system/ResourcesStorage.h"
#include "ui/widgets/IncomeRateWindow.h"

namespace Orvane::UI::Widgets {

class IncomeRateDisplay : public Engine::Behaviour {
 public:
  IncomeRateDisplay() = default;

  // A copy takes these; the storage and the counted gold stay with the original.
  struct Settings {
    Engine::Handle<Engine::UI::UiText> rateText;
    std::string rateTextFormat = "+{0}/s";
    // From this rate on the figure takes a suffix (123K), so that it fits its pill.
    std::int64_t shortFrom = Engine::Text::AMOUNT_SUFFIX_FROM;
  };
  Settings settings;

  // Called by the game screen's SetData, before the display's first update.
  void Initialize(Game::ResourcesSystem::ResourcesStorage& storage);

  // The gold that comes with a restored game and the gold of the time away were not earned in
  // play: the game calls this once it has played the time away, and the income counts from there.
  void CountFromNow();

  const std::string& RateText() const { return rateValue; }
  const IncomeRateWindow& Window() const { return window; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  ORVANE_REFLECTED;
  void Show(bool always);

  Engine::Handle<Game::ResourcesSystem::ResourcesStorage> resourcesStorage;
  Engine::SubscriptionId goldSubscription = 0;
  IncomeRateWindow window;
  std::int64_t shownTenths = -1;
  std::string rateValue;
};

}  // namespace Orvane::UI::Widgets
