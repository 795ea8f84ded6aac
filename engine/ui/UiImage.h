#pragma once
// A filled rectangle (rounded by `cornerRadius` reference units) or the image at `imagePath`,
// tinted by the colour. With `fillMethod` Horizontal only the `fillAmount` share of the
// rectangle is drawn, growing from `fillOrigin`: the look of a progress bar.
#include "engine/reflect/EnumTraits.h"
#include <cstdint>
#include <string>

#include "engine/ui/UiGraphic.h"

namespace Orvane::Engine::UI {

enum class ImageFillMethod : std::int32_t { None = 0, Horizontal = 1 };
enum class ImageFillOrigin : std::int32_t { Left = 0, Right = 1 };

class UiImage : public UiGraphic {
 public:
  struct ImageSettings {
    std::string imagePath;
    float cornerRadius = 0.0f;
    ImageFillMethod fillMethod = ImageFillMethod::None;
    ImageFillOrigin fillOrigin = ImageFillOrigin::Left;
    float fillAmount = 1.0f;
  };
  ImageSettings imageSettings;

  const std::string& ImagePath() const { return imageSettings.imagePath; }
  float CornerRadius() const { return imageSettings.cornerRadius; }
  float FillAmount() const { return imageSettings.fillAmount; }
  // Kept within 0..1.
  void SetFillAmount(float value);

  // The part of `rect` the fill shows.
  Rect FilledRect(const Rect& rect) const;
  void Paint(UiPainter& painter, const Rect& rect) override;
};

}  // namespace Orvane::Engine::UI

template <>
struct Orvane::Engine::EnumTraits<Orvane::Engine::UI::ImageFillMethod> {
  using E = Orvane::Engine::UI::ImageFillMethod;
  static constexpr std::pair<E, std::string_view> VALUES[] = {{E::None, "None"}, {E::Horizontal, "Horizontal"}};
};

template <>
struct Orvane::Engine::EnumTraits<Orvane::Engine::UI::ImageFillOrigin> {
  using E = Orvane::Engine::UI::ImageFillOrigin;
  static constexpr std::pair<E, std::string_view> VALUES[] = {{E::Left, "Left"}, {E::Right, "Right"}};
};
