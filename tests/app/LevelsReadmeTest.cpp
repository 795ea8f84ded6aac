// levels/README.md lists the bounds of every setting that has any, as one table row a setting,
// written from the registrations themselves, so a bound added or changed in code shows up here
// until the README says it too.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "support/Files.h"

namespace Orvane::Testing {
namespace {

std::string Number(double value) { return fmt::format("{}", value); }

// "above 0", "at least 1", "from 0 to 1", "at least one entry; one entry a level, ..."; empty
// for a setting without bounds.
std::string BoundsOf(const Engine::FieldInfo& field) {
  std::vector<std::string> parts;
  if (field.above && field.max)
    parts.push_back("above " + Number(*field.above) + " and at most " + Number(*field.max));
  else if (field.above)
    parts.push_back("above " + Number(*field.above));
  else if (field.min && field.max)
    parts.push_back("from " + Number(*field.min) + " to " + Number(*field.max));
  else if (field.min)
    parts.push_back("at least " + Number(*field.min));
  else if (field.max)
    parts.push_back("at most " + Number(*field.max));
  if (field.minCount == 1)
    parts.push_back("at least one entry");
  else if (field.minCount > 1)
    parts.push_back(fmt::format("at least {} entries", field.minCount));
  if (field.maxItems) parts.push_back(fmt::format("at most {} entries", *field.maxItems));
  if (!field.ruleText.empty()) parts.push_back(field.ruleText);
  return fmt::format("{}", fmt::join(parts, "; "));
}

TEST(LevelsReadme, ListsTheBoundsOfEverySettingThatHasAny) {
  const std::string readme = ReadFile(std::filesystem::path(ORVANE_SOURCE_DIR) / "levels/README.md");
  std::size_t rows = 0;
  for (const auto& [name, type] : Engine::TypeRegistry::Instance().ByName())
    for (const Engine::FieldInfo& field : type->fields) {
      const std::string bounds = BoundsOf(field);
      if (bounds.empty()) continue;
      ++rows;
      const std::string row = fmt::format("| `{}.{}` | {} |", name, field.name, bounds);
      EXPECT_NE(readme.find(row), std::string::npos) << row;
    }
  EXPECT_GT(rows, 0u);
}

}  // namespace
}  // namespace Orvane::Testing
