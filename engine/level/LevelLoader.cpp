/*
 * Turns the YAML text of a level into GameObject trees, collecting faults along the way instead of
 * stopping at the first one. ReadLevelFolder gathers the files, then a Loader builds the
 * templates, the scene's objects and last the references to templates that had to wait. Templates
 * and scene go through the same BuildObject, which copies an already built template for an
 * instance, reads the object's own keys and then applies its 'set' overrides. One ValueReader per
 * file carries the current object path, setting and reference scope, so these must be set before a
 * value is read or a fault reported. A level is handed out only when no error was added, and the
 * checked entry points run the level checks after that.
 */
#include "engine/level/LevelLoader.h"

#include <sys/stat.h>
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <exception>
#include <set>
#include <system_error>

#include "engine/reflect/TypeRegistry.h"
#include "engine/io/FileIo.h"
#include "engine/level/LevelChecks.h"
#include "engine/level/NearestName.h"
#include "engine/level/ObjectPath.h"
#include "engine/level/ValueReader.h"
#include "engine/level/ValueReading.h"
#include "engine/physics/Layers.h"
#include "engine/render/ImageFile.h"

namespace Orvane::Engine {
namespace {

// Used only to suggest a close name for an unknown key. Which keys are accepted is decided by the
// branches in BuildObject, so a new key has to be added in both places.
const std::vector<std::string> OBJECT_KEYS = {"template", "layer",      "active",   "position", "rotation",
                                              "scale",    "components", "children", "set",      "editorOnly"};
// Gates ReadObjectKey, and so decides which object keys work both on an object and inside 'set'. A
// key listed here without a branch there would be accepted and silently ignored, because that
// method returns true for any listed key.
const std::vector<std::string> OVERRIDE_OBJECT_KEYS = {"layer", "active", "position", "rotation", "scale"};

bool IsOneOf(const std::string& key, const std::vector<std::string>& keys) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::vector<std::string> RegisteredClassNames() {
  std::vector<std::string> names;
  for (const auto& [name, type] : TypeRegistry::Instance().ByName()) names.push_back(name);
  return names;
}

// The registered class name of the component or one of its registered bases.
bool IsOfClass(const Component& component, std::string_view className) {
  const ComponentType* type = TypeRegistry::Instance().Find(typeid(component));
  // Walks from the component's own class up through its bases. The walk ends at a class without a
  // base or with an unregistered one, and the guard of 64 steps ends it even if the registered
  // bases form a loop.
  for (int guard = 0; type && guard < 64; ++guard) {
    if (type->name == className) return true;
    type = type->base ? TypeRegistry::Instance().Find(*type->base) : nullptr;
  }
  return false;
}

// Keys of one map, each seen once: a key given twice is reported and skipped.
class KeyCheck {
 public:
  // Keys are remembered for the life of the object, so each map needs a KeyCheck of its own;
  // sharing one would report a key that two different maps both use.
  explicit KeyCheck(ValueReader& reader) : reader(reader) {}
  // The key's text, or nothing (reported) when it is not a text or is given twice.
  bool Take(const YAML::Node& key, std::string& text) {
    if (!key.IsScalar()) {
      reader.Expected(key, "a name");
      return false;
    }
    text = key.Scalar();
    if (!seen.insert(text).second) {
      reader.Error(key, "'" + text + "' is given twice");
      return false;
    }
    return true;
  }

 private:
  ValueReader& reader;
  std::set<std::string> seen;
};

// The root counts too: a root with two childless children gives 3. Instantiate relies on the
// result being at least 1 when it subtracts the root.
std::size_t CountObjects(const GameObject& root) {
  std::size_t count = 1;
  for (const auto& child : root.Children()) count += CountObjects(*child);
  return count;
}

// Height in levels, with a childless object at 1; a root with a child that has a child gives 3.
// Added to the depth of an instance, it tells how deep the copy will reach.
int TreeHeight(const GameObject& root) {
  int height = 0;
  for (const auto& child : root.Children()) height = std::max(height, TreeHeight(*child));
  return height + 1;
}

// Builds one level, once: Run fills `level` and `errors`, both owned by the caller, as is
// `sources`, whose strings the template entries point into. All three must outlive the loader.
class Loader {
 public:
  Loader(const LevelSources& sources, LevelErrors& errors, LoadedLevel& level)
      : sources(sources), errors(errors), level(level) {
    // Every entry exists before building starts and none is added later, so references to entries
    // stay valid while one template's build sets off another's.
    for (const auto& [name, source] : sources.templates) templates[name].source = &source;
    for (const auto& [name, entry] : templates) templateNames.push_back(name);
  }

