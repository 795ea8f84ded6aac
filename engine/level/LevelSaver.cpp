#include "engine/level/LevelSaver.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <typeindex>

#include "engine/core/Scene.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/io/FileIo.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/ObjectPath.h"
#include "engine/level/ValueWriter.h"

namespace Orvane::Engine {
namespace {

const std::vector<std::string> TRANSFORM_KEYS = {"position", "rotation", "scale"};
// The words an override map reads as the object's own; a child so named is written "./name".
const std::vector<std::string> OBJECT_OWN_KEYS = {"layer", "active", "position", "rotation", "scale"};

// One setting or transform key to write: where its object was written, and what to write.
struct Change {
  std::size_t target = 0;     // the file it goes to: an index into the finder's targets
  bool templateFile = false;  // that file is a template's
  int line = 0;               // the place of the object written in the file (1-based)
  int column = 0;
  std::string relativePath;  // from that object to the changed one; empty for itself
  bool objectKey = false;    // `field` is the object's own key ("position"), not a component's
  std::string className;
  std::size_t classIndex = 0;  // the how-many-th component of its class on the object
  std::string field;
  std::string value;        // in flow style
  std::string uniform;      // a scale with three equal parts as one number, for files that write it so
  std::string objectPath;   // the changed object's path in its file's tree, to read a transform back
  glm::vec3 written{0.0f};  // the transform value as written, rounded
  std::string shown;        // "Path: Class.field: value"
};

std::string ChangeKey(const Change& change) {
  return change.objectKey ? change.field : change.className + "." + change.field;
}

struct ObjectEntry {
  YAML::Node item;  // the one-entry map "Name: body"
  std::string name;
  YAML::Node body;
};

bool IsAt(const YAML::Node& node, int line, int column) {
  const YAML::Mark mark = node.Mark();
  return mark.line + 1 == line && mark.column + 1 == column;
}

YAML::Node FindKey(const YAML::Node& map, const std::string& key) {
  if (!map.IsMap()) return YAML::Node(YAML::NodeType::Undefined);
  for (auto it = map.begin(); it != map.end(); ++it)
    if (it->first.IsScalar() && it->first.Scalar() == key) return it->second;
  return YAML::Node(YAML::NodeType::Undefined);
}

std::optional<ObjectEntry> FindObject(const YAML::Node& list, int line, int column, int depth);

// The object written at (line, column): the entry "Name: body" itself or one below it.
std::optional<ObjectEntry> FindInEntry(const YAML::Node& item, int line, int column, int depth) {
  if (!item.IsMap() || item.size() != 1 || depth > 200) return std::nullopt;
  const auto entry = item.begin();
  if (IsAt(entry->first, line, column)) return ObjectEntry{item, entry->first.Scalar(), entry->second};
  if (entry->second.IsMap()) return FindObject(FindKey(entry->second, "children"), line, column, depth + 1);
  return std::nullopt;
}

std::optional<ObjectEntry> FindObject(const YAML::Node& list, int line, int column, int depth) {
  if (!list.IsSequence()) return std::nullopt;
  for (auto item = list.begin(); item != list.end(); ++item)
    if (auto found = FindInEntry(*item, line, column, depth)) return found;
  return std::nullopt;
}

// A scene file lists its objects under `objects:`; a template file is its one root object.
std::optional<ObjectEntry> FindWritten(const YAML::Node& document, bool templateFile, int line, int column) {
  if (templateFile) return FindInEntry(document, line, column, 0);
  return FindObject(FindKey(document, "objects"), line, column, 0);
}

bool IsInstance(const YAML::Node& body) { return body.IsMap() && FindKey(body, "template").IsDefined(); }

// The end of a bracketed flow collection starting at `start`, one past its closing bracket.
std::optional<std::size_t> FlowEnd(const std::string& text, std::size_t start) {
  int depth = 0;
  for (std::size_t i = start; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      for (++i; i < text.size() && text[i] != c; ++i)
        if (c == '"' && text[i] == '\\') ++i;
      continue;
    }
    if (c == '#' && i > 0 && (text[i - 1] == ' ' || text[i - 1] == '\t')) {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}')
      if (--depth == 0) return i + 1;
  }
  return std::nullopt;
}

// The bytes a written value takes in the file; nothing for block collections and empty values.
std::optional<std::pair<std::size_t, std::size_t>> ValueSpan(const std::string& text, const YAML::Node& value,
                                                             bool inFlow) {
  const int mark = value.Mark().pos;
  if (mark < 0 || static_cast<std::size_t>(mark) >= text.size()) return std::nullopt;
  const auto start = static_cast<std::size_t>(mark);
  const char c = text[start];
  if (c == '[' || c == '{') {
    if (auto end = FlowEnd(text, start)) return std::make_pair(start, *end);
    return std::nullopt;
  }
  if (!value.IsScalar() && !value.IsNull()) return std::nullopt;
  if (c == '"' || c == '\'') {
    for (std::size_t i = start + 1; i < text.size(); ++i) {
      if (c == '"' && text[i] == '\\') {
        ++i;
        continue;
      }
      if (text[i] == c) {
        if (c == '\'' && i + 1 < text.size() && text[i + 1] == '\'') {
          ++i;
          continue;
        }
        return std::make_pair(start, i + 1);
      }
    }
    return std::nullopt;
  }
  if (c == '|' || c == '>' || c == '\n' || c == '#' || c == ',' || c == '}' || c == ']') return std::nullopt;
  std::size_t end = start;
  while (end < text.size() && text[end] != '\n' && text[end] != '\r') {
    if (inFlow && (text[end] == ',' || text[end] == '}' || text[end] == ']')) break;
    if (text[end] == '#' && end > start && (text[end - 1] == ' ' || text[end - 1] == '\t')) break;
    ++end;
  }
  while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  if (end == start) return std::nullopt;
  return std::make_pair(start, end);
}

bool IsFlow(const std::string& text, const YAML::Node& node) {
  const int mark = node.Mark().pos;
  return mark >= 0 && static_cast<std::size_t>(mark) < text.size() && text[static_cast<std::size_t>(mark)] == '{';
}

// Adds "key: value" to a map as written: an entry of a flow map, a line of a block map.
bool InsertEntry(std::string& text, const YAML::Node& map, const std::string& entry) {
  if (!map.IsMap()) return false;
  const int mark = map.Mark().pos;
  if (mark < 0 || static_cast<std::size_t>(mark) >= text.size()) return false;
  const auto start = static_cast<std::size_t>(mark);
  if (text[start] == '{') {
    const auto end = FlowEnd(text, start);
    if (!end) return false;
    std::size_t last = *end - 1;  // the closing brace
    std::size_t before = last;
    while (before > start + 1 && (text[before - 1] == ' ' || text[before - 1] == '\t')) --before;
    if (before == start + 1)
      text.insert(last, entry);
    else
      text.insert(before, ", " + entry);
    return true;
  }
  if (map.size() == 0) return false;
  // A block map: a line of the same indentation before its first key.
  std::size_t lineStart = text.rfind('\n', start == 0 ? 0 : start - 1);
  lineStart = lineStart == std::string::npos || start == 0 ? 0 : lineStart + 1;
  for (std::size_t i = lineStart; i < start; ++i)
    if (text[i] != ' ') return false;
  text.insert(lineStart, std::string(start - lineStart, ' ') + entry + "\n");
  return true;
}

bool ReplaceValue(std::string& text, const YAML::Node& value, bool inFlow, const std::string& replacement) {
  const auto span = ValueSpan(text, value, inFlow);
  if (!span) return false;
  text.replace(span->first, span->second - span->first, replacement);
  return true;
}

std::string KeyText(const std::string& key) {
  for (const char c : key)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '/' && c != '-') {
      YAML::Emitter out;
      out << YAML::DoubleQuoted << key;
      return out.c_str();
    }
  return key;
}

