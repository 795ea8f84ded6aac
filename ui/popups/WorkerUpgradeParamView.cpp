/*
 * Builds the text of one upgrade row from a curve: the value at the present count, then the
 * coloured step to the next count. UpdateParamValue only writes to the label what ParamText
 * returns.
 */
#include "ui/popups/WorkerUpgradeParamView.h"

#include <string_view>

#include "engine/reflect/RecordFields.h"
#include "engine/text/Format.h"

namespace Orvane::UI::Popups {

void DescribeRecord(Engine::RecordFields<WorkerUpgradeParamView>& r) {
  r.Field("paramValueText", &WorkerUpgradeParamView::paramValueText);
  r.Field("paramValueCurve", &WorkerUpgradeParamView::paramValueCurve);
}

// "RRGGBB" in capitals, as a rich-text colour tag takes it.
std::string HexRgb(const Engine::Color& color) {
  constexpr std::string_view DIGITS = "0123456789ABCDEF";
  std::string out;
  for (const auto byte : {color.RedByte(), color.GreenByte(), color.BlueByte()}) {
    const auto value = static_cast<unsigned>(byte);
    // The high four bits give the first digit and the low four the second: 163 is 10 and 3, so
    // "A3".
    out += DIGITS[(value >> 4) & 0xFu];
    out += DIGITS[value & 0xFu];
  }
  return out;
}

std::string WorkerUpgradeParamView::ParamText(std::int32_t n, const Engine::Color& positive,
                                              const Engine::Color& negative) const {
  // If the curve gives 1 at n = 4 and 1.25 at 5, the row reads 1 followed by +0.25.
  const float a = paramValueCurve.Evaluate(static_cast<float>(n));
  const float b = paramValueCurve.Evaluate(static_cast<float>(n) + 1.0f);
  const float d = b - a;
  // No change counts as positive.
  const std::string colour = HexRgb(d >= 0.0f ? positive : negative);
  return Engine::Text::FormatComposite("{0:0.##} <color=#{1}>{2:+0.##;-#.##}", a, colour, d);
}

void WorkerUpgradeParamView::UpdateParamValue(std::int32_t n, const Engine::Color& positive,
                                              const Engine::Color& negative) const {
  if (auto* label = paramValueText.TryGet()) label->SetText(ParamText(n, positive, negative));
}

}  // namespace Orvane::UI::Popups
