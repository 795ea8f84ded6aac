/*
 * Turns the stored sandbox mode into a yes or no; None, like a value outside the listed modes,
 * ends in false.
 */
#include "cicd/common/environment_settings/EnvironmentSettings.h"

#include "engine/core/Time.h"

namespace Orvane::CICD::Common::EnvironmentSettings {

bool EnvironmentSettings::Sandbox() const {
  switch (sandboxMode) {
    case SandboxMode::Forced: return true;
    case SandboxMode::EditorOnly: return Engine::Application::IsEditor();
    case SandboxMode::None: break;
  }
  return false;
}

}  // namespace Orvane::CICD::Common::EnvironmentSettings