// A path inside an instance as an override key: a child named like the object's own keys, or
// with a dot (which would read as `Class.setting`), is written from "./".
std::string OverridePathKey(const std::string& relativePath) {
  const std::string first = relativePath.substr(0, relativePath.find('/'));
  if (relativePath.find('.') != std::string::npos ||
      std::find(OBJECT_OWN_KEYS.begin(), OBJECT_OWN_KEYS.end(), first) != OBJECT_OWN_KEYS.end())
    return "./" + relativePath;
  return relativePath;
}

// The `Class: {...}` settings map of the component, in a map or a list of components.
YAML::Node ComponentSettings(const YAML::Node& components, const std::string& className, std::size_t index) {
  if (components.IsMap()) return index == 0 ? FindKey(components, className) : YAML::Node(YAML::NodeType::Undefined);
  if (!components.IsSequence()) return YAML::Node(YAML::NodeType::Undefined);
  std::size_t seen = 0;
  for (auto it = components.begin(); it != components.end(); ++it)
    if (it->IsMap() && it->size() == 1 && it->begin()->first.Scalar() == className && seen++ == index)
      return it->begin()->second;
  return YAML::Node(YAML::NodeType::Undefined);
}

// Sets `key` in `map` (a settings map or an override map) by editing the text; false when the
// text's shape does not allow it.
// A written one-number scale stays one number while the new scale is uniform (`uniform` set).
bool SetInMap(std::string& text, const YAML::Node& map, const std::string& key, const std::string& value,
              const std::string& uniform = {}) {
  if (!map.IsMap()) return false;
  if (const YAML::Node existing = FindKey(map, key); existing.IsDefined())
    return ReplaceValue(text, existing, IsFlow(text, map), !uniform.empty() && existing.IsScalar() ? uniform : value);
  return InsertEntry(text, map, KeyText(key) + ": " + value);
}

