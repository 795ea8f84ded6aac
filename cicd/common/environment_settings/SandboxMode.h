/*
 * Names three sandbox modes; a value-initialised SandboxMode is None.
 */
#pragma once
#include <cstdint>

namespace Orvane::CICD::Common::EnvironmentSettings {

enum class SandboxMode : std::int32_t { None = 0, EditorOnly = 1, Forced = 2 };

}  // namespace Orvane::CICD::Common::EnvironmentSettings
