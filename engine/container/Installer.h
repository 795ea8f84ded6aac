#pragma once
// Installers tell the container what to create and how. A scene installer is a behaviour placed
// on a scene object; an asset installer is a configuration asset that lives outside any scene
// and is named by the scene. At scene start every scene installer runs (in the depth-first
// order of the scene), then every asset installer the scene names, before anything is created.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Orvane::Engine {

class Container;

class MonoInstaller : public Behaviour {
 public:
  virtual void InstallBindings(Container& container) = 0;

 protected:
  bool WantsUpdate() const override { return false; }
};

class ScriptableInstaller {
 public:
  virtual ~ScriptableInstaller() = default;
  virtual void InstallBindings(Container& container) = 0;
};

// The asset installer classes the editor can create, by the asset menu entry and the default
// file name it offers. A scene names its asset installers by that file name.
struct InstallerAssetType {
  std::string menuName;
  std::string fileName;
  std::function<std::unique_ptr<ScriptableInstaller>()> create;
};

class InstallerAssets {
 public:
  static void Register(InstallerAssetType type);
  static const InstallerAssetType* Find(std::string_view fileName);
  static const std::vector<InstallerAssetType>& All();
  // A new asset installer by its file name; throws std::invalid_argument naming it when unknown.
  static std::unique_ptr<ScriptableInstaller> Create(std::string_view fileName);
};

template <class T>
bool RegisterInstallerAsset(std::string menuName, std::string fileName) {
  InstallerAssets::Register({std::move(menuName), std::move(fileName), [] { return std::make_unique<T>(); }});
  return true;
}

// The registration of the asset installer class T, defined by ORVANE_REGISTER_INSTALLER_ASSET in
// T's source and called from the list of T's layer (engine/reflect/ModuleTypes.h).
template <class T>
void RegisterInstallerAssetType();

}  // namespace Orvane::Engine

#define ORVANE_INSTALLER_DETAIL_CONCAT2(a, b) a##b
#define ORVANE_INSTALLER_DETAIL_CONCAT(a, b) ORVANE_INSTALLER_DETAIL_CONCAT2(a, b)

// Test programs register their own asset installers when they load (see engine/reflect/Registration.h).
#if defined(ORVANE_REGISTER_AT_LOAD) && ORVANE_REGISTER_AT_LOAD
#define ORVANE_INSTALLER_DETAIL_REGISTER_AT_LOAD(Class)                                                  \
  [[maybe_unused]] static const bool ORVANE_INSTALLER_DETAIL_CONCAT(orvaneInstallerAsset, __COUNTER__) = \
      (::Orvane::Engine::RegisterInstallerAssetType<Class>(), true);
#else
#define ORVANE_INSTALLER_DETAIL_REGISTER_AT_LOAD(Class)
#endif

// Defines the registration of an asset installer class with its asset menu entry and default
// file name; stands at global scope in the class's source file. Its layer's list calls it.
#define ORVANE_REGISTER_INSTALLER_ASSET(Class, MenuName, FileName)       \
  template <>                                                            \
  void Orvane::Engine::RegisterInstallerAssetType<Class>() {             \
    ::Orvane::Engine::RegisterInstallerAsset<Class>(MenuName, FileName); \
  }                                                                      \
  ORVANE_INSTALLER_DETAIL_REGISTER_AT_LOAD(Class)                        \
  static_assert(true)
