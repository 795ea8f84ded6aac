#pragma once
// How a build runs: its environment and whether it is a sandbox. A sandbox is forced, or
// limited to runs inside the editor, or off.
#include "cicd/common/environment_settings/EnvironmentMode.h"
#include "cicd/common/environment_settings/IReadOnlyEnvironmentSettings.h"
#include "cicd/common/environment_settings/SandboxMode.h"

namespace Orvane::CICD::Common::EnvironmentSettings {

class EnvironmentSettings : public IReadOnlyEnvironmentSettings {
 public:
  EnvironmentSettings() = default;
  EnvironmentSettings(::Orvane::CICD::Common::EnvironmentSettings::SandboxMode sandboxMode,
                      ::Orvane::CICD::Common::EnvironmentSettings::EnvironmentMode environmentMode)
      : sandboxMode(sandboxMode), environmentMode(environmentMode) {}

  // Reads whether the game runs inside the editor at the moment of asking.
  bool Sandbox() const override;
  ::Orvane::CICD::Common::EnvironmentSettings::EnvironmentMode EnvironmentMode() const override {
    return environmentMode;
  }

 private:
  ::Orvane::CICD::Common::EnvironmentSettings::SandboxMode sandboxMode =
      ::Orvane::CICD::Common::EnvironmentSettings::SandboxMode::None;
  ::Orvane::CICD::Common::EnvironmentSettings::EnvironmentMode environmentMode =
      ::Orvane::CICD::Common::EnvironmentSettings::EnvironmentMode::Development;
};

}  // namespace Orvane::CICD::Common::EnvironmentSettings
