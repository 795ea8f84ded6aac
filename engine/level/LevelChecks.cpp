/*
 * Holds a program-wide list of named checks and runs them over a loaded level. Each check receives
 * the level and a report, which turns its findings into LevelError entries and adds them to the
 * caller's LevelErrors. A check has to be registered before Run is called to take part in that
 * run.
 */
#include "engine/level/LevelChecks.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Orvane::Engine {
namespace {

struct NamedCheck {
  std::string name;
  LevelCheck check;
};

// Built on the first call, so a Register made during static initialization finds a ready list.
std::vector<NamedCheck>& Checks() {
  static std::vector<NamedCheck> checks;
  return checks;
}

}  // namespace

LevelError LevelCheckReport::At(const GameObject& object, std::string setting, std::string message) const {
  LevelError error;
  // Without a known place, line stays 0 and the printed fault gives the scene file without a
  // position.
  if (const SourcePlace* place = level.PlaceOf(object)) {
    error.file = place->file;
    error.line = place->line;
    error.column = place->column;
  } else {
    error.file = level.sceneFile;
  }
  error.objectPath = object.Path();
  error.setting = std::move(setting);
  error.message = std::move(message);
  return error;
}

void LevelCheckReport::Error(const GameObject& object, std::string setting, std::string message) {
  errors.Add(At(object, std::move(setting), std::move(message)));
}

void LevelCheckReport::Warning(const GameObject& object, std::string setting, std::string message) {
  errors.AddWarning(At(object, std::move(setting), std::move(message)));
}

void LevelCheckReport::Error(std::string message) {
  LevelError error;
  error.file = level.sceneFile;
  error.message = std::move(message);
  errors.Add(std::move(error));
}

bool LevelChecks::Register(std::string name, LevelCheck check) {
  auto& checks = Checks();
  auto it = std::find_if(checks.begin(), checks.end(), [&](const NamedCheck& c) { return c.name == name; });
  // Replacing in place keeps the check's turn: after registering A, B and A again, the new A still
  // runs before B.
  if (it != checks.end())
    it->check = std::move(check);
  else
    checks.push_back({std::move(name), std::move(check)});
  return true;
}

bool LevelChecks::Unregister(std::string_view name) {
  auto& checks = Checks();
  auto it = std::find_if(checks.begin(), checks.end(), [&](const NamedCheck& c) { return c.name == name; });
  if (it == checks.end()) return false;
  checks.erase(it);
  return true;
}

std::vector<std::string> LevelChecks::Names() {
  std::vector<std::string> names;
  for (const NamedCheck& c : Checks()) names.push_back(c.name);
  return names;
}

void LevelChecks::Run(const LoadedLevel& level, LevelErrors& errors) {
  // A copy: a check may register or remove checks without disturbing this walk.
  const std::vector<NamedCheck> checks = Checks();
  // One report serves the whole run, so a value one check makes through Shared reaches the later
  // ones.
  LevelCheckReport report(level, errors);
  for (const NamedCheck& c : checks) {
    // What a check reported before throwing stays, and the remaining checks still run.
    try {
      c.check(level, report);
    } catch (const std::exception& e) {
      report.Error("level check '" + c.name + "' failed: " + e.what());
    }
  }
}

bool StandsActive(const GameObject& object) {
  // Starts at the object itself and ends past the root, whose parent is null.
  for (const GameObject* at = &object; at; at = at->Parent())
    if (!at->ActiveSelf()) return false;
  return true;
}

}  // namespace Orvane::Engine
