#include "engine/level/LevelSaver.h"

#include <fcntl.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <typeindex>

#include "engine/Scene.h"
#include "engine/TypeRegistry.h"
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
  int line = 0;             // the place of the object written in the file (1-based)
  int column = 0;
  std::string relativePath;  // from that object to the changed one; empty for itself
  bool objectKey = false;    // `field` is the object's own key ("position"), not a component's
  std::string className;
  std::size_t classIndex = 0;  // the how-many-th component of its class on the object
  std::string field;
  std::string value;    // in flow style
  std::string uniform;  // a scale with three equal parts as one number, for files that write it so
  std::string objectPath;  // the changed object's path, to read a transform back
  glm::vec3 written{0.0f};  // the transform value as written, rounded
  std::string shown;       // "Path: Class.field: value"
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

std::optional<ObjectEntry> FindObject(const YAML::Node& list, int line, int column, int depth = 0) {
  if (!list.IsSequence() || depth > 200) return std::nullopt;
  for (auto item = list.begin(); item != list.end(); ++item) {
    if (!item->IsMap() || item->size() != 1) continue;
    const auto entry = item->begin();
    if (IsAt(entry->first, line, column)) return ObjectEntry{*item, entry->first.Scalar(), entry->second};
    if (entry->second.IsMap())
      if (auto found = FindObject(FindKey(entry->second, "children"), line, column, depth + 1)) return found;
  }
  return std::nullopt;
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
    if (before == start + 1) text.insert(last, entry);
    else text.insert(before, ", " + entry);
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
  const auto object = FindObject(FindKey(document, "objects"), change.line, change.column);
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
      if (!overrides.IsDefined()) return InsertEntry(text, body, "set: {" + KeyText(settingKey) + ": " + change.value + "}");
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
  if (!components.IsDefined()) return InsertEntry(text, body, "components: {" + KeyText(change.className) + ": " + settings + "}");
  const YAML::Node own = ComponentSettings(components, change.className, change.classIndex);
  if (!own.IsDefined()) return false;
  return SetInMap(text, own, change.field, change.value);
}

// The same change made on the document's tree, which is then written out whole.
bool EditTree(std::string& text, const Change& change, std::string& problem) {
  YAML::Node document = YAML::Load(text);
  auto object = FindObject(FindKey(document, "objects"), change.line, change.column);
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
    if (change.relativePath.empty() && change.objectKey && !overridden) body[settingKey] = value;
    else if (change.relativePath.empty()) body["set"][settingKey] = value;
    else body["set"][OverridePathKey(change.relativePath)][settingKey] = value;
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
  for (const GameObject* o = &object; o && o != &ancestor; o = o->Parent())
    path = path.empty() ? o->Name() : o->Name() + "/" + path;
  return path;
}

class ChangeFinder {
 public:
  ChangeFinder(const LoadedLevel& level, const Scene& scene, const YAML::Node& document, const SavedSettingFilter& filter)
      : level(level), scene(scene), filter(filter), objects(FindKey(document, "objects")) {}

  std::vector<Change> Run(const std::vector<const GameObject*>& moved, std::vector<std::string>& unsaved) {
    for (const auto& root : level.roots) Walk(*root);
    for (const GameObject* live : moved)
      if (live) CompareTransform(*live, unsaved);
    return std::move(changes);
  }

 private:
  static bool SamePlace(const SourcePlace* a, const SourcePlace* b) {
    return a && b && a->line == b->line && a->column == b->column && a->file == b->file;
  }

  bool IsInstanceAt(const SourcePlace& place) {
    const auto key = std::make_pair(place.line, place.column);
    if (auto it = instances.find(key); it != instances.end()) return it->second;
    const auto object = FindObject(objects, place.line, place.column);
    return instances[key] = object && IsInstance(object->body);
  }

  // The object as the file wrote it: the changed object itself, or the instance that copied it.
  const GameObject& Owner(const GameObject& object) {
    const SourcePlace* place = level.PlaceOf(object);
    const GameObject* owner = &object;
    while (owner->Parent() && SamePlace(level.PlaceOf(*owner->Parent()), place)) owner = owner->Parent();
    return *owner;
  }

