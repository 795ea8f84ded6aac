#pragma once
#include "engine/reflect/EnumTraits.h"
#include "engine/base/Color.h"

namespace Orvane::Engine::Render {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// How a label is drawn. `size` is the font's pixel size on screen (for text drawn in the world,
// the height in world units). Colour tags in the text override `color` but not its alpha.
struct TextStyle {
  float size = 24.0f;
  bool bold = false;
  Color color = Color::WHITE;
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
  // Multiplies the font's line height between lines of a multi-line label.
  float lineSpacing = 1.0f;
};

}  // namespace Orvane::Engine::Render

template <>
struct Orvane::Engine::EnumTraits<Orvane::Engine::Render::HorizontalAlignment> {
  using E = Orvane::Engine::Render::HorizontalAlignment;
  static constexpr std::pair<E, std::string_view> VALUES[] = {
      {E::Left, "Left"}, {E::Center, "Center"}, {E::Right, "Right"}};
};

template <>
struct Orvane::Engine::EnumTraits<Orvane::Engine::Render::VerticalAlignment> {
  using E = Orvane::Engine::Render::VerticalAlignment;
  static constexpr std::pair<E, std::string_view> VALUES[] = {
      {E::Top, "Top"}, {E::Middle, "Middle"}, {E::Bottom, "Bottom"}};
};
