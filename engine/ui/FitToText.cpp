/*
 * Registers the box's settings and computes its size one axis at a time, leaving an axis that is
 * switched off at its current size.
 */
#include "engine/ui/FitToText.h"

#include <algorithm>

#include "engine/reflect/Registration.h"

ORVANE_REGISTER_COMPONENT(Orvane::Engine::UI::FitToText, "FitToText") {
  using C = Orvane::Engine::UI::FitToText;
  using S = C::Settings;
  auto s = r.Settings(&C::settings);
  s.Field("label", &S::label).Tooltip("the label whose text the box follows");
  s.Field("padding", &S::padding).Tooltip("added to the text's size, reference units");
  s.Field("minSize", &S::minSize);
  s.Field("maxSize", &S::maxSize).Tooltip("0 for no limit; a longer text shrinks to the largest box");
  s.Field("horizontal", &S::horizontal);
  s.Field("vertical", &S::vertical);
}

namespace Orvane::Engine::UI {

namespace {

// The minimum wins over a smaller maximum: with `low` 100 and `high` 80 the limit is 100. A text
// of 50 with padding 24, `low` 0 and `high` 60 gives 74, cut to 60.
float Fit(float text, float padding, float low, float high) {
  float size = std::max(low, text + padding);
  if (high > 0.0f) size = std::min(size, std::max(high, low));
  return size;
}

}  // namespace

glm::vec2 FitToText::SizeFor(glm::vec2 textSize, glm::vec2 current) const {
  const Settings& s = settings;
  return {s.horizontal ? Fit(textSize.x, s.padding.x, s.minSize.x, s.maxSize.x) : current.x,
          s.vertical ? Fit(textSize.y, s.padding.y, s.minSize.y, s.maxSize.y) : current.y};
}

}  // namespace Orvane::Engine::UI
