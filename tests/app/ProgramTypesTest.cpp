// The program's classes, level checks and dump sections are registered by one list per layer,
// called once at start. One whose source registers it but whose layer's list forgets it would be
// missing from the game without a word: these tests read the layers' sources and find every one
// registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppTypes.h"
#include "app/ProgramTypes.h"
#include "engine/EngineTypes.h"
#include "engine/persist/StateDump.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/level/LevelChecks.h"
#include "game/GameTypes.h"
#include "ui/UiTypes.h"
#include "utils/UtilsTypes.h"

namespace Orvane::App {
namespace {

namespace fs = std::filesystem;

// Paths relative to ORVANE_SOURCE_DIR. A registration in a folder not listed here is never looked
// for, so a new layer has to be added for these tests to cover it.
const char* const LAYER_FOLDERS[] = {"engine", "utils", "navigation", "cicd", "game", "ui", "app"};

// The first capture of `pattern` over every source file of the program's layers, each with the
// file it stands in.
std::vector<std::pair<std::string, std::string>> RegisteredInSources(const std::regex& pattern) {
  // A list and not a set: a name found in two files stays twice, each time with its own file for
  // the failure message.
  std::vector<std::pair<std::string, std::string>> found;
  for (const char* folder : LAYER_FOLDERS) {
    const fs::path root = fs::path(ORVANE_SOURCE_DIR) / folder;
    // The recursive iterator throws on a folder that does not exist, so such a layer is passed
    // over.
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      // Only .cpp files are read; a registration written in a header would not be seen.
      if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // The match iterators point into this string, so it needs a name that outlives the loop.
      // Searching the whole text instead of line by line also finds a registration broken over
      // several lines.
      const std::string source = text.str();
      for (auto it = std::sregex_iterator(source.begin(), source.end(), pattern); it != std::sregex_iterator(); ++it)
        found.emplace_back((*it)[1].str(), fs::relative(entry.path(), ORVANE_SOURCE_DIR).string());
    }
  }
  return found;
}

// Sets let the tests ask for a name directly and compare two states without regard to order.
std::set<std::string> RegisteredClassNames() {
  std::set<std::string> names;
  for (const auto& [name, type] : Engine::TypeRegistry::Instance().ByName()) names.insert(name);
  return names;
}

std::set<std::string> RegisteredLevelChecks() {
  // Held in a variable because both ends of the range must come from the same vector; two calls to
  // Names could return two different ones.
  const std::vector<std::string> names = Engine::LevelChecks::Names();
  return {names.begin(), names.end()};
}

std::set<std::string> RegisteredDumpSections() {
  const std::vector<std::string> keys = Engine::StateDump::SectionKeys();
  return {keys.begin(), keys.end()};
}

// One kind of registration: how to find it in the sources, and how to ask the running program
// which names it holds. The pattern's first capture must be the name, since that is the one
// RegisteredInSources takes.
struct SourceRegistrationCase {
  const char* name;
  const char* what;
  const char* pattern;  // captures the registered name
  std::function<std::set<std::string>()> registered;
  std::size_t atLeast;  // the sources hold at least this many: the pattern still finds them
};

// GoogleTest finds this by argument lookup, so it must stay in the struct's namespace. Without it
// a failing case would be printed as raw bytes.
void PrintTo(const SourceRegistrationCase& c, std::ostream* out) { *out << c.name; }

class EverythingTheSourcesRegisterIsRegisteredAtStart : public ::testing::TestWithParam<SourceRegistrationCase> {};

TEST_P(EverythingTheSourcesRegisterIsRegisteredAtStart, ByItsLayersList) {
  const SourceRegistrationCase& c = GetParam();
  // Each test registers for itself, so it works alone or after the others in one process; a
  // repeated call changes nothing, as a test below checks.
  RegisterProgramTypes();
  const auto inSources = RegisteredInSources(std::regex(c.pattern));
  // Guards against an empty pass: if a renamed macro or function made the pattern match nothing,
  // the loop below would check no names and succeed.
  EXPECT_GE(inSources.size(), c.atLeast) << "the sources' " << c.what << " were not found";
  const std::set<std::string> registered = c.registered();
  // Checked in one direction only: a name that is registered but not found in the sources does not
  // fail.
  for (const auto& [name, file] : inSources)
    EXPECT_TRUE(registered.contains(name))
        << file << " registers " << c.what << " '" << name << "', which its layer's list does not register";
}

// The raw strings need the delimiter "re" because the patterns themselves contain a parenthesis
// followed by a quote, which would end a plain raw string. For the first pattern,
// ORVANE_REGISTER_COMPONENT(Game::Mine, "Mine") would give Mine; a first argument with a comma in
// it would not match.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EverythingTheSourcesRegisterIsRegisteredAtStart,
    ::testing::Values(SourceRegistrationCase{"ComponentClasses", "the component class",
                                             R"re(ORVANE_REGISTER_COMPONENT\(\s*[^,]+?\s*,\s*"([^"]+)"\s*\))re",
                                             RegisteredClassNames, 80},
                      SourceRegistrationCase{"LevelChecks", "the level check",
                                             R"re(LevelChecks::Register\(\s*"([^"]+)")re", RegisteredLevelChecks, 8},
                      SourceRegistrationCase{"DumpSections", "the dump section",
                                             R"re(StateDump::RegisterSection\(\s*"([^"]+)")re", RegisteredDumpSections,
                                             12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramTypes, RegisteringAgainChangesNothing) {
  RegisterProgramTypes();
  const std::set<std::string> classes = RegisteredClassNames();
  // Checks and sections are compared as vectors, so a second call may not reorder them either.
  const std::vector<std::string> checks = Engine::LevelChecks::Names();
  const std::vector<std::string> sections = Engine::StateDump::SectionKeys();
  RegisterProgramTypes();
  EXPECT_EQ(RegisteredClassNames(), classes);
  EXPECT_EQ(Engine::LevelChecks::Names(), checks);
  EXPECT_EQ(Engine::StateDump::SectionKeys(), sections);
}

TEST(ProgramTypes, TheDumpWritesItsSectionsInTheGamesOrder) {
  RegisterProgramTypes();
  const std::vector<std::string> expected = {"hint",  "screens", "buttons", "camera",  "gold",  "goldChanges",
                                             "cells", "workers", "spawner", "manager", "tasks", "tweens"};
  std::vector<std::string> keys = Engine::StateDump::SectionKeys();
  // Drops the keys not expected above, so other sections may stand anywhere between them: hint,
  // extra, screens becomes hint, screens. A missing, repeated or misplaced expected key still
  // fails the comparison.
  std::erase_if(
      keys, [&](const std::string& key) { return std::find(expected.begin(), expected.end(), key) == expected.end(); });
  EXPECT_EQ(keys, expected);
}

TEST(ProgramTypes, ALayersListCalledASecondTimeIsRefusedNamingTheClass) {
  RegisterProgramTypes();
  const std::set<std::string> classes = RegisteredClassNames();
  // The layers' lists are called directly here. Unlike RegisterProgramTypes, which may be
  // repeated, each must throw once its classes are in the registry.
  const std::pair<const char*, void (*)()> layers[] = {{"engine", Engine::RegisterEngineTypes},
                                                       {"utils", Utils::RegisterUtilsTypes},
                                                       {"game", Game::RegisterGameTypes},
                                                       {"ui", UI::RegisterUiTypes},
                                                       {"app", RegisterAppTypes}};
  for (const auto& [layer, registerTypes] : layers) {
    try {
      registerTypes();
      // Reached only when nothing was thrown. The failure does not end the test, so the remaining
      // layers are still tried.
      ADD_FAILURE() << "the " << layer << " list registered its classes twice";
    } catch (const std::logic_error& error) {
      EXPECT_TRUE(std::string(error.what()).find("is registered twice") != std::string::npos)
          << layer << ": " << error.what();
    }
  }
  // A refused list must also leave nothing behind, such as a new name added before it threw.
  EXPECT_EQ(RegisteredClassNames(), classes);
}

}  // namespace
}  // namespace Orvane::App
