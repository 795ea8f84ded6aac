/*
 * Holds the progress of a run, the arithmetic of the income multiplier and the decision whether a
 * fresh start may be requested. Gold enters through RecordEarned, SharesFor turns it into shares,
 * IncomePercentWith turns shares into a percentage, and ScaleIncome applies that to raw income.
 * Gold totals and share counts stop at the limit of their type instead of wrapping. Request only
 * raises a flag, and ProgressAfterFreshStart works on a copy, so neither changes the progress.
 */
#include "game/fresh_start/FreshStart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/container/Container.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Scene.h"
#include "game/Level.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/MiningState.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::FreshStart::FreshStart, "FreshStart") {
  using Orvane::Game::FreshStart::FreshStart;
  auto s = r.Settings(&FreshStart::settings);
  s.Field("sharesFactor", &FreshStart::Settings::sharesFactor)
      .Above(0.0)
      .Tooltip("k in floor(k × sqrt(earned / scale)): the shares a run earns");
  s.Field("earningsScale", &FreshStart::Settings::earningsScale)
      .Above(0.0)
      .Tooltip("the gold a run makes for the formula's first share when k is 1");
  s.Field("sharePercent", &FreshStart::Settings::sharePercent)
      .Range(1, 1000)
      .Tooltip("the percent of income every share adds");
}

namespace Orvane::Game::FreshStart {
namespace {

constexpr std::int64_t INT64_MAX_VALUE = std::numeric_limits<std::int64_t>::max();

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  // Compares by subtraction because the sum itself could overflow, which is undefined for signed
  // integers. The subtraction cannot overflow, since it is reached only for a positive b.
  if (b > 0 && a > INT64_MAX_VALUE - b) return INT64_MAX_VALUE;
  return a + b;
}

}  // namespace

void FreshStart::InstallBindings(Engine::Container& container) { container.Bind<FreshStart>().FromInstance(*this); }

std::int32_t FreshStart::SharesFor(std::int64_t earned) const {
  if (earned <= 0) return 0;
  // With a factor of 1 and a scale of 1000, 4000 gold gives sqrt(4) = 2 shares, 8999 gold still
  // gives 2, and 9000 gives 3.
  const double shares =
      std::floor(static_cast<double>(settings.sharesFactor) *
                 std::sqrt(static_cast<double>(earned) / static_cast<double>(settings.earningsScale)));
  // Written as a negation so that a NaN, which fails every comparison, also ends as 0.
  if (!(shares > 0.0)) return 0;
  constexpr double MAX_SHARES = std::numeric_limits<std::int32_t>::max();
  // Converting a double beyond the 32-bit range is undefined, so the limit is tested before the
  // cast.
  return shares >= MAX_SHARES ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(shares);
}

// Ten shares at 2 percent each give 120. A negative count is treated as no shares.
std::int64_t FreshStart::IncomePercentWith(std::int32_t shares) const {
  // Both are bounded (shares by 32 bits, the percent by its range): no overflow in 64 bits.
  return BASE_PERCENT + std::int64_t{std::max(shares, 0)} * std::int64_t{settings.sharePercent};
}

FreshStartProgress FreshStart::ProgressAfterFreshStart() const {
  FreshStartProgress after = progress;
  // Added in 64 bits because two 32-bit counts can exceed 32 bits together; the next line caps the
  // sum. Lifetime earnings come across unchanged with the copy.
  const std::int64_t shares = std::int64_t{progress.shares} + SharesFor(progress.earnedSinceFreshStart);
  after.shares = static_cast<std::int32_t>(std::min<std::int64_t>(shares, std::numeric_limits<std::int32_t>::max()));
  after.earnedSinceFreshStart = 0;
  return after;
}

// At 110 percent, 7 gold makes 770 hundredths: 7 coins are paid and 70 stay in the remainder. The
// next 7 gold makes 770 + 70 = 840, so 8 coins are paid and 40 stay.
std::int64_t FreshStart::ScaleIncome(std::int64_t raw, std::int64_t percent, std::int32_t& remainder) {
  if (raw <= 0 || percent <= 0) return 0;
  // Nothing is lost to rounding at 100 percent, so the remainder is left as it is for a later call
  // at another percentage.
  if (percent == BASE_PERCENT) return raw;
  // In 128 bits: a large income at a large multiplier stops at the 64-bit limit, never wraps.
  const __int128 hundredths = static_cast<__int128>(raw) * percent + std::clamp(remainder, 0, 99);
  remainder = static_cast<std::int32_t>(hundredths % BASE_PERCENT);
  const __int128 coins = hundredths / BASE_PERCENT;
  return coins > INT64_MAX_VALUE ? INT64_MAX_VALUE : static_cast<std::int64_t>(coins);
}

// The caller passes the amount after scaling. Both totals grow together, but a fresh start clears
// only the second.
void FreshStart::RecordEarned(std::int64_t amount) {
  if (amount <= 0) return;
  progress.lifetimeEarnings = SaturatingAdd(progress.lifetimeEarnings, amount);
  progress.earnedSinceFreshStart = SaturatingAdd(progress.earnedSinceFreshStart, amount);
}

void FreshStart::RestoreProgress(const FreshStartProgress& value) {
  progress.shares = std::max(value.shares, 0);
  progress.lifetimeEarnings = std::max<std::int64_t>(value.lifetimeEarnings, 0);
  progress.earnedSinceFreshStart = std::max<std::int64_t>(value.earnedSinceFreshStart, 0);
}

// Looks for the level on the scene's root objects themselves, not on their children. Only a found
// level is remembered, so a call made too early returns null and a later one searches again.
Level* FreshStart::FindLevel() {
  if (Level* found = level.TryGet()) return found;
  // The level is made by the game's start, after this component was set up.
  const Engine::GameObject* owner = OwnerOrNull();
  Engine::Scene* scene = owner ? owner->GetScene() : nullptr;
  if (!scene) return nullptr;
  for (const auto& root : scene->Roots())
    if (auto* found = root->GetComponent<Level>()) {
      level = Engine::Handle<Level>(found);
      return found;
    }
  return nullptr;
}

// One working cell whose mine is not bought or not active makes the answer no; cells of other
// kinds are not counted. Only a yes is remembered, so the cells are scanned on each call until
// then.
bool FreshStart::IsOffered() {
  if (offered) return true;
  Level* found = FindLevel();
  if (!found) return false;
  std::size_t mines = 0;
  for (const auto& handle : found->Cells()) {
    const auto* cell = dynamic_cast<const WorkCells::WorkingCell*>(handle.TryGet());
    if (!cell) continue;
    // Bought as well as shown: before the cells' set-up every stage of the template still shows.
    const WorkCells::WorkingCells::MiningState* mining = cell->settings.miningState.TryGet();
    if (!cell->IsBuyMine() || !mining || !mining->IsActive()) return false;
    ++mines;
  }
  // Without this count, a level with no working cells would pass the loop and be offered a fresh
  // start.
  offered = mines > 0;
  return offered;
}

void FreshStart::Request() {
  // Asks IsOffered() rather than reading the flag, so a request works even if nobody has asked
  // before. A request that comes too early is dropped without a message.
  if (IsOffered()) requested = true;
}

}  // namespace Orvane::Game::FreshStart
