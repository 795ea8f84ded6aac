#pragma once
// A table of settings across the whole scene, shown by the editor in a tab of its own beside the
// inspector: a designer tunes the same few settings of many objects (every mine's price and
// times) in one place instead of selecting each object. Each part names a component class and
// some of its settings; a plain setting becomes a column with one row for every component of the
// class in the scene, a list or record setting is shown whole under its component's name. An
// edit goes where the inspector's go: the level's save writes it.
#include <functional>
#include <string>
#include <vector>

namespace Orvane::Engine {

struct SettingsTable {
  struct Part {
    std::string className;            // as registered: "WorkingCell"
    std::vector<std::string> fields;  // its settings, in column order
  };
  std::string title;  // the tab's name, and the first name of its places (InspectorPlaces)
  std::vector<Part> parts;
  // Text shown under the table, asked for each time the tab is opened and on "Reload"; none
  // when empty.
  std::function<std::string()> notes;
};

}  // namespace Orvane::Engine