  // References inside an instance are read from the instance's root; elsewhere from the scene.
  const GameObject* ReferenceScope(const GameObject& owner) {
    for (const GameObject* o = &owner; o; o = o->Parent()) {
      const GameObject& written = Owner(*o);
      if (const SourcePlace* place = level.PlaceOf(written); place && IsInstanceAt(*place)) return &written;
      o = &written;
    }
    return nullptr;
  }

  void Walk(const GameObject& fresh) {
    if (const GameObject* live = scene.Find(fresh.Path())) Compare(fresh, *live);
    for (const auto& child : fresh.Children()) Walk(*child);
  }

  void Compare(const GameObject& fresh, const GameObject& live) {
    const SourcePlace* place = level.PlaceOf(fresh);
    if (!place || place->file != level.sceneFile) return;
    const GameObject& owner = Owner(fresh);
    const GameObject* freshScope = ReferenceScope(owner);
    const GameObject* liveScope = freshScope ? scene.Find(freshScope->Path()) : nullptr;
    if (freshScope && !liveScope) return;
    const ValueWriter freshWriter(freshScope);
    const ValueWriter liveWriter(liveScope);
    std::map<std::type_index, std::size_t> seen;
    for (const auto& component : fresh.Components()) {
      const std::type_index kind = typeid(*component);
      const std::size_t index = seen[kind]++;
      const Component* counterpart = NthOfKind(live, kind, index);
      const ComponentType* type = TypeRegistry::Instance().Find(kind);
      if (!counterpart || !type) continue;
      for (const FieldInfo* field : type->AllFields()) {
        if (field->runtimeOnly || !field->access || !field->access->IsLevelData()) continue;
        if (filter && !filter(*counterpart, field->name)) continue;
        const std::string before = FlowText(*field->access, *component, freshWriter);
        const std::string after = FlowText(*field->access, *counterpart, liveWriter);
        if (before == after) continue;
        Change change;
        change.line = level.PlaceOf(owner)->line;
        change.column = level.PlaceOf(owner)->column;
        change.relativePath = PathFrom(owner, fresh);
        change.className = type->name;
        change.classIndex = index;
        change.field = field->name;
        change.value = after;
        change.shown = fresh.Path() + ": " + type->name + "." + field->name + ": " + after;
        changes.push_back(std::move(change));
      }
    }
  }

  void CompareTransform(const GameObject& live, std::vector<std::string>& unsaved) {
    const std::string path = live.Path();
    const std::vector<GameObject*> found = FindByPath(Engine::ReferenceScope{&level.roots, nullptr}, path);
    if (found.empty()) {
      unsaved.push_back(path + ": transform (made while the game runs; the level's files do not have it)");
      return;
    }
    if (found.size() > 1 || scene.Find(path) != &live) {
      unsaved.push_back(path + ": transform (another object has the same path)");
      return;
    }
    const GameObject& fresh = *found.front();
    const SourcePlace* place = level.PlaceOf(fresh);
    if (!place || place->file != level.sceneFile) {
      unsaved.push_back(path + ": transform (the scene file does not write it)");
      return;
    }
    const GameObject& owner = Owner(fresh);
    for (const std::string& key : TRANSFORM_KEYS) {
      const std::string after = TransformText(live, key);
      if (after == TransformText(fresh, key)) continue;
      Change change;
      change.line = level.PlaceOf(owner)->line;
      change.column = level.PlaceOf(owner)->column;
      change.relativePath = PathFrom(owner, fresh);
      change.objectKey = true;
      change.field = key;
      change.value = after;
      const glm::vec3 scale = live.GetTransform().LocalScale();
      if (key == "scale" && TidyNumber(scale.x) == TidyNumber(scale.y) && TidyNumber(scale.x) == TidyNumber(scale.z))
        change.uniform = TidyNumber(scale.x);
      change.objectPath = path;
      change.written = Tidy(TransformValue(live, key));
      change.shown = path + ": " + key + ": " + after;
      changes.push_back(std::move(change));
    }
  }

  static const Component* NthOfKind(const GameObject& object, std::type_index kind, std::size_t index) {
    for (const auto& component : object.Components())
      if (component->IsAlive() && std::type_index(typeid(*component)) == kind && index-- == 0) return component.get();
    return nullptr;
  }