  void Run() {
    if (sources.templates.size() > MAX_LEVEL_TEMPLATES) {
      errors.Add({sources.folder, 0, 0, "", "",
                  "the level has more than " + std::to_string(MAX_LEVEL_TEMPLATES) + " templates"});
      return;
    }
    // Every template is read, used or not, so that validation sees all of them.
    for (auto& [name, entry] : templates)
      if (entry.state == State::Unbuilt) BuildTemplate(name, entry);
    BuildScene();
    // These references are bound last, when every template has had its build. FindTemplate then
    // only looks up, so the list does not grow while it is walked.
    for (auto& reference : laterTemplates) {
      std::string problem;
      GameObject* root = FindTemplate(reference.name, problem);
      if (root) problem = reference.bind(reference.name, *root);
      // A known template that failed to build gives a null root and no problem text, so its own
      // fault is not followed by another one for each reference to it.
      if (!problem.empty()) {
        reference.place.message = std::move(problem);
        errors.Add(std::move(reference.place));
      }
    }
  }

 private:
  enum class State { Unbuilt, Building, Built };
  // `root` points into the tree owned by level.templates. A null root in state Built means that
  // the build failed; in state Building it means that the tree is not ready yet. The count and
  // height are measured once, so that instances need not walk the tree again.
  struct TemplateEntry {
    const LevelSource* source = nullptr;
    State state = State::Unbuilt;
    GameObject* root = nullptr;
    std::size_t objectCount = 0;
    int height = 0;
  };

  // The lambda captures this loader, so a reader given it must not be used after the loader is
  // gone. The readers here are locals of the loader's own methods.
  ValueReader::TemplateLookup Lookup() {
    return [this](std::string_view name, std::string& error) { return FindTemplate(name, error); };
  }

  GameObject* FindTemplate(std::string_view name, std::string& error) {
    auto it = templates.find(std::string(name));
    if (it == templates.end()) {
      error = "unknown template '" + std::string(name) + "'" + DidYouMean(name, templateNames);
      return nullptr;
    }
    // Builds on first use, whatever the order of the names. A template still in state Building is
    // returned as null with `error` left alone, since only an unknown name sets the text.
    if (it->second.state == State::Unbuilt) BuildTemplate(it->first, it->second);
    return it->second.root;
  }

  YAML::Node Parse(const LevelSource& source) {
    // Checked here as well as in ReadFile, because sources can be handed to LoadLevel without
    // having come from a folder.
    if (source.text.size() > MAX_LEVEL_FILE_BYTES) {
      errors.Add({source.file, 0, 0, "", "",
                  "the file is larger than " + std::to_string(MAX_LEVEL_FILE_BYTES >> 20) + " MiB"});
      return {};
    }
    try {
      return YAML::Load(source.text);
    } catch (const YAML::Exception& e) {
      errors.Add({source.file, std::max(e.mark.line, 0) + 1, std::max(e.mark.column, 0) + 1, "", "",
                  "syntax error: " + e.msg});
    } catch (const std::exception& e) {
      errors.Add({source.file, 0, 0, "", "", std::string("cannot read the file: ") + e.what()});
    }
    // A default node is null, just like the document of an empty file. Callers therefore compare
    // the error count before and after to tell a failed parse from an empty file.
    return {};
  }

  void BuildTemplate(const std::string& name, TemplateEntry& entry) {
    // Marked before anything is read, so that a template reached again from inside its own build
    // is seen as a cycle by Instantiate rather than built without end.
    entry.state = State::Building;
    buildStack.push_back(name);
    ValueReader reader(errors, entry.source->file);
    reader.SetLevelFolder(sources.folder);
    reader.SetTemplateLookup(Lookup());
    try {
      const std::size_t before = errors.Count();
      const YAML::Node document = Parse(*entry.source);
      if (document.IsDefined() && !document.IsNull()) {
        std::unique_ptr<GameObject> root = BuildObject(document, reader, "", 0, true);
        if (root) {
          // The raw pointer and both measurements are taken before the tree is moved into
          // level.templates; moving the owner leaves the object itself where it is.
          entry.root = root.get();
          entry.objectCount = CountObjects(*root);
          entry.height = TreeHeight(*root);
          level.templates[name] = std::move(root);
        }
        reader.ResolveReferences(true);
      } else if (errors.Count() == before) {
        errors.Add({entry.source->file, 0, 0, "", "", "the template file is empty; expected one object 'Name: {...}'"});
      }
    } catch (const std::exception& e) {
      errors.Add({entry.source->file, 0, 0, "", "", std::string("cannot read the template: ") + e.what()});
    }
    // These steps stand after the try block so that they run after a failure too. Marking a failed
    // template Built keeps it from being parsed again, and its faults from being repeated, at each
    // use.
    TakeLaterTemplates(reader);
    buildStack.pop_back();
    entry.state = State::Built;
  }

  void TakeLaterTemplates(ValueReader& reader) {
    for (auto& reference : reader.TakeTemplateReferences()) laterTemplates.push_back(std::move(reference));
  }

