#pragma once
// Shows the player's gold and gives every change a punch: a gain plays the add punch, a loss the
// remove punch (each first completing the other), and the number is rewritten part-way through,
// at `textUpdateAnimationPosition` of the punch, with the balance as it is at that moment (not
// the value of the change that started the punch). An unchanged balance is rewritten at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/async/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/resources_system/ResourcesStorage.h"
#include "engine/ui/PunchScaleAnimation.h"

namespace Orvane::UI::Widgets {

class GoldAmountDisplay : public Engine::Behaviour {
 public:
  GoldAmountDisplay() = default;

  struct Settings {
    Engine::Handle<Engine::UI::UiText> goldValueText;
    Engine::Handle<Engine::UI::RectTransform> animationRoot;
    float textUpdateAnimationPosition = 0.5f;
    Engine::UI::PunchScaleAnimation goldAddAnimation;
    Engine::UI::PunchScaleAnimation goldRemoveAnimation;
  };
  Settings settings;

  // Called by the game screen's SetData, before the display's first update.
  void Initialize(Game::ResourcesSystem::ResourcesStorage& storage);

  // Shows `from` and counts up (or down) to the balance over `seconds` of game time, following
  // the balance if it changes meanwhile; the punches still play, the number is the count's.
  void CountUpFrom(std::int64_t from, float seconds);
  bool IsCounting() const { return counting; }

 protected:
  void Start() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  void UpdateGoldValue(const Game::ResourcesSystem::ResourceChangeInfo& changeInfo);
  void UpdateGoldValue();
  void Punch(Engine::UI::PunchScaleAnimation& animation);
  Engine::Task<> CountAsync(std::int64_t from, float seconds);

  Engine::Handle<Game::ResourcesSystem::ResourcesStorage> resourcesStorage;
  Engine::SubscriptionId goldSubscription = 0;
  bool counting = false;
};

}  // namespace Orvane::UI::Widgets
