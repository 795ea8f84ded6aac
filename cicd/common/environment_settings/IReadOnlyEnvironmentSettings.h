/*
 * Lets code ask for the sandbox answer and the environment mode without being able to change
 * either through this type.
 */
#pragma once
#include "cicd/common/environment_settings/EnvironmentMode.h"

namespace Orvane::CICD::Common::EnvironmentSettings {

class IReadOnlyEnvironmentSettings {
 public:
  virtual ~IReadOnlyEnvironmentSettings() = default;
  virtual bool Sandbox() const = 0;
  virtual ::Orvane::CICD::Common::EnvironmentSettings::EnvironmentMode EnvironmentMode() const = 0;
};

}  // namespace Orvane::CICD::Common::EnvironmentSettings
