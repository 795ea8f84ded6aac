#pragma once
// Shows the income multiplier of the level's fresh start beside the income ("×1.24"), while it
// is above 1; the panel stays hidden before the first fresh start and in a level without one.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/ui/UiText.h"
#include "game/fresh_start/FreshStart.h"

namespace Orvane::UI::Widgets {

class IncomeMultiplierDisplay : public Engine::Behaviour {
 public:
  IncomeMultiplierDisplay() = default;

  void Init(Game::FreshStart::FreshStart* freshStart);

  struct Settings {
    Engine::Handle<Engine::GameObject> panel;
    Engine::Handle<Engine::UI::UiText> text;
    std::string textFormat = "×{0:0.00}";
  };
  Settings settings;

  const std::string& Value() const { return value; }

 protected:
  void Start() override;
  void Update() override;

 private:
  ORVANE_REFLECTED;
  void Refresh();

  Engine::Handle<Game::FreshStart::FreshStart> freshStart;
  std::int64_t shownPercent = -1;
  std::string value;
};

}  // namespace Orvane::UI::Widgets
