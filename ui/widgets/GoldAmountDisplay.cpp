/*
 * Keeps a gold label in step with the storage through its change event instead of polling.
 * Initialize has to come before Start, which subscribes and writes the first balance. A change
 * then picks a punch, whose callback rewrites the label. CountAsync takes the label over while
 * `counting` is set and hands it back when it ends.
 */
#include "ui/widgets/GoldAmountDisplay.h"

#include <algorithm>

#include "engine/async/Awaitables.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registration.h"
#include "engine/base/SaturatingMath.h"
#include "engine/text/AmountFormat.h"
#include "engine/text/Format.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Widgets::GoldAmountDisplay, "GoldAmountDisplay") {
  using Orvane::UI::Widgets::GoldAmountDisplay;
  auto s = r.Settings(&GoldAmountDisplay::settings);
  s.Field("goldValueText", &GoldAmountDisplay::Settings::goldValueText);
  s.Field("animationRoot", &GoldAmountDisplay::Settings::animationRoot);
  s.Field("textUpdateAnimationPosition", &GoldAmountDisplay::Settings::textUpdateAnimationPosition).Range(0.0, 1.0);
  s.Field("goldAddAnimation", &GoldAmountDisplay::Settings::goldAddAnimation);
  s.Field("goldRemoveAnimation", &GoldAmountDisplay::Settings::goldRemoveAnimation);
}

namespace Orvane::UI::Widgets {

using Game::ResourcesSystem::ResourceChangeInfo;

void GoldAmountDisplay::Initialize(Game::ResourcesSystem::ResourcesStorage& storage) {
  resourcesStorage = Engine::Handle<Game::ResourcesSystem::ResourcesStorage>(&storage);
}

void GoldAmountDisplay::Start() {
  auto* storage = resourcesStorage.TryGet();
  // Without a storage there is no subscription, and the label keeps the text it had.
  if (!storage) return;
  // The handler looks the display up through a handle, so a change that arrives after it is gone
  // does nothing.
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
    // Both punches scale the same root, so the opposite one is finished first; otherwise two
    // animations would drive one transform.
    settings.goldRemoveAnimation.ForceComplete();
    Punch(settings.goldAddAnimation);
  } else if (changeInfo.NewValue < changeInfo.OldValue) {
    settings.goldAddAnimation.ForceComplete();
    Punch(settings.goldRemoveAnimation);
  } else {
    UpdateGoldValue();
  }
}

void GoldAmountDisplay::Punch(Engine::UI::PunchScaleAnimation& animation) {
  auto* root = settings.animationRoot.TryGet();
  // With no root there is no animation to carry the callback, so the number is written at once.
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
      settings.textUpdateAnimationPosition);
}

void GoldAmountDisplay::CountUpFrom(std::int64_t from, float seconds) {
  // A call during a count is ignored and the running count keeps its own start and length. The
  // negated comparison also turns away a NaN duration.
  if (counting || !(seconds > 0.0f)) return;
  CountAsync(from, seconds).Forget();
}

Engine::Task<> GoldAmountDisplay::CountAsync(std::int64_t from, float seconds) {
  // While this is set, UpdateGoldValue() returns early, so a punch callback cannot overwrite the
  // counted number.
  counting = true;
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    // Looked up again every frame, since the label or the storage may go away between two waits.
    auto* label = settings.goldValueText.TryGet();
    auto* storage = resourcesStorage.TryGet();
    if (!label || !storage) break;
    const double part = static_cast<double>(elapsed) / static_cast<double>(seconds);
    // The balance is read anew each frame, so the target can move. From 100 to a balance of 300,
    // 0.5 seconds into 2 gives a part of 0.25 and shows 150.
    const std::int64_t shown = Engine::SaturatingRound(
        static_cast<double>(from) + (static_cast<double>(storage->GetGoldValue()) - static_cast<double>(from)) * part);
    label->SetText(Engine::Text::FormatAmount(shown));
    co_await Engine::NextFrame(Engine::Timing::Late, GetCancellationTokenOnDestroy());
    elapsed += Engine::Time::DeltaTime();
  }
  // Cleared before the last write, which would otherwise return early. The loop stops short of the
  // full part, so this write is what puts the exact balance on the label.
  counting = false;
  UpdateGoldValue();
}

void GoldAmountDisplay::UpdateGoldValue() {
  auto* label = settings.goldValueText.TryGet();
  auto* storage = resourcesStorage.TryGet();
  if (!label || !storage || counting) return;
  label->SetText(Engine::Text::FormatAmount(storage->GetGoldValue()));
}

}  // namespace Orvane::UI::Widgets
