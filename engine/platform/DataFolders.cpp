#include "engine/platform/DataFolders.h"

#include <system_error>
#include <vector>

namespace Orvane::Engine::Platform {
namespace {

namespace fs = std::filesystem;

bool HoldsLevels(const fs::path& folder) {
  std::error_code error;
  return !folder.empty() && fs::is_directory(folder / "levels", error);
}

[[maybe_unused]] bool InsideFolder(const fs::path& path, const fs::path& folder) {
  std::error_code error;
  const fs::path inner = fs::weakly_canonical(path, error);
  if (error) return false;
  const fs::path outer = fs::weakly_canonical(folder, error);
  if (error) return false;
  const fs::path relative = inner.lexically_relative(outer);
  return !relative.empty() && *relative.begin() != "..";
}

std::vector<fs::path> Candidates() {
  std::vector<fs::path> folders;
#ifdef __EMSCRIPTEN__
  [[maybe_unused]] const fs::path exe;
  // The page packs the data into the virtual file system at this path.
  folders.emplace_back("/share/orvane");
#else
  const fs::path exe = ExecutableFolder();
  if (!exe.empty()) folders.push_back((exe.parent_path() / "share" / "orvane").lexically_normal());
#endif
#if defined(ORVANE_BUILD_TREE) && defined(ORVANE_SOURCE_TREE)
  // An executable run in place in its build tree reads the source tree it was built from; a copy
  // installed anywhere else never does.
  if (!exe.empty() && InsideFolder(exe, ORVANE_BUILD_TREE)) folders.emplace_back(ORVANE_SOURCE_TREE);
#endif
  return folders;
}

}  // namespace

fs::path ExecutableFolder() {
#ifdef __EMSCRIPTEN__
  return "/bin";
#else
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error || exe.empty()) return {};
  return exe.parent_path();
#endif
}

fs::path ShippedDataFolder() {
  // Looked up once: the executable does not move while it runs.
  static const fs::path found = [] {
    for (const fs::path& folder : Candidates())
      if (HoldsLevels(folder)) return folder;
    return fs::path();
  }();
  return found;
}

std::string ShippedLevel(std::string_view name) {
  fs::path data = ShippedDataFolder();
  if (data.empty()) {
    // Nothing found: name the folder where an installed game's level belongs, so the error the
    // player sees says where it was looked for (and a "levels" folder that happens to be in the
    // working folder is not taken instead).
    const std::vector<fs::path> folders = Candidates();
    if (folders.empty()) return (fs::path("levels") / name).string();
    data = folders.front();
  }
  return (data / "levels" / name).string();
}

std::string FontPath(std::string_view fileName) {
  const fs::path data = ShippedDataFolder();
  std::error_code error;
  if (!data.empty() && fs::is_regular_file(data / "fonts" / fileName, error))
    return (data / "fonts" / fileName).string();
  return (fs::path("/usr/share/fonts/truetype/dejavu") / fileName).string();
}

}  // namespace Orvane::Engine::Platform
