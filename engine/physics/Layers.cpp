/*
 * Maps layer names to indices and masks through a fixed table in which an empty string marks an
 * unnamed layer. Lookups by name go through `IndexOf`, which depends on `Define` keeping names
 * unique.
 */
#include "engine/physics/Layers.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Orvane::Engine {

Layers::Layers() {
  names[0] = std::string(DEFAULT_LAYER_NAME);
  ++changes;
}

Layers& Layers::Shared() {
  static Layers shared;
  return shared;
}

std::uint32_t Layers::Bit(int layer) {
  if (!IsValidLayer(layer))
    throw std::out_of_range(fmt::format("layer {} is outside the layers 0..{}", layer, LAYER_COUNT - 1));
  // The shift is on an unsigned value, so layer 31 gives the top bit without overflow.
  return 1u << layer;
}

void Layers::Define(int layer, std::string name) {
  if (!IsValidLayer(layer))
    throw std::out_of_range(fmt::format("cannot name layer {} '{}': layers are 0..{}", layer, name, LAYER_COUNT - 1));
  if (name.empty()) throw std::invalid_argument(fmt::format("layer {} needs a non-empty name", layer));
  // Giving a layer the name it already has is allowed. All checks come before the write, so a
  // refused call changes neither the table nor the count.
  if (auto existing = IndexOf(name); existing && *existing != layer)
    throw std::invalid_argument(
        fmt::format("cannot name layer {} '{}': layer {} already has that name", layer, name, *existing));
  names[static_cast<std::size_t>(layer)] = std::move(name);
  ++changes;
}

std::optional<int> Layers::IndexOf(std::string_view name) const noexcept {
  // Without this, an empty name would match the first unnamed layer.
  if (name.empty()) return std::nullopt;
  // Compares the name as it is now, so a layer renamed since the last lookup is not returned by
  // mistake.
  if (names[static_cast<std::size_t>(lastFound)] == name) return lastFound;
  for (int i = 0; i < LAYER_COUNT; ++i)
    if (names[static_cast<std::size_t>(i)] == name) {
      lastFound = i;
      return i;
    }
  return std::nullopt;
}

int Layers::RequireIndex(std::string_view name) const {
  if (auto index = IndexOf(name)) return *index;
  std::string known;
  for (const auto& n : names)
    if (!n.empty()) known += (known.empty() ? "'" : ", '") + n + "'";
  throw std::invalid_argument(fmt::format("unknown layer '{}'; expected one of {}", name, known));
}

std::string_view Layers::NameOf(int layer) const {
  // Called only for its range check, which must precede the indexing. The returned view points
  // into the table and does not outlast a renaming of that layer.
  Bit(layer);
  return names[static_cast<std::size_t>(layer)];
}

std::uint32_t Layers::MaskOf(std::initializer_list<std::string_view> layerNames) const {
  std::uint32_t mask = 0;
  // Layers 0 and 3 give 1 | 8 = 9; a repeated name adds nothing, and an empty list gives 0.
  for (auto name : layerNames) mask |= 1u << RequireIndex(name);
  return mask;
}

}  // namespace Orvane::Engine
