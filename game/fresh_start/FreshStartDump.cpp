// The dump's "freshStart" section: the first active fresh start of the scene, with the progress a
// saved game keeps, the income percent it gives, whether it is offered and the shares a fresh
// start now would bring; null for a level without one.

#include "engine/core/Scene.h"
#include "engine/persist/StateDump.h"
#include "game/GameDumpSections.h"
#include "game/fresh_start/FreshStart.h"

namespace Orvane::Game::FreshStart {
namespace {

FreshStart* Find(const Engine::GameObject& object) {
  if (!object.ActiveInHierarchy()) return nullptr;
  if (auto* found = object.GetComponent<FreshStart>()) return found;
  for (const auto& child : object.Children())
    if (auto* found = Find(*child)) return found;
  return nullptr;
}

}  // namespace

void RegisterFreshStartDumpSections() {
  Engine::StateDump::RegisterSection("freshStart", [](Engine::JsonWriter& json, Engine::Scene& scene) {
    FreshStart* freshStart = nullptr;
    for (const auto& root : scene.Roots())
      if ((freshStart = Find(*root))) break;
    if (!freshStart) {
      json.Null();
      return;
    }
    const FreshStartProgress& progress = freshStart->Progress();
    const FreshStartProgress after = freshStart->ProgressAfterFreshStart();
    json.BeginObject();
    json.Key("shares").Integer(progress.shares);
    json.Key("incomePercent").Integer(freshStart->IncomePercent());
    json.Key("lifetimeEarnings").Integer(progress.lifetimeEarnings);
    json.Key("earnedSinceFreshStart").Integer(progress.earnedSinceFreshStart);
    json.Key("offered").Bool(freshStart->IsOffered());
    json.Key("sharesAfter").Integer(after.shares);
    json.Key("incomePercentAfter").Integer(freshStart->IncomePercentWith(after.shares));
    json.EndObject();
  });
}

}  // namespace Orvane::Game::FreshStart
