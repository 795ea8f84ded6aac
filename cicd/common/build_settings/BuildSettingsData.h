#pragma once
#include <string>
#include <utility>

#include "cicd/common/build_settings/IReadOnlyBuildSettingsData.h"

namespace Orvane::CICD::Common::BuildSettings {

// The build's version code, as the build pipeline records it.
class BuildSettingsData : public IReadOnlyBuildSettingsData {
 public:
  BuildSettingsData() = default;
  explicit BuildSettingsData(std::string versionCode) : versionCode(std::move(versionCode)) {}
  const std::string& VersionCode() const override { return versionCode; }

 private:
  std::string versionCode;
};

}  // namespace Orvane::CICD::Common::BuildSettings
