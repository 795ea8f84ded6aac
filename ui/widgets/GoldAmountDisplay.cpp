#include "ui/widgets/GoldAmountDisplay.h"

#include <algorithm>

#include "engine/Awaitables.h"
#include "engine/Time.h"
#include "engine/Registration.h"
#include "engine/text/Format.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Widgets::GoldAmountDisplay, "GoldAmountDisplay") {
  using Orvane::UI::Widgets::GoldAmountDisplay;
  r.Field("goldValueText", &GoldAmountDisplay::goldValueText);
  r.Field("animationRoot", &GoldAmountDisplay::animationRoot);
  r.Field("textUpdateAnimationPosition", &GoldAmountDisplay::textUpdateAnimationPosition).Range(0.0, 1.0);
  r.Field("goldAddAnimation", &GoldAmountDisplay::goldAddAnimation);
  r.Field("goldRemoveAnimation", &GoldAmountDisplay::goldRemoveAnimation);
}

namespace Orvane::UI::Widgets {

using Game::ResourcesSystem::ResourceChangeInfo;

void GoldAmountDisplay::Initialize(Game::ResourcesSystem::ResourcesStorage& storage) {
  resourcesStorage = Engine::Handle<Game::ResourcesSystem::ResourcesStorage>(&storage);
}

void GoldAmountDisplay::Start() {
  auto* storage = resourcesStorage.TryGet();
  if (!storage) return;
  Engine::Handle<GoldAmountDisplay> self(this);
  goldSubscription = storage->GoldValueChanged.Subscribe([self](const ResourceChangeInfo& change) {
    if (GoldAmountDisplay* display = self.TryGet()) display->UpdateGoldValue(change);
  });
  UpdateGoldValue();
}

void GoldAmountDisplay::OnDestroy() {
  if (auto* storage = resourcesStorage.TryGet(); storage && goldSubscription)
    storage->GoldValueChanged.Unsubscribe(goldSubscription);
  goldSubscription = 0;
}

void GoldAmountDisplay::UpdateGoldValue(const ResourceChangeInfo& changeInfo) {
  if (changeInfo.NewValue > changeInfo.OldValue) {
    goldRemoveAnimation.ForceComplete();
    Punch(goldAddAnimation);
  } else if (changeInfo.NewValue < changeInfo.OldValue) {
    goldAddAnimation.ForceComplete();
    Punch(goldRemoveAnimation);
  } else {
    UpdateGoldValue();
  }
}

void GoldAmountDisplay::Punch(Engine::UI::PunchScaleAnimation& animation) {
  auto* root = animationRoot.TryGet();
  if (!root) {
    UpdateGoldValue();
    return;
  }
  Engine::Handle<GoldAmountDisplay> self(this);
  animation.Play(
      root->GetTransform(),
      [self] {
        if (GoldAmountDisplay* display = self.TryGet()) display->UpdateGoldValue();
      },
      textUpdateAnimationPosition);
}

void GoldAmountDisplay::CountUpFrom(std::int64_t from, float seconds) {
  if (counting || !(seconds > 0.0f)) return;
  CountAsync(from, seconds).Forget();
}

Engine::Task<> GoldAmountDisplay::CountAsync(std::int64_t from, float seconds) {
  counting = true;
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    auto* label = goldValueText.TryGet();
    auto* storage = resourcesStorage.TryGet();
    if (!label || !storage) break;
    const double part = static_cast<double>(elapsed) / static_cast<double>(seconds);
    const auto shown = static_cast<std::int64_t>(
        std::llround(static_cast<double>(from) + (static_cast<double>(storage->GetGoldValue()) - static_cast<double>(from)) * part));
    label->SetText(Engine::Text::FormatNumber(shown, "n0"));
    co_await Engine::NextFrame(Engine::Timing::Late, GetCancellationTokenOnDestroy());
    elapsed += Engine::Time::DeltaTime();
  }
  counting = false;
  UpdateGoldValue();
}

void GoldAmountDisplay::UpdateGoldValue() {
  auto* label = goldValueText.TryGet();
  auto* storage = resourcesStorage.TryGet();
  if (!label || !storage || counting) return;
  label->SetText(Engine::Text::FormatNumber(storage->GetGoldValue(), "n0"));
}

}  // namespace Orvane::UI::Widgets
