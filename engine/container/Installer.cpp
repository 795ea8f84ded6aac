/*
 * Keeps one list of asset installer types for the whole program, filled by Register and searched
 * by file name, which must be unique.
 */
#include "engine/container/Installer.h"

#include <stdexcept>

namespace Orvane::Engine {

namespace {
// Built on first use, so registrations that run during static initialisation find a constructed
// list.
std::vector<InstallerAssetType>& Types() {
  static std::vector<InstallerAssetType> types;
  return types;
}
}  // namespace

void InstallerAssets::Register(InstallerAssetType type) {
  if (Find(type.fileName)) throw std::logic_error("the asset installer '" + type.fileName + "' is registered twice");
  Types().push_back(std::move(type));
}

// The pointer leads into the vector, so a later Register may invalidate it.
const InstallerAssetType* InstallerAssets::Find(std::string_view fileName) {
  for (const auto& type : Types())
    if (type.fileName == fileName) return &type;
  return nullptr;
}

const std::vector<InstallerAssetType>& InstallerAssets::All() { return Types(); }

std::unique_ptr<ScriptableInstaller> InstallerAssets::Create(std::string_view fileName) {
  const InstallerAssetType* type = Find(fileName);
  if (!type) throw std::invalid_argument("no asset installer is named '" + std::string(fileName) + "'");
  return type->create();
}

}  // namespace Orvane::Engine