// The override map of the object at `relativePath` inside an instance, as written ("A/B" or "./A/B").
YAML::Node OverridesOf(const YAML::Node& overrides, const std::string& relativePath) {
  const std::string key = OverridePathKey(relativePath);
  if (const YAML::Node found = FindKey(overrides, key); found.IsDefined()) return found;
  if (key == relativePath) return FindKey(overrides, "./" + relativePath);
  return YAML::Node(YAML::NodeType::Undefined);
}

bool EditText(std::string& text, const Change& change, std::string& problem) {
  const YAML::Node document = YAML::Load(text);
  const auto object = FindWritten(document, change.templateFile, change.line, change.column);
  if (!object) {
    problem = "the object is no longer where the file had it";
    return false;
  }
  const YAML::Node body = object->body;
  if (!body.IsMap()) return false;
  const std::string settingKey = ChangeKey(change);
  if (IsInstance(body)) {
    if (!change.objectKey && change.classIndex != 0) {
      problem = "overrides reach only the first component of a class";
      return false;
    }
    const YAML::Node overrides = FindKey(body, "set");
    if (change.relativePath.empty()) {
      // The copy's root: its key beside `template:`, unless `set:` holds it (which wins).
      if (change.objectKey && !(overrides.IsMap() && FindKey(overrides, settingKey).IsDefined()))
        return SetInMap(text, body, settingKey, change.value, change.uniform);
      if (!overrides.IsDefined())
        return InsertEntry(text, body, "set: {" + KeyText(settingKey) + ": " + change.value + "}");
      return SetInMap(text, overrides, settingKey, change.value, change.uniform);
    }
    const std::string pathKey = KeyText(OverridePathKey(change.relativePath));
    const std::string inner = "{" + KeyText(settingKey) + ": " + change.value + "}";
    if (!overrides.IsDefined()) return InsertEntry(text, body, "set: {" + pathKey + ": " + inner + "}");
    const YAML::Node child = OverridesOf(overrides, change.relativePath);
    if (!child.IsDefined()) return overrides.IsMap() && InsertEntry(text, overrides, pathKey + ": " + inner);
    return SetInMap(text, child, settingKey, change.value, change.uniform);
  }
  if (change.objectKey) return SetInMap(text, body, settingKey, change.value, change.uniform);
  const YAML::Node components = FindKey(body, "components");
  const std::string settings = "{" + KeyText(change.field) + ": " + change.value + "}";
  if (!components.IsDefined())
    return InsertEntry(text, body, "components: {" + KeyText(change.className) + ": " + settings + "}");
  const YAML::Node own = ComponentSettings(components, change.className, change.classIndex);
  if (!own.IsDefined()) return false;
  return SetInMap(text, own, change.field, change.value);
}

