#pragma once
// One fault found in level data, and the capped list of them that one load gathers, beside the
// warnings: what the level allows but its designer most likely did not mean (a level given twice
// in a table whose first entry wins). A warning never stops a level. A fault
// reads "levels/x/scene.yaml:41:7: Level/Cells/Cell_1_-3: WorkingCell.goldStorageCapacity:
// expected an integer above 0, got -5"; parts that do not apply (no line, no object, no
// setting) are left out. Control bytes in any part are shown as \xNN: a fault is always one line.
#include <cstddef>
#include <string>
#include <vector>

namespace Orvane::Engine {

struct LevelError {
  std::string file;
  int line = 0;    // 1-based; 0 when the fault is not at one place in the file
  int column = 0;  // 1-based
  std::string objectPath;
  std::string setting;
  std::string message;

  std::string ToString() const;
  bool operator==(const LevelError&) const = default;
};

class LevelErrors {
 public:
  static constexpr std::size_t MAX_KEPT = 50;

  void Add(LevelError error);
  // Errors beyond MAX_KEPT are counted, not kept.
  const std::vector<LevelError>& Kept() const { return kept; }
  std::size_t Count() const { return count; }
  bool Empty() const { return count == 0; }
  // One line per kept error, then "... and N more errors" when some were dropped.
  std::vector<std::string> Lines() const;

  // Warnings beyond MAX_KEPT are dropped.
  void AddWarning(LevelError warning);
  const std::vector<LevelError>& Warnings() const { return warnings; }
  std::vector<std::string> WarningLines() const;

 private:
  std::vector<LevelError> kept;
  std::size_t count = 0;
  std::vector<LevelError> warnings;
};

}  // namespace Orvane::Engine