  void BuildScene() {
    ValueReader reader(errors, sources.scene.file);
    reader.SetLevelFolder(sources.folder);
    // The scope points at the list of roots itself, not at a copy, so objects added further down
    // in this method are part of it by the time references are resolved.
    const ReferenceScope sceneScope{&level.roots, nullptr};
    reader.SetScope(sceneScope);
    reader.SetFileScope(sceneScope);
    reader.SetTemplateLookup(Lookup());
    try {
      const std::size_t before = errors.Count();
      const YAML::Node document = Parse(sources.scene);
      // A file that could not be parsed comes back as a null node; without this return it would be
      // reported a second time, as empty.
      if (errors.Count() != before) return;
      if (!document.IsMap()) {
        if (document.IsNull())
          errors.Add(
              {sources.scene.file, 0, 0, "", "", "the scene file is empty; expected 'objects:' and a list of objects"});
        else
          reader.Expected(document, "a scene: a map with 'objects:' and a list of objects");
        return;
      }
      KeyCheck keys(reader);
      for (auto it = document.begin(); it != document.end(); ++it) {
        std::string key;
        if (!keys.Take(it->first, key)) continue;
        if (key != "objects") {
          reader.Error(it->first, "unknown key '" + key + "'; expected 'objects'");
          continue;
        }
        const YAML::Node list = it->second;
        // 'objects:' with nothing after it is accepted and gives a scene without objects.
        if (list.IsNull()) continue;
        if (!list.IsSequence()) {
          reader.Expected(list, "a list of objects");
          continue;
        }
        // A faulty object comes back as null and is left out, while the ones after it are still
        // built, so that their faults show up in the same run.
        for (auto object = list.begin(); object != list.end(); ++object)
          if (auto built = BuildObject(*object, reader, "", 0, false)) level.roots.push_back(std::move(built));
      }
      reader.ResolveReferences(true);
    } catch (const std::exception& e) {
      errors.Add({sources.scene.file, 0, 0, "", "", std::string("cannot read the scene: ") + e.what()});
    }
    TakeLaterTemplates(reader);
  }

  SourcePlace PlaceOf(const ValueReader& reader, const YAML::Node& node) const {
    const LevelError place = reader.PlaceOf(node);
    return {place.file, place.line, place.column};
  }

  // Gives a whole copied tree the place where the instance is written, so that a later message
  // about any object in the copy leads to the instance and not into the template's file.
  void SetPlaces(const GameObject& object, const SourcePlace& place) {
    level.SetPlace(object, place);
    for (const auto& child : object.Children()) SetPlaces(*child, place);
  }

