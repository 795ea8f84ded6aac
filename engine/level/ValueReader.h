#pragma once
// What reading one file of level data shares between the value kinds: where the value stands
// (file, object path, setting) for error messages, and the references read so far. References
// are bound only once the whole file has been read, since they may point at objects written
// further down; ResolveReferences binds them and reports those that reach nothing or the wrong
// kind of thing.
#include <functional>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/level/LevelError.h"
#include "engine/level/ObjectPath.h"

namespace YAML {
class Node;
}

namespace Orvane::Engine {

class ValueReader {
 public:
  // Finds a template's root by name; on failure returns null and sets `error` (left empty when
  // the template's own faults have been reported already).
  using TemplateLookup = std::function<GameObject*(std::string_view name, std::string& error)>;
  // Binds a reference to its target; returns what was wrong, or nothing.
  using ObjectBinder = std::function<std::string(GameObject& target, std::string_view componentName)>;
  using TemplateBinder = std::function<std::string(const std::string& name, GameObject& root)>;

  ValueReader(LevelErrors& errors, std::string file);
  ValueReader(const ValueReader&) = delete;
  ValueReader& operator=(const ValueReader&) = delete;

  const std::string& File() const { return file; }
  // The level's folder, which the level's own files (images) are named relative to.
  void SetLevelFolder(std::string folder) { levelFolder = std::move(folder); }
  const std::string& LevelFolder() const { return levelFolder; }
  void SetObjectPath(std::string path) { objectPath = std::move(path); }
  const std::string& ObjectPath() const { return objectPath; }
  void SetSetting(std::string name) { setting = std::move(name); }
  const std::string& Setting() const { return setting; }
  // Where "@Path" references resolve; "@/Path" always resolves from the file's own scope.
  void SetScope(ReferenceScope value) { scope = value; }
  const ReferenceScope& Scope() const { return scope; }
  void SetFileScope(ReferenceScope value) { fileScope = value; }
  void SetTemplateLookup(TemplateLookup lookup) { findTemplate = std::move(lookup); }

  // The error's place: file, line and column of `at`, the current object path and setting.
  LevelError PlaceOf(const YAML::Node& at) const;
  void Error(const YAML::Node& at, std::string message);
  // A warning at `at`'s place: the value is used, the level still loads.
  void Warning(const YAML::Node& at, std::string message);
  // "expected WHAT, got TEXT-OF-AT".
  void Expected(const YAML::Node& at, std::string_view what);
  // How a value is quoted in messages: its text for a scalar, "a list", "a map" or "nothing".
  static std::string TextOf(const YAML::Node& node);
  std::size_t ErrorCount() const { return errors.Count(); }
  LevelErrors& Errors() { return errors; }

  // A setting is about to be read (again) into `slot`: references read into it before are
  // dropped, so a setting given twice never leaves a binding into replaced storage.
  void BeginSlot(const void* slot);
  // `text` is "@Path/To/Object" or "@Path/To/Object:ComponentClass".
  void ReferToObject(const YAML::Node& at, std::string_view text, ObjectBinder bind);
  void ReferToTemplate(const YAML::Node& at, std::string_view name, TemplateBinder bind);
  // Binds every reference read since the last call, in reading order. Template references are
  // bound too unless `templatesLater`, which leaves them for TakeTemplateReferences.
  void ResolveReferences(bool templatesLater = false);

  struct TemplateReference {
    LevelError place;
    std::string name;
    TemplateBinder bind;
  };
  // Template references kept back by ResolveReferences(true), for the loader to bind once every
  // template exists.
  std::vector<TemplateReference> TakeTemplateReferences() { return std::move(laterTemplates); }

 private:
  struct Pending {
    LevelError place;
    ReferenceScope scope;
    std::string written;  // as in the file, for messages
    std::string path;
    std::string component;
    ObjectBinder bindObject;
    TemplateBinder bindTemplate;
    bool live = true;
  };
  void Remember(Pending pending);

  LevelErrors& errors;
  std::string file;
  std::string levelFolder;
  std::string objectPath;
  std::string setting;
  ReferenceScope scope;
  ReferenceScope fileScope;
  TemplateLookup findTemplate;
  const void* slot = nullptr;
  std::vector<Pending> pending;
  std::vector<TemplateReference> laterTemplates;
  std::unordered_map<const void*, std::vector<std::size_t>> pendingBySlot;
};

// Scalar readers shared by the value kinds. Each reports its own error at `node` and returns
// false when the text is not of its kind.
bool ReadInteger(const YAML::Node& node, int& out, ValueReader& reader);
bool ReadInteger(const YAML::Node& node, std::int64_t& out, ValueReader& reader);
bool ReadNumber(const YAML::Node& node, float& out, ValueReader& reader, bool allowInfinite = false);
bool ReadBoolean(const YAML::Node& node, bool& out, ValueReader& reader);
bool ReadText(const YAML::Node& node, std::string& out, ValueReader& reader);
// The number in a scalar's text, if it is one (no locale, no trailing characters).
bool ParseNumberText(std::string_view text, double& out);

}  // namespace Orvane::Engine