// The same change made on the document's tree, which is then written out whole.
bool EditTree(std::string& text, const Change& change, std::string& problem) {
  YAML::Node document = YAML::Load(text);
  auto object = FindWritten(document, change.templateFile, change.line, change.column);
  if (!object) {
    problem = "the object is no longer where the file had it";
    return false;
  }
  YAML::Node body = object->item[object->name];
  const YAML::Node value = YAML::Load(change.value);
  const std::string settingKey = ChangeKey(change);
  if (IsInstance(body)) {
    const YAML::Node overrides = FindKey(body, "set");
    const bool overridden = overrides.IsMap() && FindKey(overrides, settingKey).IsDefined();
    if (change.relativePath.empty() && change.objectKey && !overridden)
      body[settingKey] = value;
    else if (change.relativePath.empty())
      body["set"][settingKey] = value;
    else
      body["set"][OverridePathKey(change.relativePath)][settingKey] = value;
  } else if (change.objectKey) {
    body[settingKey] = value;
  } else {
    YAML::Node components = body["components"];
    if (components.IsSequence()) {
      std::size_t seen = 0;
      bool found = false;
      for (std::size_t i = 0; i < components.size() && !found; ++i) {
        YAML::Node item = components[i];
        if (item.IsMap() && item.size() == 1 && item.begin()->first.Scalar() == change.className &&
            seen++ == change.classIndex) {
          item[change.className][change.field] = value;
          found = true;
        }
      }
      if (!found) {
        problem = "its component is not in the file";
        return false;
      }
    } else {
      if (change.classIndex != 0) {
        problem = "its component is not in the file";
        return false;
      }
      components[change.className][change.field] = value;
    }
  }
  YAML::Emitter out;
  out << document;
  text = std::string(out.c_str()) + "\n";
  return true;
}

std::string FlowText(const FieldAccess& access, const Component& component, const ValueWriter& writer) {
  YAML::Emitter out;
  out.SetSeqFormat(YAML::Flow);
  out.SetMapFormat(YAML::Flow);
  access.Write(component, out, writer);
  return out.c_str();
}

// Four decimals at most, so a dragged 0.1 is written "0.1" and not 0.100000001.
float Tidy(float value) {
  if (!std::isfinite(value)) return value;
  const float rounded = static_cast<float>(std::round(static_cast<double>(value) * 1e4) / 1e4);
  return rounded == 0.0f ? 0.0f : rounded;  // never "-0"
}
glm::vec3 Tidy(const glm::vec3& value) { return {Tidy(value.x), Tidy(value.y), Tidy(value.z)}; }
std::string TidyNumber(float value) { return NumberText(Tidy(value)); }

std::string TidyVector(const glm::vec3& value) {
  return "[" + TidyNumber(value.x) + ", " + TidyNumber(value.y) + ", " + TidyNumber(value.z) + "]";
}

glm::vec3 TransformValue(const GameObject& object, const std::string& key) {
  const Transform& transform = object.GetTransform();
  if (key == "position") return transform.LocalPosition();
  if (key == "rotation") return transform.LocalEulerAngles();
  return transform.LocalScale();
}

// Whether the object, read back from a file, has the transform value written; rotations are
// compared as turns, since one turn has more than one set of angles.
bool Holds(const GameObject& object, const std::string& key, const glm::vec3& written) {
  constexpr float TOLERANCE = 1e-3f;
  if (key == "rotation") {
    const glm::quat expected = Transform::EulerToQuaternion(written);
    return std::abs(glm::dot(expected, object.GetTransform().LocalRotation())) > 1.0f - 1e-6f;
  }
  const glm::vec3 value = TransformValue(object, key);
  for (int i = 0; i < 3; ++i)
    if (std::abs(value[i] - written[i]) > TOLERANCE * std::max(1.0f, std::abs(written[i]))) return false;
  return true;
}

// The text a transform key of the object would be written with.
std::string TransformText(const GameObject& object, const std::string& key) {
  return TidyVector(TransformValue(object, key));
}

std::string PathFrom(const GameObject& ancestor, const GameObject& object) {
  std::string path;
  for (const GameObject* o = &object; o && o != &ancestor; o = o->Parent()) {
    if (!path.empty()) path.insert(0, 1, '/');
    path.insert(0, o->Name());
  }
  return path;
}

// The objects at a path below `from` ("." is `from` itself).
std::vector<const GameObject*> ObjectsAt(const GameObject& from, std::string_view path) {
  std::vector<const GameObject*> current{&from};
  while (!path.empty() && !current.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    std::vector<const GameObject*> next;
    for (const GameObject* object : current)
      for (const auto& child : object->Children())
        if (child->Name() == part) next.push_back(child.get());
    current = std::move(next);
  }
  return current;
}

const char* const MADE_IN_PLAY = "made while the game runs; the level's files do not have it";

