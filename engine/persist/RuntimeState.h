#pragma once
// The runtime state that components register beside their settings (engine/reflect/Registration.h),
// kept in a saved game and shown in the dump, object by object. A saved piece is known by the
// path of its object, the name of its class and its own name; its value is one word
// (engine/persist/StateWords.h). The dump's "state" section gives every dumped piece:
//
//   "state": {"Level/Cells/Storehouse": {"TransportLevels": {"carryLevel": 3, "walkLevel": 2}}, ...}
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Engine {

class JsonWriter;
class Scene;

struct SavedState {
  // The object's path; empty for the first active component of the class in the scene, as a
  // saved game of an earlier format names the single ones (the storehouse's transport).
  std::string path;
  std::string component;  // the registered class name
  std::string name;
  std::string word;
  bool operator==(const SavedState&) const = default;
};

// Every saved piece of every component of `scene`, in tree order (inactive objects too), into
// `out`. With `out` holding as many pieces as before, nothing is allocated.
void CaptureState(const Scene& scene, std::vector<SavedState>& out);

// Why `state` cannot be restored into `scene`: a word that is not a value of its piece's kind. A
// piece whose object, class or name the scene no longer has is left out, as a saved game of an
// earlier version of the level has them; so is one no longer saved.
std::optional<std::string> CheckState(const Scene& scene, const std::vector<SavedState>& state);

// Sets every piece of `state` that the scene still has, in order, then runs the restore hook of
// each component set, in the order they were first set. Returns how many pieces were set.
std::size_t RestoreState(Scene& scene, const std::vector<SavedState>& state);

// The dump's "state" section: one member an object with dumped state, in tree order.
void WriteStateJson(JsonWriter& json, const Scene& scene);

}  // namespace Orvane::Engine
