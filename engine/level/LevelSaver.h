#pragma once
// Writing settings edited in a running scene back to the level's files.
//
// The level folder is read again as it is on disk now; every component setting of a scene
// object whose value differs from what that reading gives is written into the scene file where
// the object was written: into the object's own `components:` block, or into the `set:`
// overrides of the template instance it came from. Values already written are replaced in
// place, new ones are added as a line (block maps) or an entry (flow maps), so comments and
// layout stay; where neither fits, the whole file is written out cleanly. The level with the new
// texts must load without errors before any of them replaces its file, each atomically
// (temporary file in the same folder, flushed, renamed).
//
// Objects the running scene copied from a template while the level was composed (the level and
// the gold storage that the installers copy at start) are saved into that template's file the same
// way, when the template has that one copy: its own keys, or the `set:` of an instance written
// in the template. Edits of copies of a template copied more than once, or in play, and of
// objects the game made, are named in the message and not saved.
//
// Transforms are saved only for the objects the caller names as moved: the object's own
// `position`, `rotation` (Euler degrees) and `scale` keys, or, for an object copied from a
// template, the instance's own keys (its root) or a `set:` entry for its path inside the copy.
// Numbers are rounded to four decimals. A moved object that cannot be written is named in the
// message; the whole save is refused when the edited file would not read back the new transform.
#include <functional>
#include <string>
#include <vector>

namespace Orvane::Engine {

class Scene;
class Component;
class GameObject;
class LoadedLevel;

// Which settings of the running scene to save; a running game changes some settings itself
// (texts it shows, references it injects), so the editor names only those the designer edited.
using SavedSettingFilter = std::function<bool(const Component& live, const std::string& field)>;

struct LevelSaveResult {
  bool ok = false;
  std::string message;               // one line for the editor's status
  std::vector<std::string> changes;  // those written: "Level/Cells/Cell_0_0: WorkingCell.priceBuildMine: 250",
                                     // "Level/Bank: position: [1, 2.5, 0]"; none when refused
  bool rewritten = false;            // true when a file was written out cleanly, comments lost
};

// Saves the scene's settings that differ from the level folder's files. Objects made at run
// time (not in the files) and settings that level data cannot hold are left out.
// With a filter, only the settings it accepts are compared and written. Debug-only settings
// (FieldInfo::debugOnly: debug drawing switches, colours, test amounts) are the designer's
// alone: they are written only when the filter names them as edited, never without a filter,
// so a level saved after a session that only looked keeps its files byte for byte. The transforms of
// `moved` (objects of `scene`, alive for the call) are written where they differ from the files;
// no other transform is. `playing` is the level the scene runs, whose templates the scene's
// copies were made from; without it no template file is written.
LevelSaveResult SaveLevel(const std::string& folder, const Scene& scene, const SavedSettingFilter& filter = {},
                          const std::vector<const GameObject*>& moved = {}, const LoadedLevel* playing = nullptr);

}  // namespace Orvane::Engine