// A file the changes go to: the scene file, or the file of a template whose one copy the
// running scene made while the level was composed.
struct Target {
  std::string file;          // as messages show it
  std::string templateName;  // empty for the scene file
  YAML::Node document;
  const GameObject* freshRoot = nullptr;  // the template's root as its file reads now
  const GameObject* liveRoot = nullptr;   // its copy in the running scene
  std::map<std::pair<int, int>, bool> instances;
  bool IsTemplate() const { return freshRoot != nullptr; }
};

// Where the objects below a live object were written: with no target, the scene file (found by
// path); a template's file; or nowhere the save may write, for `refusal`.
struct Region {
  std::optional<std::size_t> target;
  std::string refusal;
};

class ChangeFinder {
 public:
  ChangeFinder(const LoadedLevel& level, const Scene& scene, const LevelSources& sources,
               const SavedSettingFilter& filter, const LoadedLevel* playing)
      : level(level), scene(scene), sources(sources), filter(filter) {
    targets.push_back(Target{sources.scene.file, {}, YAML::Load(sources.scene.text), nullptr, nullptr, {}});
    if (playing)
      for (const auto& [name, root] : playing->templates)
        if (root) templateNames[root.get()] = name;
  }

  std::vector<Change> Run(const std::vector<const GameObject*>& moved, std::vector<std::string>& unsaved) {
    for (const auto& root : level.roots) Walk(*root);
    for (const auto& root : scene.Roots()) WalkLive(*root, Region{}, unsaved);
    for (const GameObject* live : moved)
      if (live) CompareTransform(*live, unsaved);
    return std::move(changes);
  }

  const std::vector<Target>& Targets() const { return targets; }

 private:
  static bool SamePlace(const SourcePlace* a, const SourcePlace* b) {
    return a && b && a->line == b->line && a->column == b->column && a->file == b->file;
  }

  bool IsInstanceAt(Target& target, const SourcePlace& place) {
    const auto key = std::make_pair(place.line, place.column);
    if (auto it = target.instances.find(key); it != target.instances.end()) return it->second;
    const auto object = FindWritten(target.document, target.IsTemplate(), place.line, place.column);
    return target.instances[key] = object && IsInstance(object->body);
  }

  // The object as the file wrote it: the changed object itself, or the instance that copied it.
  const GameObject& Owner(const GameObject& object) {
    const SourcePlace* place = level.PlaceOf(object);
    const GameObject* owner = &object;
    while (owner->Parent() && SamePlace(level.PlaceOf(*owner->Parent()), place)) owner = owner->Parent();
    return *owner;
  }

  // References inside an instance are read from the instance's root; elsewhere from the scene,
  // or, in a template file, from the template's root.
  const GameObject* ReferenceScope(Target& target, const GameObject& owner) {
    for (const GameObject* o = &owner; o; o = o->Parent()) {
      const GameObject& written = Owner(*o);
      if (const SourcePlace* place = level.PlaceOf(written);
          place && place->file == target.file && IsInstanceAt(target, *place))
        return &written;
      o = &written;
    }
    return target.freshRoot;
  }

  // The running counterpart of an object of the target's file.
  const GameObject* LiveOf(const Target& target, const GameObject& fresh) const {
    if (!target.IsTemplate()) return scene.Find(fresh.Path());
    const auto found = ObjectsAt(*target.liveRoot, RelativePath(*target.freshRoot, fresh));
    return found.size() == 1 ? found.front() : nullptr;
  }

  // The region a copy made in the running scene opens: its template's file when the copy is
  // the template's only one and was made while the level was composed.
  Region RegionOfCopy(const GameObject& copy, const Scene::CopyOrigin& origin) {
    const GameObject* original = origin.original.TryGet();
    const auto named = original ? templateNames.find(original) : templateNames.end();
    if (named == templateNames.end()) return Region{std::nullopt, MADE_IN_PLAY};
    const std::string& name = named->second;
    const std::string file = "templates/" + name + ".yaml";
    if (const std::size_t copies = scene.CopiesMadeOf(*original); copies > 1)
      return Region{std::nullopt, "its template " + name + " has " + std::to_string(copies) + " copies; edit " + file +
                                      ", which changes every copy"};
    if (!origin.beforeFirstFrame)
      return Region{std::nullopt, "its template " + name + " is copied while the game runs; edit " + file +
                                      ", which changes every copy"};
    for (std::size_t i = 0; i < targets.size(); ++i)
      if (targets[i].templateName == name) return Region{i, {}};
    const auto source = sources.templates.find(name);
    const GameObject* fresh = level.FindTemplate(name);
    if (source == sources.templates.end() || !fresh)
      return Region{std::nullopt, file + " no longer holds the template"};
    targets.push_back(Target{source->second.file, name, YAML::Load(source->second.text), fresh, &copy, {}});
    return Region{targets.size() - 1, {}};
  }

