/*
 * Turns the gold, the level's offers and the income rate into one line of text. Each look goes
 * from storage to level, next purchase, wait and text, and leaves the root and the label untouched
 * while the storage or the level is missing. The purchase is formatted first and then set into the
 * goal's pattern; the label is written only when the result differs from the last one kept.
 */
#include "ui/widgets/NextGoalDisplay.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/reflect/Registration.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "game/Level.h"
#include "game/NextPurchase.h"

using Orvane::UI::Widgets::NextGoalDisplay;

ORVANE_REGISTER_COMPONENT(NextGoalDisplay, "NextGoalDisplay") {
  auto s = r.Settings(&NextGoalDisplay::settings);
  s.Field("root", &NextGoalDisplay::Settings::root).Tooltip("shown while there is a goal");
  s.Field("goalText", &NextGoalDisplay::Settings::goalText);
  s.Field("incomeRate", &NextGoalDisplay::Settings::incomeRate).Tooltip("the income the wait is counted from");
  s.Field("mineText", &NextGoalDisplay::Settings::mineText).TextFormat(2).Tooltip("{0} the mine's number");
  s.Field("mineLevelText", &NextGoalDisplay::Settings::mineLevelText)
      .TextFormat(2)
      .Tooltip("{0} the mine's number, {1} the level");
  s.Field("cartText", &NextGoalDisplay::Settings::cartText).TextFormat(2).Tooltip("{1} the cart's level");
  s.Field("bootsText", &NextGoalDisplay::Settings::bootsText).TextFormat(2).Tooltip("{1} the boots' level");
  s.Field("goalTextFormat", &NextGoalDisplay::Settings::goalTextFormat)
      .TextFormat(2)
      .Tooltip("{0} the goal, {1} the wait");
}

namespace Orvane::UI::Widgets {

namespace {
constexpr float LOOK_SECONDS = 0.25f;
}

void NextGoalDisplay::Initialize(Game::ResourcesSystem::ResourcesStorage& storage) { resourcesStorage = storage; }

std::string NextGoalDisplay::WaitText(double seconds) {
  // Infinity, NaN, the caller's -1 for no income and waits over 99 days leave before the cast
  // below, as a double outside the integer's range has no defined conversion.
  if (!std::isfinite(seconds) || seconds < 0.0 || seconds > 99.0 * 86400.0) return "—";
  // Rounded up before a unit is chosen, so 59.2 seconds becomes 60 and reads "1m 00s", not "60s".
  const auto whole = static_cast<long long>(std::ceil(seconds));
  if (whole < 60) return fmt::format("{}s", whole);
  if (whole < 3600) return fmt::format("{}m {:02}s", whole / 60, whole % 60);
  // Evaluated left to right: 7500 % 3600 is 300, and 300 / 60 gives the 5 of "2h 05m"; leftover
  // seconds are dropped.
  if (whole < 86400) return fmt::format("{}h {:02}m", whole / 3600, whole % 3600 / 60);
  return fmt::format("{}d {}h", whole / 86400, whole % 86400 / 3600);
}

void NextGoalDisplay::Update() {
  // Frames that ran without this update (the presentation paused through a catch-up) leave the
  // goal shown old: it is looked at again before the next picture.
  const std::uint64_t frame = Engine::Time::FrameCount();
  if (frame != lastUpdateFrame + 1) sinceLook = LOOK_SECONDS;
  lastUpdateFrame = frame;
  sinceLook += Engine::Time::DeltaTime();
  if (sinceLook < LOOK_SECONDS) return;
  sinceLook = 0.0f;
  Game::ResourcesSystem::ResourcesStorage* storage = resourcesStorage.TryGet();
  if (!storage) return;
  if (!level.TryGet())
    if (Engine::Scene* scene = GetGameObject().GetScene())
      for (const auto& root : scene->Roots())
        if (auto* found = root->GetComponent<Game::Level>()) level = *found;
  const Game::Level* shaft = level.TryGet();
  if (!shaft) return;
  const std::int64_t gold = storage->GetGoldValue();
  const std::optional<Game::NextPurchase> next = Game::FindNextPurchase(*shaft, gold);
  // Written over the kept texts, so that a look allocates nothing.
  goalText.clear();
  if (next) {
    using Kind = Game::NextPurchase::Kind;
    const std::string& pattern = next->kind == Kind::Mine        ? settings.mineText
                                 : next->kind == Kind::MineLevel ? settings.mineLevelText
                                 : next->kind == Kind::Cart      ? settings.cartText
                                                                 : settings.bootsText;
    const IncomeRateDisplay* rate = settings.incomeRate.TryGet();
    const double perSecond = rate ? rate->Window().PerSecond() : 0.0;
    // A price of 1000 with 400 gold at 7.5 a second gives 80 seconds, "1m 20s". Without a rate
    // display or an income, -1 makes WaitText write the dash and nothing is divided by zero.
    const double wait = perSecond > 0.0 ? static_cast<double>(next->price - gold) / perSecond : -1.0;
    Engine::Text::FormatCompositeInto(purchaseText, pattern, next->mineNumber, next->level);
    Engine::Text::FormatCompositeInto(goalText, settings.goalTextFormat, purchaseText, WaitText(wait));
  }
  // Set before the early return below: with no goal on the first look, the empty text equals the
  // kept one, yet the root still has to be hidden.
  if (Engine::GameObject* root = settings.root.TryGet()) root->SetActive(next.has_value());
  if (goalText == goalValue) return;
  goalValue = goalText;
  if (Engine::UI::UiText* label = settings.goalText.TryGet()) label->SetText(goalValue);
}

}  // namespace Orvane::UI::Widgets
