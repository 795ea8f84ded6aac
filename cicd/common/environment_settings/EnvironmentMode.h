/*
 * Names the three environments and fixes the number of each one.
 */
#pragma once
#include <cstdint>

namespace Orvane::CICD::Common::EnvironmentSettings {

enum class EnvironmentMode : std::int32_t { Development = 0, Stage = 1, Release = 2 };

}  // namespace Orvane::CICD::Common::EnvironmentSettings