  // The region of a live object: that of the nearest copy it lies in, else the scene file's.
  Region RegionOf(const GameObject& live) {
    for (const GameObject* o = &live; o; o = o->Parent())
      if (const Scene::CopyOrigin* origin = scene.OriginOf(*o)) return RegionOfCopy(*o, *origin);
    return Region{};
  }

  void Walk(const GameObject& fresh) {
    if (const GameObject* live = scene.Find(fresh.Path())) Compare(0, fresh, *live);
    for (const auto& child : fresh.Children()) Walk(*child);
  }

  // The objects of the running scene that the scene file does not write: those of a template's
  // one copy are compared with the template; the edits of any other are named as not saved.
  void WalkLive(const GameObject& live, Region region, std::vector<std::string>& unsaved) {
    if (const Scene::CopyOrigin* origin = scene.OriginOf(live)) region = RegionOfCopy(live, *origin);
    if (region.target) {
      const Target& target = targets[*region.target];
      const auto fresh = ObjectsAt(*target.freshRoot, RelativePath(*target.liveRoot, live));
      if (fresh.size() == 1 && LiveOf(target, *fresh.front()) == &live)
        Compare(*region.target, *fresh.front(), live);
      else
        NameEdits(live, fresh.empty() ? MADE_IN_PLAY : "another object has the same path", unsaved);
    } else if (!region.refusal.empty()) {
      NameEdits(live, region.refusal, unsaved);
    } else if (filter && FindByPath(Engine::ReferenceScope{&level.roots, nullptr}, live.Path()).empty()) {
      NameEdits(live, MADE_IN_PLAY, unsaved);
    }
    for (const auto& child : live.Children()) WalkLive(*child, region, unsaved);
  }

  // Without a filter nothing tells an edit from the game's own doing, so nothing is named.
  void NameEdits(const GameObject& live, const std::string& reason, std::vector<std::string>& unsaved) const {
    if (!filter) return;
    for (const auto& component : live.Components()) {
      const ComponentType* type =
          component->IsAlive() ? TypeRegistry::Instance().Find(component->DynamicType()) : nullptr;
      if (!type) continue;
      for (const FieldInfo* field : type->AllFields())
        if (!field->runtimeOnly && field->access && field->access->IsLevelData() && filter(*component, field->name))
          unsaved.push_back(live.Path() + ": " + type->name + "." + field->name + " (" + reason + ")");
    }
  }

  Change ChangeAt(std::size_t at, const GameObject& owner, const GameObject& fresh) const {
    Change change;
    change.target = at;
    change.templateFile = targets[at].IsTemplate();
    change.line = level.PlaceOf(owner)->line;
    change.column = level.PlaceOf(owner)->column;
    change.relativePath = PathFrom(owner, fresh);
    return change;
  }

  // Compares an object of the `at`-th target's file with its running counterpart.
  void Compare(std::size_t at, const GameObject& fresh, const GameObject& live) {
    Target& target = targets[at];
    const SourcePlace* place = level.PlaceOf(fresh);
    if (!place || place->file != target.file) return;
    const GameObject& owner = Owner(fresh);
    const GameObject* freshScope = ReferenceScope(target, owner);
    const GameObject* liveScope = freshScope ? LiveOf(target, *freshScope) : nullptr;
    if (freshScope && !liveScope) return;
    const ValueWriter freshWriter(freshScope);
    const ValueWriter liveWriter(liveScope);
    std::map<std::type_index, std::size_t> seen;
    for (const auto& component : fresh.Components()) {
      const std::type_index kind = component->DynamicType();
      const std::size_t index = seen[kind]++;
      const Component* counterpart = NthOfKind(live, kind, index);
      const ComponentType* type = TypeRegistry::Instance().Find(kind);
      if (!counterpart || !type) continue;
      for (const FieldInfo* field : type->AllFields()) {
        if (field->runtimeOnly || !field->access || !field->access->IsLevelData()) continue;
        if (filter && !filter(*counterpart, field->name)) continue;
        if (field->debugOnly && !filter) continue;
        const std::string before = FlowText(*field->access, *component, freshWriter);
        const std::string after = FlowText(*field->access, *counterpart, liveWriter);
        if (before == after) continue;
        Change change = ChangeAt(at, owner, fresh);
        change.className = type->name;
        change.classIndex = index;
        change.field = field->name;
        change.value = after;
        change.shown = live.Path() + ": " + type->name + "." + field->name + ": " + after;
        changes.push_back(std::move(change));
      }
    }
  }