  // Builds one object with everything below it, for templates and scene alike. Null means that the
  // object was refused and its parent goes on without it; faults inside an accepted object are
  // reported but leave the object in place. `depth` counts from the root of the current file, 0
  // for a root, and `parentPath` serves messages and tells roots from children.
  std::unique_ptr<GameObject> BuildObject(const YAML::Node& entry, ValueReader& reader, const std::string& parentPath,
                                          int depth, bool templateRoot) {
    reader.SetObjectPath(parentPath);
    reader.SetSetting("");
    // Depths 0 to 99 pass, which makes 100 levels.
    if (depth >= MAX_OBJECT_DEPTH) {
      reader.Error(entry, "objects are nested deeper than " + std::to_string(MAX_OBJECT_DEPTH) + " levels");
      return nullptr;
    }
    // A template is built where it is first used, inside the object that uses it, so templates
    // holding templates nest the building of their objects. Past the bound the building stops
    // here rather than going deeper (a chain of thousands of templates would exhaust the stack).
    if (buildingDepth >= MAX_BUILD_NESTING) {
      reader.Error(entry, "templates and objects are nested deeper than " + std::to_string(MAX_BUILD_NESTING) +
                              " levels (templates in use: " + BuildChain() + ")");
      return nullptr;
    }
    ++buildingDepth;
    // Takes the level back on every way out, the early returns and exceptions included. A missed
    // decrement would use up the bound for objects built later.
    struct Leave {
      int& depth;
      ~Leave() { --depth; }
    } leave{buildingDepth};
    if (!entry.IsMap() || entry.size() != 1) {
      reader.Expected(entry, "an object written as 'Name: {...}'");
      return nullptr;
    }
    // Counted before the object is made, so that the limit bounds the work done and not only the
    // result. For an instance this 1 stands for the copied root.
    if (!CountObject(reader, entry, 1)) return nullptr;
    const auto first = entry.begin();
    const YAML::Node nameNode = first->first;
    const YAML::Node body = first->second;
    if (!nameNode.IsScalar() || nameNode.Scalar().empty()) {
      reader.Expected(nameNode, "an object name");
      return nullptr;
    }
    const std::string& name = nameNode.Scalar();
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    // '/' joins the names of a path and a leading '@' starts a reference, so a name holding them
    // could not be told from a path or a reference.
    if (name.find_first_of("/:") != std::string::npos || name == "." || name.front() == '@') {
      reader.Error(nameNode, "an object name cannot contain '/' or ':', be '.' or start with '@'");
      return nullptr;
    }
    reader.SetObjectPath(path);
    if (!body.IsNull() && !body.IsMap()) {
      reader.Expected(body, "the object's settings as a map");
      return nullptr;
    }

    std::unique_ptr<GameObject> object;
    // `instance` says that a template was asked for, `copied` further down that a copy was made.
    // When the copy fails, a plain object takes its place so that the remaining keys are still
    // read and their faults reported.
    bool instance = false;
    if (body.IsMap())
      if (const YAML::Node templateNode = FindKey(body, "template")) {
        instance = true;
        object = Instantiate(templateNode, reader, depth);
        reader.SetObjectPath(path);
        reader.SetSetting("");
      }
    const bool copied = object != nullptr;
    if (!object) object = std::make_unique<GameObject>(name);
    // A copy still carries the name of the template's root, so the name written at the instance
    // replaces it.
    object->SetName(name);
    // A copy needs places for all its objects at once. A new object has no children yet, and each
    // child gets its own place when it is built.
    if (copied)
      SetPlaces(*object, PlaceOf(reader, nameNode));
    else
      level.SetPlace(*object, PlaceOf(reader, nameNode));

    // Saved so that siblings and the parent's remaining keys resolve in the scope they had before.
    // The returns above this line change no scope and so have nothing to restore.
    const ReferenceScope outer = reader.Scope();
    // Tested before `instance`, because a template's root may itself be an instance of another
    // template and must then still set the file scope as well.
    if (templateRoot) {
      reader.SetScope({nullptr, object.get()});
      reader.SetFileScope({nullptr, object.get()});
    } else if (instance) {
      // Inside an instance, "@Path" means the instance's own objects.
      reader.SetScope({nullptr, object.get()});
    }

    // A default yaml-cpp node is null yet counts as defined, so without a 'set' key ApplyOverrides
    // is still entered and leaves at its null test.
    YAML::Node overrides;
    if (body.IsMap()) {
      KeyCheck keys(reader);
      for (auto it = body.begin(); it != body.end(); ++it) {
        reader.SetObjectPath(path);
        reader.SetSetting("");
        std::string key;
        if (!keys.Take(it->first, key)) continue;
        const YAML::Node value = it->second;
        // Handled above, before the other keys, since they must act on the copy wherever
        // 'template' stands in the map. It still passes the key check, so a second one is
        // reported.
        if (key == "template") continue;
        if (ReadObjectKey(*object, key, value, reader)) continue;
        if (key == "editorOnly") {
          reader.SetSetting(key);
          bool editorOnly = false;
          // An empty parent path alone is not enough: a template's root has one too. 'editorOnly:
          // false' on a proper object is accepted and marks nothing.
          if (!parentPath.empty() || templateRoot)
            reader.Error(it->first, "'editorOnly' marks an object of the scene file's own list; this object is " +
                                        std::string(templateRoot ? "a template's root" : "inside another"));
          else if (ReadBoolean(value, editorOnly, reader) && editorOnly)
            level.MarkEditorOnly(*object);
          continue;
        }
        if (key == "components") {
          ReadComponents(*object, value, reader, path);
        } else if (key == "children") {
          if (value.IsNull()) continue;
          if (!value.IsSequence()) {
            reader.Expected(value, "a list of child objects");
            continue;
          }
          // In an instance these children join the ones copied from the template rather than
          // replacing them.
          for (auto child = value.begin(); child != value.end(); ++child)
            if (auto built = BuildObject(*child, reader, path, depth + 1, false)) object->AdoptChild(std::move(built));
        } else if (key == "set") {
          if (!instance) {
            reader.Error(it->first, "'set' overrides settings of a template instance; this object has no 'template'");
            continue;
          }
          // Only remembered here, because 'children' may come later in the map than 'set'.
          overrides = value;
        } else {
          reader.Error(it->first, "unknown key '" + key + "'" + DidYouMean(key, OBJECT_KEYS));
        }
      }
    }
    // Overrides go last, so that they can reach children the instance adds.
    if (overrides && copied) ApplyOverrides(*object, overrides, reader, path, depth);
    reader.SetScope(outer);
    if (templateRoot) reader.SetFileScope(outer);
    reader.SetObjectPath(parentPath);
    reader.SetSetting("");
    return object;
  }

  // Returns the value of the first matching key, the same one that KeyCheck lets through when a
  // key is repeated. An absent key gives an undefined node, which tests false, while 'template:'
  // without a value gives a null node, which tests true and so gets its message from Instantiate.
  static YAML::Node FindKey(const YAML::Node& map, const char* key) {
    for (auto it = map.begin(); it != map.end(); ++it)
      if (it->first.IsScalar() && it->first.Scalar() == key) return it->second;
    return YAML::Node(YAML::NodeType::Undefined);
  }

  // One budget for the whole level: objects of templates count as well as those of the scene and
  // each copy. Past the limit only the first refusal is reported. With 499,998 counted, an
  // instance of a 4-object template takes 1 for itself, then its request for 3 more would give
  // 500,002 and is refused.
  bool CountObject(ValueReader& reader, const YAML::Node& at, std::size_t count) {
    if (objectCount + count > MAX_LEVEL_OBJECTS) {
      if (!tooManyObjects)
        reader.Error(at, "the level has more than " + std::to_string(MAX_LEVEL_OBJECTS) + " objects");
      tooManyObjects = true;
      return false;
    }
    objectCount += count;
    return true;
  }

