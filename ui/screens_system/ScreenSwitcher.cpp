/*
 * Turns a request for a screen class into a live object and later takes it down. Awake indexes the
 * templates; ShowScreen then reuses the live screen of that class or clones its template, passes
 * the record and shows it. OnHidden of each clone leads to OnScreenHidden, so a screen closing
 * itself and a HideScreen call share one clean-up path. Both paths, and the list of showing
 * screens, rely on activeScreens.
 */
#include "ui/screens_system/ScreenSwitcher.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Scene.h"
#include "ui/popups/PlayerConsentPopup.h"
#include "ui/popups/PlayerConsentPopupData.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/UnitScreen.h"
#include "ui/screens/UnitScreenData.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::ScreensSystem::ScreenSwitcher, "ScreenSwitcher") {
  using Orvane::UI::ScreensSystem::ScreenSwitcher;
  auto s = r.Settings(&ScreenSwitcher::settings);
  s.Field("screensRoot", &ScreenSwitcher::Settings::screensRoot);
  s.Field("screenPrefabs", &ScreenSwitcher::Settings::screenPrefabs);
}

namespace Orvane::UI::ScreensSystem {

void ScreenSwitcher::Awake() { BuildTemplateTable(); }

void ScreenSwitcher::BuildTemplateTable() {
  screensPrefabsByType.clear();
  activeScreens.clear();
  // Empty slots are skipped. The key comes from the dereferenced screen, so it is the dynamic
  // class: a GameScreen template is filed under GameScreen, not BaseScreen<>, which is what a
  // lookup by typeid(TScreen) needs.
  for (const auto& prefab : settings.screenPrefabs) {
    BaseScreen<>* screen = prefab.TryGet();
    if (!screen) continue;
    // The first template of a class wins; later ones are ignored on purpose.
    screensPrefabsByType.try_emplace(std::type_index(typeid(*screen)), prefab);
  }
}

void ScreenSwitcher::OnDestroy() {
  // Screens can outlive the switcher, so its listeners are taken off the ones still alive.
  for (auto& entry : activeScreens)
    if (BaseScreen<>* screen = entry.screen.TryGet()) screen->OnHidden.Unsubscribe(entry.hiddenSubscription);
  activeScreens.clear();
}

void ScreenSwitcher::ShowGameScreen(Game::ResourcesSystem::ResourcesStorage& resourcesStorage) {
  ShowScreen<Screens::GameScreen>(Screens::GameScreenData(&resourcesStorage));
}

void ScreenSwitcher::ShowUnitScreen(std::function<void(bool wasUpgraded)> onClosed, bool isManagerUnit) {
  ShowScreen<Screens::UnitScreen>(Screens::UnitScreenData(std::move(onClosed), isManagerUnit));
}

void ScreenSwitcher::ShowPlayerConsentPrompt(std::function<void()> onConsentGiven) {
  ShowScreen<Popups::PlayerConsentPopup>(Popups::PlayerConsentPopupData(std::move(onConsentGiven)));
}

void ScreenSwitcher::HidePlayerConsentPrompt() { HideScreen<Popups::PlayerConsentPopup>(); }

void ScreenSwitcher::ShowScreen(std::type_index type, const IScreenData* screenData) {
  BaseScreen<>* screen = nullptr;
  if (!TryGetScreen(type, screen)) return;
  // Data goes in before Show, so a new screen has its record when it becomes active. A screen that
  // is already showing gets the new record in place and is not shown a second time.
  if (screenData) screen->SetData(*screenData);
  if (!screen->IsShowing()) screen->Show();
}

void ScreenSwitcher::HideScreen(std::type_index type) {
  if (BaseScreen<>* screen = FindActive(type)) {
    // Hide raises OnHidden, whose handler erases the entry and destroys the screen, so the pointer
    // must not be used after this call.
    screen->Hide();
    return;
  }
  Engine::Log::Error("{} screen is not active!", BareClassName(type));
}

BaseScreen<>* ScreenSwitcher::FindActive(std::type_index type) const {
  for (const auto& entry : activeScreens)
    if (entry.type == type) return entry.screen.TryGet();
  return nullptr;
}

// On true, screen is live and listed in activeScreens; on false, it is null and activeScreens is
// unchanged.
bool ScreenSwitcher::TryGetScreen(std::type_index type, BaseScreen<>*& screen) {
  screen = FindActive(type);
  if (screen) return true;

  const auto found = screensPrefabsByType.find(type);
  // The handle is tested again because a template may have been destroyed since Awake filed it.
  if (found == screensPrefabsByType.end() || !found->second) {
    Engine::Log::Error("{} screen prefab is not listed!", BareClassName(type));
    return false;
  }

  // A plain copy: no injection; what a screen needs arrives in its data record.
  const Engine::GameObject& templateObject = found->second->GetGameObject();
  Engine::Scene* scene = GetGameObject().GetScene();
  Engine::GameObject* parent = settings.screensRoot ? &settings.screensRoot->GetGameObject() : nullptr;
  Engine::GameObject& copy = scene->Instantiate(templateObject, parent);
  for (const auto& component : copy.Components()) {
    const Engine::Component& held = *component;
    // Requiring the exact class is what makes the downcast below valid, since the public templates
    // accept only classes derived from BaseScreen<>.
    if (std::type_index(typeid(held)) != type) continue;
    screen = static_cast<BaseScreen<>*>(component.get());
    break;
  }
  if (!screen) return false;  // a clone always keeps its root's classes; kept for safety

  // The listener holds a handle rather than this, so a screen hidden after the switcher is gone
  // finds no switcher and does nothing.
  Engine::Handle<ScreenSwitcher> self(this);
  const Engine::SubscriptionId subscription = screen->OnHidden.Subscribe([self](BaseScreen<>& hidden) {
    if (ScreenSwitcher* switcher = self.TryGet()) switcher->OnScreenHidden(hidden);
  });
  activeScreens.push_back({type, Engine::Handle<BaseScreen<>>(screen), subscription});
  return true;
}

void ScreenSwitcher::OnScreenHidden(BaseScreen<>& screen) {
  const std::type_index type(typeid(screen));
  const auto entry =
      std::find_if(activeScreens.begin(), activeScreens.end(), [&](const ActiveScreen& e) { return e.type == type; });
  if (entry != activeScreens.end()) {
    // The subscription id lives in the entry, so it is used before the erase; the object goes last
    // because the steps before it still use the screen.
    screen.OnHidden.Unsubscribe(entry->hiddenSubscription);
    activeScreens.erase(entry);
  }
  if (Engine::Scene* scene = screen.GetGameObject().GetScene()) scene->Destroy(screen.GetGameObject());
}

std::vector<BaseScreen<>*> ScreenSwitcher::ShowingScreens() const {
  std::vector<BaseScreen<>*> showing;
  for (const auto& entry : activeScreens)
    if (BaseScreen<>* screen = entry.screen.TryGet(); screen && screen->IsShowing()) showing.push_back(screen);
  return showing;
}

}  // namespace Orvane::UI::ScreensSystem