  void CompareTransform(const GameObject& live, std::vector<std::string>& unsaved) {
    const std::string path = live.Path();
    const Region region = RegionOf(live);
    if (!region.refusal.empty()) {
      unsaved.push_back(path + ": transform (" + region.refusal + ")");
      return;
    }
    const std::size_t at = region.target.value_or(0);
    const Target& target = targets[at];
    std::vector<const GameObject*> found;
    if (target.IsTemplate())
      found = ObjectsAt(*target.freshRoot, RelativePath(*target.liveRoot, live));
    else
      for (GameObject* object : FindByPath(Engine::ReferenceScope{&level.roots, nullptr}, path))
        found.push_back(object);
    if (found.empty()) {
      unsaved.push_back(path + ": transform (" + MADE_IN_PLAY + ")");
      return;
    }
    if (found.size() > 1 || LiveOf(target, *found.front()) != &live) {
      unsaved.push_back(path + ": transform (another object has the same path)");
      return;
    }
    const GameObject& fresh = *found.front();
    const SourcePlace* place = level.PlaceOf(fresh);
    if (!place || place->file != target.file) {
      unsaved.push_back(path + ": transform (" + (target.IsTemplate() ? "its template file" : "the scene file") +
                        " does not write it)");
      return;
    }
    const GameObject& owner = Owner(fresh);
    for (const std::string& key : TRANSFORM_KEYS) {
      const std::string after = TransformText(live, key);
      if (after == TransformText(fresh, key)) continue;
      Change change = ChangeAt(at, owner, fresh);
      change.objectKey = true;
      change.field = key;
      change.value = after;
      const glm::vec3 scale = live.GetTransform().LocalScale();
      if (key == "scale" && TidyNumber(scale.x) == TidyNumber(scale.y) && TidyNumber(scale.x) == TidyNumber(scale.z))
        change.uniform = TidyNumber(scale.x);
      change.objectPath = target.IsTemplate() ? RelativePath(*target.freshRoot, fresh) : path;
      change.written = Tidy(TransformValue(live, key));
      change.shown = fmt::format("{}: {}: {}", path, key, after);
      changes.push_back(std::move(change));
    }
  }

  static const Component* NthOfKind(const GameObject& object, std::type_index kind, std::size_t index) {
    for (const auto& component : object.Components())
      if (component->IsAlive() && component->DynamicType() == kind && index-- == 0) return component.get();
    return nullptr;
  }

  const LoadedLevel& level;
  const Scene& scene;
  const LevelSources& sources;
  const SavedSettingFilter& filter;
  std::map<const GameObject*, std::string> templateNames;  // the running level's templates, by root
  std::vector<Target> targets;                             // the scene file first
  std::vector<Change> changes;
};

// The first transform change the loaded texts do not hold, if any.
const Change* UnheldTransform(const LoadedLevel& level, const std::vector<Target>& targets,
                              const std::vector<const Change*>& written) {
  for (const Change* change : written) {
    if (!change->objectKey) continue;
    const Target& target = targets[change->target];
    std::vector<const GameObject*> found;
    if (!target.IsTemplate()) {
      for (GameObject* object : FindByPath(Engine::ReferenceScope{&level.roots, nullptr}, change->objectPath))
        found.push_back(object);
    } else if (const GameObject* root = level.FindTemplate(target.templateName)) {
      found = ObjectsAt(*root, change->objectPath);
    }
    if (found.size() != 1 || !Holds(*found.front(), change->field, change->written)) return change;
  }
  return nullptr;
}

std::string JoinedFiles(const std::vector<std::string>& files) {
  std::string joined;
  for (std::size_t i = 0; i < files.size(); ++i)
    joined += (i == 0 ? "" : i + 1 == files.size() ? " and " : ", ") + files[i];
  return joined;
}

}  // namespace