  // Returns a fresh copy of the named template, building the template first if needed, or null
  // when there is none to give.
  std::unique_ptr<GameObject> Instantiate(const YAML::Node& templateNode, ValueReader& reader, int depth) {
    reader.SetSetting("template");
    if (!templateNode.IsScalar() || templateNode.Scalar().empty()) {
      reader.Expected(templateNode, "a template name");
      return nullptr;
    }
    const std::string& name = templateNode.Scalar();
    auto it = templates.find(name);
    if (it == templates.end()) {
      reader.Error(templateNode, "unknown template '" + name + "'" + DidYouMean(name, templateNames));
      return nullptr;
    }
    TemplateEntry& entry = it->second;
    if (entry.state == State::Building) {
      // Shows the cycle from the repeated template on: with A, B and C being built and C using B,
      // the text is 'B -> C -> B'. A template in state Building is on the stack, so the search
      // finds it.
      std::string chain;
      auto start = std::find(buildStack.begin(), buildStack.end(), name);
      for (auto step = start; step != buildStack.end(); ++step) chain += *step + " -> ";
      reader.Error(templateNode, "template '" + name + "' includes itself (" + chain + name + ")");
      return nullptr;
    }
    if (entry.state == State::Unbuilt) BuildTemplate(name, entry);
    // The template's faults were reported during its own build, so nothing is added here.
    if (!entry.root) return nullptr;
    // A copy of height 3 fits at depth 97, filling levels 97 to 99, but not at 98, where the sum
    // is 101. The check comes before the copy is made.
    if (depth + entry.height > MAX_OBJECT_DEPTH) {
      reader.Error(templateNode, "objects are nested deeper than " + std::to_string(MAX_OBJECT_DEPTH) + " levels");
      return nullptr;
    }
    // The root was counted when BuildObject accepted the entry, hence one less.
    if (!CountObject(reader, templateNode, entry.objectCount - 1)) return nullptr;
    try {
      return TypeRegistry::CloneTree(*entry.root);
    } catch (const std::exception& e) {
      reader.Error(templateNode, "cannot copy template '" + name + "': " + e.what());
      return nullptr;
    }
  }

  // The keys an object and an override share; false for any other key.
  bool ReadObjectKey(GameObject& object, const std::string& key, const YAML::Node& value, ValueReader& reader) {
    // A listed key returns true even when its value is bad. The fault is reported here, and a
    // false would make the caller treat the key as unknown or as a child's name.
    if (!IsOneOf(key, OVERRIDE_OBJECT_KEYS)) return false;
    reader.SetSetting(key);
    if (key == "layer") {
      if (value.IsScalar()) {
        // Names go before numbers, so a layer whose name looks like a number is found by that
        // name.
        if (auto named = Layers::Shared().IndexOf(value.Scalar())) {
          object.SetLayer(*named);
          return true;
        }
        double number = 0;
        // The range is tested before the cast, so the cast gets only values an int can hold; NaN
        // fails the first comparison. Then 2.5 is refused because its cast gives 2.
        if (ParseNumberText(value.Scalar(), number) && number >= 0 && number < Layers::LAYER_COUNT &&
            number == static_cast<int>(number)) {
          object.SetLayer(static_cast<int>(number));
          return true;
        }
      }
      std::string names;
      for (int i = 0; i < Layers::LAYER_COUNT; ++i)
        if (!Layers::Shared().NameOf(i).empty())
          names += (names.empty() ? "" : ", ") + std::string(Layers::Shared().NameOf(i));
      reader.Expected(value,
                      "a layer name (" + names + ") or a number from 0 to " + std::to_string(Layers::LAYER_COUNT - 1));
    } else if (key == "active") {
      // Here and in the branches below, the value is read into a local and set only on success, so
      // a faulty one leaves the object with what it had, for a copy the template's value.
      bool active = true;
      if (ReadBoolean(value, active, reader)) object.SetActive(active);
    } else if (key == "position") {
      glm::vec3 position{0.0f};
      if (ValueReading<glm::vec3>::Read(value, position, reader)) object.GetTransform().SetLocalPosition(position);
    } else if (key == "rotation") {
      glm::vec3 degrees{0.0f};
      if (ValueReading<glm::vec3>::Read(value, degrees, reader)) object.GetTransform().SetLocalEulerAngles(degrees);
    } else if (key == "scale") {
      glm::vec3 scale{1.0f};
      float uniform = 1.0f;
      bool read = false;
      // A single number scales all axes alike: 2 becomes (2, 2, 2). Any other form must read as
      // three parts.
      if (value.IsScalar()) {
        read = ReadNumber(value, uniform, reader);
        scale = glm::vec3(uniform);
      } else {
        read = ValueReading<glm::vec3>::Read(value, scale, reader);
      }
      // A part of 0 flattens the object and everything under it: its world points cannot be
      // turned back into its own, and the cells under it would all fall on one grid cell.
      if (read && (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f))
        reader.Error(value, "expected a scale with no part 0, got " +
                                (value.IsScalar() ? value.Scalar() : std::string("a part of 0")));
      else if (read)
        object.GetTransform().SetLocalScale(scale);
    }
    return true;
  }

