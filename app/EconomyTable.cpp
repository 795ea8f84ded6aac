#include "app/EconomyTable.h"

#include <filesystem>
#include <optional>

#include "engine/io/FileIo.h"

namespace Orvane::App {

namespace {
// Far more than a report of a week of play a minute a row.
constexpr std::size_t MAX_REPORT_BYTES = std::size_t{4} * 1024 * 1024;
}  // namespace

Engine::SettingsTable EconomyTable(const std::string& balanceFolder) {
  Engine::SettingsTable table;
  table.title = "Economy";
  // The manager's levels come before the tables of paid levels, whose rows may be many.
  table.parts = {
      {"WorkingCell",
       {"priceBuildMine", "goldIncomePerSecond", "goldStorageCapacity", "secondsOpeningTunnelByOneWorker",
        "secondsOpeningMineByOneWorker"}},
      {"ManagerUnit", {"levelsInfo"}},
      {"StorehouseCell", {"upgradeInfo"}},
      {"TransportLevels",
       {"carryBasePrice", "carryPriceGrowth", "carryGrowthPerLevel", "carryMaxLevel", "walkBasePrice",
        "walkPriceGrowth", "walkSpeedPerLevel", "walkMaxLevel"}},
      {"WorkersSpawner", {"initialCost", "expPower", "predefinedCosts"}},
      {"MineLevels", {"basePrice", "priceGrowth", "incomePerLevel", "maxLevel", "milestones"}},
  };
  table.notes = [report = std::filesystem::path(balanceFolder) / "balance.md"] {
    std::string text;
    if (const std::optional<std::string> problem = Engine::Io::ReadRegularFileReason(report, MAX_REPORT_BYTES, text))
      return "No balance report at '" + report.string() + "' (" + *problem + "): `orvane balance` writes one.";
    return "The balance tool's last report, " + report.string() + ":\n\n" + text;
  };
  return table;
}

}  // namespace Orvane::App
