/*
 * Reads pacing targets from level data and turns away those that make no sense while the level
 * loads. DescribeRecord maps the keys of one entry to PacingTarget, the registration at the end
 * exposes the list as a component setting, and CheckTargets, attached there as a rule, goes
 * through the list and stops at the first bad entry, reporting it at its place in the YAML.
 */
#include "app/balance/PacingTargets.h"

#include "engine/reflect/Registration.h"

namespace Orvane::App::Balance {

void DescribeRecord(Engine::RecordFields<PacingTarget>& r) {
  // Only the measure must be written; a key left out keeps the default set in PacingTarget.
  r.Field("measure", &PacingTarget::measure).Required();
  r.Field("atMinutes", &PacingTarget::atMinutes);
  r.Field("withinMinutes", &PacingTarget::withinMinutes);
  r.Field("days", &PacingTarget::days);
  r.Field("multiplier", &PacingTarget::multiplier);
  r.Field("atLeast", &PacingTarget::atLeast);
  r.Field("atMost", &PacingTarget::atMost);
}

namespace {

// Finds the closest node to blame: the key's value, else the entry, else the whole list. A key
// left to its default has no node of its own.
YAML::Node EntryNode(const YAML::Node& list, std::size_t index, const char* key) {
  if (!list.IsSequence() || index >= list.size()) return list;
  const YAML::Node entry = list[index];
  if (entry.IsMap() && entry[key]) return entry[key];
  return entry;
}

// Bounds that no run can meet, and lengths no run can play, are the designer's slip: said at load.
bool CheckTargets(const std::vector<PacingTarget>& targets, const YAML::Node& node, Engine::ValueReader& reader) {
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const PacingTarget& target = targets[i];
    // Equal bounds pass, and ask for exactly that value.
    if (target.atLeast > target.atMost) {
      reader.Expected(EntryNode(node, i, "atMost"), "atMost at least atLeast");
      return false;
    }
    // Measures are never below 0, so a target without either bound would be met by anything.
    if (target.atLeast <= 0.0f && target.atMost == NO_UPPER_BOUND) {
      reader.Expected(EntryNode(node, i, "measure"), "a bound: atLeast above 0 or atMost");
      return false;
    }
    if (target.measure == PacingMeasure::AwayShare && target.atMinutes.empty()) {
      reader.Expected(EntryNode(node, i, "atMinutes"), "the minutes of greedy play to measure the away share from");
      return false;
    }
    for (float minute : target.atMinutes)
      if (minute < 0.0f || minute > 1440.0f) {
        reader.Expected(EntryNode(node, i, "atMinutes"), "minutes from 0 to 1440");
        return false;
      }
    // This and the two checks below apply whatever the measure is; the defaults of 60 minutes,
    // x1.5 and 7 days pass them, so entries need not set lengths they don't use.
    if (target.withinMinutes <= 0.0f || target.withinMinutes > 1440.0f) {
      reader.Expected(EntryNode(node, i, "withinMinutes"), "minutes above 0 and at most 1440");
      return false;
    }
    // Exactly 1 is refused, since a fresh start at x1 would gain nothing.
    if (target.multiplier <= 1.0f || target.multiplier > 1000.0f) {
      reader.Expected(EntryNode(node, i, "multiplier"), "an income multiplier above 1 and at most 1000");
      return false;
    }
    if (target.days <= 0.0f || target.days > 60.0f) {
      reader.Expected(EntryNode(node, i, "days"), "days above 0 and at most 60");
      return false;
    }
  }
  return true;
}

}  // namespace
}  // namespace Orvane::App::Balance

ORVANE_REGISTER_COMPONENT(Orvane::App::Balance::PacingTargets, "PacingTargets") {
  using Orvane::App::Balance::PacingTargets;
  r.Settings(&PacingTargets::settings)
      .Field("targets", &PacingTargets::Settings::targets)
      .Rule("bounds that can be met, lengths that can be played", &Orvane::App::Balance::CheckTargets);
}