LevelSaveResult SaveLevel(const std::string& folder, const Scene& scene, const SavedSettingFilter& filter,
                          const std::vector<const GameObject*>& moved, const LoadedLevel* playing) {
  LevelSaveResult result;
  LevelErrors readErrors;
  LevelSources sources = ReadLevelFolder(folder, readErrors);
  LevelLoadResult fresh = readErrors.Empty() ? LoadLevel(sources) : LevelLoadResult{};
  if (!readErrors.Empty() || !fresh.Ok()) {
    const auto lines = readErrors.Empty() ? fresh.ErrorLines() : readErrors.Lines();
    result.message =
        "not saved: the level on disk does not load: " + (lines.empty() ? std::string("?") : lines.front());
    return result;
  }
  std::vector<Change> changes;
  std::vector<Target> targets;
  std::vector<std::string> skipped;
  try {
    ChangeFinder finder(*fresh.level, scene, sources, filter, playing);
    changes = finder.Run(moved, skipped);
    targets = finder.Targets();
  } catch (const YAML::Exception& e) {
    result.message = "not saved: " + sources.scene.file + ": " + e.what();
    return result;
  }
  if (changes.empty()) {
    result.ok = skipped.empty();
    result.message =
        "nothing to save: " +
        (targets.size() == 1 ? sources.scene.file + " already holds" : std::string("the level's files already hold")) +
        " every setting";
    for (const auto& line : skipped) result.message += "; not saved: " + line;
    return result;
  }
  std::vector<std::string*> texts;
  texts.reserve(targets.size());
  for (const Target& target : targets)
    texts.push_back(target.IsTemplate() ? &sources.templates.at(target.templateName).text : &sources.scene.text);
  std::vector<std::string> before;
  before.reserve(texts.size());
  for (const std::string* text : texts) before.push_back(*text);
  std::vector<bool> rewritten(targets.size(), false);
  std::vector<std::size_t> counts(targets.size(), 0);
  std::vector<const Change*> written;
  for (const Change& change : changes) {
    std::string& text = *texts[change.target];
    std::string problem;
    try {
      bool edited = EditText(text, change, problem);
      if (!edited && problem.empty()) {
        edited = EditTree(text, change, problem);
        if (edited) rewritten[change.target] = true;
      }
      if (edited) {
        result.changes.push_back(change.shown);
        written.push_back(&change);
        ++counts[change.target];
      } else
        skipped.push_back(change.shown + " (" + (problem.empty() ? "cannot be written there" : problem) + ")");
    } catch (const YAML::Exception& e) {
      skipped.push_back(change.shown + " (" + e.what() + ")");
    }
  }
  auto refuse = [&result](std::string message) {
    result.changes.clear();
    result.rewritten = false;
    result.message = std::move(message);
    return result;
  };
  const LevelLoadResult check = LoadLevel(sources);
  if (!check.Ok()) {
    const auto lines = check.ErrorLines();
    return refuse("not saved: the edited file would not load: " + (lines.empty() ? std::string("?") : lines.front()));
  }
  if (const Change* unheld = UnheldTransform(*check.level, targets, written))
    return refuse("not saved: the edited file would not hold " + unheld->shown +
                  " (another entry of the file sets it too)");
  std::vector<std::string> saved;  // "2 change(s) to FILE"
  std::vector<std::string> writtenFiles;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (counts[i] == 0 || *texts[i] == before[i]) continue;
    const std::filesystem::path path =
        targets[i].IsTemplate() ? std::filesystem::path(folder) / "templates" / (targets[i].templateName + ".yaml")
                                : std::filesystem::path(folder) / "scene.yaml";
    if (const auto error = Io::WriteFileAtomic(path, *texts[i])) {
      std::string message = "not saved: " + *error;
      if (!writtenFiles.empty())
        message += " (" + JoinedFiles(writtenFiles) + (writtenFiles.size() == 1 ? " was" : " were") + " written)";
      return refuse(std::move(message));
    }
    writtenFiles.push_back(targets[i].file);
    std::string shown =
        (saved.empty() ? std::to_string(counts[i]) + " change(s) to " : std::to_string(counts[i]) + " to ") +
        targets[i].file;
    if (rewritten[i]) {
      shown += " (written out whole; its comments are gone)";
      result.rewritten = true;
    }
    saved.push_back(std::move(shown));
  }
  result.ok = skipped.empty();
  result.message = saved.empty() ? "nothing saved" : "saved " + JoinedFiles(saved);
  for (const auto& line : skipped) result.message += "; not saved: " + line;
  return result;
}

}  // namespace Orvane::Engine
