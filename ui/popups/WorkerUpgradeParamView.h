#pragma once
// One parameter row of the worker upgrade popup: the value its curve gives for the upgrades
// bought, and the change the next upgrade brings, coloured by its sign. The text reads
// "3 <color=#RRGGBB>-.5": the label treats the colour tag as mark-up, and it is left open.
#include <cstdint>
#include <string>

#include "engine/base/Color.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/ui/UiText.h"

namespace Orvane::UI::Popups {

struct WorkerUpgradeParamView {
  Engine::Handle<Engine::UI::UiText> paramValueText;
  Engine::AnimationCurve paramValueCurve;

  void UpdateParamValue(std::int32_t currentUpgradesCount, const Engine::Color& positiveDiffColor,
                        const Engine::Color& negativeDiffColor) const;

  // The row's text for the curve's value at `currentUpgradesCount`.
  std::string ParamText(std::int32_t currentUpgradesCount, const Engine::Color& positiveDiffColor,
                        const Engine::Color& negativeDiffColor) const;
};

// Level data give a row as {paramValueText: "@Body/Row1", paramValueCurve: [...]}.
void DescribeRecord(Engine::RecordFields<WorkerUpgradeParamView>& r);

// A colour as six upper-case hexadecimal digits, red, green, blue; alpha dropped.
std::string HexRgb(const Engine::Color& color);

}  // namespace Orvane::UI::Popups