  const LoadedLevel& level;
  const Scene& scene;
  const SavedSettingFilter& filter;
  YAML::Node objects;
  std::map<std::pair<int, int>, bool> instances;
  std::vector<Change> changes;
};

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error) {
  const std::filesystem::path target(path);
  const std::string temporary = path + ".saving";
  auto fail = [&](const char* step) {
    error = "cannot write '" + path + "': " + step + " failed (" + std::strerror(errno) + ")";
    ::unlink(temporary.c_str());
    return false;
  };
  const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return fail("creating the temporary file");
  for (std::size_t written = 0; written < text.size();) {
    const ssize_t put = ::write(file, text.data() + written, text.size() - written);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) {
      ::close(file);
      return fail("writing");
    }
    written += static_cast<std::size_t>(put);
  }
  if (::fsync(file) != 0) {
    ::close(file);
    return fail("flushing to disk");
  }
  if (::close(file) != 0) return fail("closing");
  if (std::rename(temporary.c_str(), path.c_str()) != 0) return fail("replacing the old file");
  const std::string folder = target.parent_path().empty() ? "." : target.parent_path().string();
  const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    ::fsync(directory);
    ::close(directory);
  }
  return true;
}

// The first transform change the loaded text does not hold, if any.
const Change* UnheldTransform(const LoadedLevel& level, const std::vector<const Change*>& written) {
  for (const Change* change : written) {
    if (!change->objectKey) continue;
    const auto found = FindByPath(Engine::ReferenceScope{&level.roots, nullptr}, change->objectPath);
    if (found.size() != 1 || !Holds(*found.front(), change->field, change->written)) return change;
  }
  return nullptr;
}

LevelSaveResult SaveLevel(const std::string& folder, const Scene& scene, const SavedSettingFilter& filter,
                          const std::vector<const GameObject*>& moved) {
  LevelSaveResult result;
  LevelErrors readErrors;
  LevelSources sources = ReadLevelFolder(folder, readErrors);
  LevelLoadResult fresh = readErrors.Empty() ? LoadLevel(sources) : LevelLoadResult{};
  if (!readErrors.Empty() || !fresh.Ok()) {
    const auto lines = readErrors.Empty() ? fresh.ErrorLines() : readErrors.Lines();
    result.message = "not saved: the level on disk does not load: " + (lines.empty() ? std::string("?") : lines.front());
    return result;
  }
  std::string text = sources.scene.text;
  std::vector<Change> changes;
  std::vector<std::string> skipped;
  try {
    changes = ChangeFinder(*fresh.level, scene, YAML::Load(text), filter).Run(moved, skipped);
  } catch (const YAML::Exception& e) {
    result.message = "not saved: " + sources.scene.file + ": " + e.what();
    return result;
  }
  if (changes.empty()) {
    result.ok = skipped.empty();
    result.message = "nothing to save: " + sources.scene.file + " already holds every setting";
    for (const auto& line : skipped) result.message += "; not saved: " + line;
    return result;
  }
  std::vector<const Change*> written;
  for (const Change& change : changes) {
    std::string problem;
    try {
      bool edited = EditText(text, change, problem);
      if (!edited && problem.empty()) {
        edited = EditTree(text, change, problem);
        result.rewritten = result.rewritten || edited;
      }
      if (edited) {
        result.changes.push_back(change.shown);
        written.push_back(&change);
      } else skipped.push_back(change.shown + " (" + (problem.empty() ? "cannot be written there" : problem) + ")");
    } catch (const YAML::Exception& e) {
      skipped.push_back(change.shown + " (" + e.what() + ")");
    }
  }
  sources.scene.text = text;
  const LevelLoadResult check = LoadLevel(sources);
  if (!check.Ok()) {
    const auto lines = check.ErrorLines();
    result.message = "not saved: the edited file would not load: " + (lines.empty() ? std::string("?") : lines.front());
    return result;
  }
  if (const Change* unheld = UnheldTransform(*check.level, written)) {
    result.message = "not saved: the edited file would not hold " + unheld->shown +
                     " (another entry of the file sets it too)";
    return result;
  }
  std::string error;
  if (!WriteFileAtomically((std::filesystem::path(folder) / "scene.yaml").string(), text, error)) {
    result.message = "not saved: " + error;
    return result;
  }
  result.ok = skipped.empty();
  result.message = "saved " + std::to_string(result.changes.size()) + " change(s) to " + sources.scene.file;
  if (result.rewritten) result.message += " (written out whole; its comments are gone)";
  for (const auto& line : skipped) result.message += "; not saved: " + line;
  return result;
}

}  // namespace Orvane::Engine
