/*
 * Lets code read the build's version code through an interface without changing it.
 */
#pragma once
#include <string>

namespace Orvane::CICD::Common::BuildSettings {

class IReadOnlyBuildSettingsData {
 public:
  virtual ~IReadOnlyBuildSettingsData() = default;
  virtual const std::string& VersionCode() const = 0;
};

}  // namespace Orvane::CICD::Common::BuildSettings
