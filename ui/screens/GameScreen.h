#pragma once
// The screen that stays up for the whole game: it hands the gold storage to its gold display.
#include "engine/Object.h"
#include "engine/Reflection.h"
#include "ui/screens/GameScreenData.h"
#include "ui/screens_system/BaseScreen.h"
#include "ui/widgets/GoldAmountDisplay.h"

namespace Orvane::UI::Screens {

class GameScreen : public ScreensSystem::BaseScreen<GameScreenData> {
 public:
  GameScreen() = default;

 protected:
  void SetData(const GameScreenData& data) override;

 private:
  ORVANE_REFLECTED;
  struct Settings {
    Engine::Handle<Widgets::GoldAmountDisplay> goldAmountDisplay;
  };
  Settings settings;
};

}  // namespace Orvane::UI::Screens