  void ReadComponents(GameObject& object, const YAML::Node& node, ValueReader& reader, const std::string& path) {
    if (node.IsNull()) return;
    // Handles one component for both written forms. Path and setting are set again each time,
    // because reading the previous component's settings has moved the reader to those.
    auto add = [&](const YAML::Node& classNode, const YAML::Node& settings) {
      reader.SetObjectPath(path);
      reader.SetSetting("");
      if (!classNode.IsScalar()) {
        reader.Expected(classNode, "a component class name");
        return;
      }
      const std::string& className = classNode.Scalar();
      const ComponentType* type = TypeRegistry::Instance().FindByName(className);
      if (!type) {
        reader.Error(classNode,
                     "unknown component '" + className + "'" + DidYouMean(className, RegisteredClassNames()));
        return;
      }
      if (!type->create) {
        reader.Error(classNode, "component '" + className + "' cannot be created from level data");
        return;
      }
      std::shared_ptr<Component> component = type->create();
      // Attached before its settings are read, so a faulty setting does not take the component
      // away and the other settings are still checked.
      object.AttachComponent(component);
      ReadSettings(*component, *type, className, settings, reader);
    };
    if (node.IsMap()) {
      // In the map form the class name is the key, so a second component of the same class is
      // reported as a repeated key.
      KeyCheck keys(reader);
      for (auto it = node.begin(); it != node.end(); ++it) {
        std::string ignored;
        if (keys.Take(it->first, ignored)) add(it->first, it->second);
      }
    } else if (node.IsSequence()) {
      // The list form allows two components of one class on an object.
      for (auto it = node.begin(); it != node.end(); ++it) {
        if (!it->IsMap() || it->size() != 1) {
          reader.SetSetting("components");
          reader.Expected(*it, "a component written as 'ClassName: {setting: value}'");
          continue;
        }
        add(it->begin()->first, it->begin()->second);
      }
    } else {
      reader.SetSetting("components");
      reader.Expected(node, "components as a map of 'ClassName: {setting: value}'");
    }
  }

  void ReadSettings(Component& component, const ComponentType& type, const std::string& className,
                    const YAML::Node& settings, ValueReader& reader) {
    // A class name with nothing after it is valid and leaves the component as it was created.
    if (settings.IsNull()) return;
    reader.SetSetting(className);
    if (!settings.IsMap()) {
      reader.Expected(settings, "the settings of " + className + " as a map");
      return;
    }
    KeyCheck keys(reader);
    for (auto it = settings.begin(); it != settings.end(); ++it) {
      reader.SetSetting(className);
      std::string name;
      if (!keys.Take(it->first, name)) continue;
      ReadSetting(component, type, className, name, it->first, it->second, reader);
    }
  }

  // Shared by 'components' and 'set', so both accept the same settings and give the same messages.
  void ReadSetting(Component& component, const ComponentType& type, const std::string& className,
                   const std::string& name, const YAML::Node& keyNode, const YAML::Node& value, ValueReader& reader) {
    reader.SetSetting(className);
    const FieldInfo* field = type.FindField(name);
    if (!field) {
      std::vector<std::string> known;
      for (const FieldInfo* f : type.AllFields())
        if (!f->runtimeOnly) known.push_back(f->name);
      reader.Error(keyNode, "unknown setting '" + name + "'" + DidYouMean(name, known));
      return;
    }
    reader.SetSetting(className + "." + name);
    if (field->runtimeOnly || !field->access || !field->access->IsLevelData()) {
      reader.Error(keyNode, "'" + name + "' is not level data");
      return;
    }
    field->access->Read(component, value, *field, reader);
  }

