#pragma once
// A level read from its folder: the scene's root objects and the templates, all object trees
// outside any scene, so that nothing of a level with errors ever runs. The caller adds the
// roots to a scene once loading reported no errors; the templates stay here, and this object
// must outlive every use of them (TemplateRef settings point at them).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"

namespace Orvane::Engine {

class Scene;

// Where an object was written: file, 1-based line and column.
struct SourcePlace {
  std::string file;
  int line = 0;
  int column = 0;
};

class LoadedLevel {
 public:
  std::string folder;     // as given to the loader, for messages
  std::string sceneFile;  // "levels/x/scene.yaml"
  std::vector<std::unique_ptr<GameObject>> roots;
  std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates;

  GameObject* FindTemplate(std::string_view name) const;
  // The root-level object at a path ("Level/Cells"), when exactly one object has it.
  GameObject* Find(std::string_view path) const;

  // Objects copied from a template carry the place of the instance that made them.
  const SourcePlace* PlaceOf(const Object& object) const;
  void SetPlace(const Object& object, SourcePlace place);

  // Moves every root into `scene`, in file order, and returns them there. Roots marked
  // editor-only (tools for the level designer) go in only while the editor runs; otherwise they
  // are dropped, so the game never has them.
  std::vector<GameObject*> AddTo(Scene& scene);

  // A root of the scene file written with `editorOnly: true`.
  void MarkEditorOnly(const GameObject& root);
  bool IsEditorOnly(const GameObject& root) const;

 private:
  // Keyed by the object's record, which outlives the object, so a lookup never meets a reused
  // address.
  std::unordered_map<std::shared_ptr<ObjectRecord>, SourcePlace> places;
  std::unordered_set<std::shared_ptr<ObjectRecord>> editorOnly;
};

}  // namespace Orvane::Engine
