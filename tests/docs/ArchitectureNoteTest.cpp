#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path ROOT = ORVANE_SOURCE_DIR;

std::string ReadNote() {
  std::ifstream in(ROOT / "docs" / "ARCHITECTURE.md");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every `quoted` name with a folder in it is a path of the tree the note sends a newcomer to.
TEST(ArchitectureNote, NamesOnlyPathsThatExist) {
  const std::string note = ReadNote();
  ASSERT_FALSE(note.empty()) << "docs/ARCHITECTURE.md is missing or empty";
  const std::regex quoted("`([A-Za-z0-9_./-]+/[A-Za-z0-9_./-]*)`");
  std::set<std::string> missing;
  int named = 0;
  for (auto it = std::sregex_iterator(note.begin(), note.end(), quoted); it != std::sregex_iterator(); ++it) {
    const std::string path = (*it)[1];
    ++named;
    if (!std::filesystem::exists(ROOT / path)) missing.insert(path);
  }
  EXPECT_GT(named, 20) << "the note names its files in `back quotes`";
  for (const std::string& path : missing)
    ADD_FAILURE() << "docs/ARCHITECTURE.md names '" << path << "', which does not exist";
}

}  // namespace