  // Applies one 'set' map to `target` and calls itself for maps that address objects below it.
  // `depth` grows by one for each nested map, however many levels its path spans.
  void ApplyOverrides(GameObject& target, const YAML::Node& node, ValueReader& reader, const std::string& path,
                      int depth) {
    reader.SetObjectPath(path);
    reader.SetSetting("set");
    if (node.IsNull()) return;
    if (depth >= MAX_OBJECT_DEPTH) {
      reader.Error(node, "overrides are nested deeper than " + std::to_string(MAX_OBJECT_DEPTH) + " levels");
      return;
    }
    if (!node.IsMap()) {
      reader.Expected(node, "overrides as a map of 'Class.setting: value' and 'Child/Path: {...}'");
      return;
    }
    KeyCheck keys(reader);
    for (auto it = node.begin(); it != node.end(); ++it) {
      reader.SetObjectPath(path);
      reader.SetSetting("");
      std::string key;
      if (!keys.Take(it->first, key)) continue;
      // The order of the tests gives a key its meaning: first an object key such as 'position',
      // then a component setting, last a child's path. A child named 'layer' is therefore reached
      // only as './layer'.
      if (ReadObjectKey(target, key, it->second, reader)) continue;
      // Splits at the first dot: 'Light.color.r' is the setting 'color.r' of 'Light'. A child with
      // a dot in its name needs the './' prefix, as in './Wheel.L', or it would be taken for the
      // setting 'L' of a component 'Wheel'.
      if (const auto dot = key.find('.'); dot != std::string::npos && key.rfind("./", 0) != 0) {
        OverrideSetting(target, key.substr(0, dot), key.substr(dot + 1), it->first, it->second, reader, path);
        continue;
      }
      const std::string relative = key.rfind("./", 0) == 0 ? key.substr(2) : key;
      const std::vector<GameObject*> found = FindChildrenByPath(target, relative);
      // The path must lead to exactly one object, and not back to the target itself. Otherwise a
      // nested map could apply to the same object again.
      if (found.size() == 1 && found.front() != &target) {
        ApplyOverrides(*found.front(), it->second, reader, fmt::format("{}/{}", path, relative), depth + 1);
        continue;
      }
      reader.SetObjectPath(path);
      reader.SetSetting("set");
      if (found.size() > 1) {
        reader.Error(it->first, fmt::format("'{}' is ambiguous: {} objects have the path '{}/{}'", relative,
                                            found.size(), path, relative));
      } else {
        std::vector<std::string> children;
        children.reserve(target.Children().size());
        for (const auto& child : target.Children()) children.push_back(child->Name());
        reader.Error(it->first,
                     fmt::format("'{}' has no child '{}'{}", path, relative, DidYouMean(relative, children)));
      }
    }
  }

  // Finds the component by the name of its class or of a registered base, so an override may name
  // the base. Where several match, the first living one in the object's order is changed and the
  // others cannot be reached this way.
  void OverrideSetting(GameObject& target, const std::string& className, const std::string& name,
                       const YAML::Node& keyNode, const YAML::Node& value, ValueReader& reader,
                       const std::string& path) {
    reader.SetSetting(className + "." + name);
    Component* component = nullptr;
    for (const auto& c : target.Components())
      if (c->IsAlive() && IsOfClass(*c, className)) {
        component = c.get();
        break;
      }
    if (!component) {
      std::vector<std::string> present;
      for (const auto& c : target.Components()) present.emplace_back(c->TypeName());
      reader.Error(keyNode, "'" + path + "' has no component '" + className + "'" + DidYouMean(className, present));
      return;
    }
    // Looks up the component's actual class, not the one written in the key, so that settings of a
    // derived class can be reached under its base's name.
    const ComponentType* type = TypeRegistry::Instance().Find(typeid(*component));
    if (!type) {
      reader.Error(keyNode, "component '" + className + "' is not registered");
      return;
    }
    ReadSetting(*component, *type, className, name, keyNode, value, reader);
  }

  const LevelSources& sources;
  LevelErrors& errors;
  LoadedLevel& level;
  std::map<std::string, TemplateEntry> templates;
  std::vector<std::string> templateNames;
  // Names of the templates in state Building, outermost first. It serves only the texts of
  // messages; the cycle itself is detected by the state.
  std::vector<std::string> buildStack;
  std::vector<ValueReader::TemplateReference> laterTemplates;
  std::size_t objectCount = 0;
  bool tooManyObjects = false;
  int buildingDepth = 0;  // objects being built at once, across the templates being built

  // The templates being built, outermost first, the middle left out of a long chain.
  std::string BuildChain() const {
    std::string chain;
    for (std::size_t i = 0; i < buildStack.size(); ++i) {
      // Beyond six names only the first three and last three are shown. With eight, i jumps from 3
      // to 5, which leaves out the fourth and fifth; the jump lands past 3, so it happens once.
      if (buildStack.size() > 6 && i == 3) {
        chain += " -> ...";
        i = buildStack.size() - 3;
      }
      chain += (chain.empty() ? "" : " -> ") + buildStack[i];
    }
    return chain;
  }
};

// Fills `source` and returns true, or adds one error and returns false. `shown` is the name used
// in messages, while `path` is the one opened.
bool ReadFile(const std::filesystem::path& folder, const std::filesystem::path& path, const std::string& shown,
              LevelSource& source, LevelErrors& errors) {
  source.file = shown;
  std::error_code ec;
  // A missing entry skips this test and gets its message from the size query below.
  if (std::filesystem::exists(path, ec) && !Render::StaysInsideFolder(path, folder)) {
    errors.Add({shown, 0, 0, "", "", "expected a file inside the level folder; it is a link that leads outside it"});
    return false;
  }
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    errors.Add({shown, 0, 0, "", "", "cannot read the file: " + ec.message()});
    return false;
  }
  if (size > MAX_LEVEL_FILE_BYTES) {
    errors.Add({shown, 0, 0, "", "", "the file is larger than " + std::to_string(MAX_LEVEL_FILE_BYTES >> 20) + " MiB"});
    return false;
  }
  // The size above is only a fast answer; the read takes nothing but a regular file, itself
  // within the limit, whatever the entry became in between.
  if (const auto reason = Io::ReadRegularFileReason(path, MAX_LEVEL_FILE_BYTES, source.text)) {
    errors.Add({shown, 0, 0, "", "", "cannot read the file: " + *reason});
    return false;
  }
  return true;
}

}  // namespace

