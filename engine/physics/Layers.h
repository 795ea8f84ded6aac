#pragma once
// Names of the 32 hit-shape layers, so that level data can say "Cells" where the physics world
// works with an index (0..31) and queries with a 32-bit mask (bit i = layer i).
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Engine {

class Layers {
 public:
  static constexpr int LAYER_COUNT = 32;
  static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;
  // Layer 0 is named DEFAULT_LAYER_NAME in every table; the others start unnamed.
  static constexpr std::string_view DEFAULT_LAYER_NAME = "Default";

  Layers();

  // The table the game and its level data share.
  static Layers& Shared();

  // The mask bit of one layer; throws std::out_of_range outside 0..31.
  static std::uint32_t Bit(int layer);
  static bool IsValidLayer(int layer) noexcept { return layer >= 0 && layer < LAYER_COUNT; }

  // Names `layer`; a name belongs to one layer at a time. Throws std::out_of_range for a bad index
  // and std::invalid_argument for an empty name or one that another layer already has.
  void Define(int layer, std::string name);

  std::optional<int> IndexOf(std::string_view name) const noexcept;
  // Like IndexOf, but an unknown name throws std::invalid_argument naming it.
  int RequireIndex(std::string_view name) const;
  // The layer's name, empty when it has none.
  std::string_view NameOf(int layer) const;
  // The mask of the named layers; an unknown name throws as in RequireIndex.
  std::uint32_t MaskOf(std::initializer_list<std::string_view> names) const;
  // Advances whenever any table names a layer, so that a mask worked out from names may be
  // kept until this moves.
  static std::uint32_t Changes() noexcept { return changes; }

 private:
  std::array<std::string, LAYER_COUNT> names;
  // The layer IndexOf found last, tried first: queries ask for the same name many times a frame.
  mutable int lastFound = 0;
  static inline std::uint32_t changes = 0;
};

}  // namespace Orvane::Engine