// Returns whatever could be read, even after faults, so the caller has to look at `errors` before
// using the result.
LevelSources ReadLevelFolder(const std::filesystem::path& folder, LevelErrors& errors) {
  LevelSources sources;
  // Trailing slashes are dropped so that the joined names have a single one: 'levels/a//' gives
  // 'levels/a/scene.yaml'. A lone '/' is kept.
  std::string shown = folder.generic_string();
  while (shown.size() > 1 && shown.back() == '/') shown.pop_back();
  sources.folder = shown;
  sources.scene.file = shown + "/scene.yaml";
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    // A file given where the folder belongs is named as what it is, not as missing.
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0)
      errors.Add({shown, 0, 0, "", "", "expected a level folder, it is " + std::string(Io::KindOfEntry(info.st_mode))});
    else
      errors.Add({shown, 0, 0, "", "", "no such level folder"});
    return sources;
  }
  if (!std::filesystem::is_regular_file(folder / "scene.yaml", ec)) {
    errors.Add({sources.scene.file, 0, 0, "", "", "the level folder has no scene file"});
  } else {
    ReadFile(folder, folder / "scene.yaml", sources.scene.file, sources.scene, errors);
  }
  const auto templateFolder = folder / "templates";
  // The templates folder is optional; a level without it simply has no templates.
  if (!std::filesystem::is_directory(templateFolder, ec)) return sources;
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator it(templateFolder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".yaml") continue;
    files.push_back(it->path());
    // Tested while listing, before any template is read, so an overfull folder costs no file
    // reads.
    if (files.size() > MAX_LEVEL_TEMPLATES) {
      errors.Add({shown + "/templates", 0, 0, "", "",
                  "the level has more than " + std::to_string(MAX_LEVEL_TEMPLATES) + " templates"});
      return sources;
    }
  }
  // Directories are listed in no fixed order; sorting keeps the order of the messages the same
  // from run to run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    LevelSource source;
    if (ReadFile(folder, file, shown + "/templates/" + file.filename().generic_string(), source, errors))
      sources.templates[file.stem().generic_string()] = std::move(source);
  }
  return sources;
}

LevelLoadResult LoadLevel(const LevelSources& sources) {
  LevelLoadResult result;
  auto level = std::make_unique<LoadedLevel>();
  level->folder = sources.folder;
  level->sceneFile = sources.scene.file;
  // The last net for exceptions that escape the loader's own handlers; what was built until then
  // is discarded below, because an error has been added.
  try {
    Loader(sources, result.errors, *level).Run();
  } catch (const std::exception& e) {
    result.errors.Add({sources.folder, 0, 0, "", "", std::string("cannot load the level: ") + e.what()});
  }
  // A level with errors is dropped here with all its objects, so callers never get a half-built
  // one.
  if (result.errors.Empty()) result.level = std::move(level);
  return result;
}

LevelLoadResult LoadLevel(const std::filesystem::path& folder) {
  LevelErrors errors;
  LevelSources sources = ReadLevelFolder(folder, errors);
  // Stops before building, since a template missing only because its file was unreadable would
  // otherwise also be reported as unknown wherever it is used.
  if (!errors.Empty()) {
    LevelLoadResult result;
    result.errors = std::move(errors);
    return result;
  }
  return LoadLevel(sources);
}

namespace {

// Checks run only on a level that loaded, so they need not cope with half-built trees. Any error
// they add takes the level away again, keeping the rule that a result has either a level or
// errors.
LevelLoadResult WithChecks(LevelLoadResult loaded) {
  if (!loaded.Ok()) return loaded;
  LevelChecks::Run(*loaded.level, loaded.errors);
  if (!loaded.errors.Empty()) loaded.level.reset();
  return loaded;
}

}  // namespace

LevelLoadResult LoadCheckedLevel(const LevelSources& sources) { return WithChecks(LoadLevel(sources)); }
LevelLoadResult LoadCheckedLevel(const std::filesystem::path& folder) { return WithChecks(LoadLevel(folder)); }

// Does the full load with checks, then lets the level go; warnings are not part of the returned
// lines.
std::vector<std::string> ValidateLevel(const LevelSources& sources) { return LoadCheckedLevel(sources).ErrorLines(); }
std::vector<std::string> ValidateLevel(const std::filesystem::path& folder) {
  return LoadCheckedLevel(folder).ErrorLines();
}

}  // namespace Orvane::Engine
