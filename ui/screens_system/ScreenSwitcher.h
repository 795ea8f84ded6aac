#pragma once
// Shows and hides the game's screens and popups by their class. It holds one template per
// screen class; a requested screen is copied from its template under `screensRoot`, handed its
// record and shown; a screen that hides itself is destroyed, so the next request starts from
// the template again. At most one live screen per class; classes match exactly (a template of
// a derived class does not answer a request for its base).
//
// Misuse is never thrown: each failure is one error line and the request ends there.
//   "<Class> screen prefab is not listed!"   no template of the requested class
//   "<Class> screen is not active!"          hide of a class with no live screen
#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/core/Transform.h"
#include "game/IGameScreenOpener.h"
#include "game/player_consent/IPlayerConsentPrompt.h"
#include "game/workers/common/IUnitScreenOpener.h"
#include "ui/screens_system/BaseScreen.h"

namespace Orvane::UI::ScreensSystem {

class ScreenSwitcher : public Engine::Behaviour,
                       public Game::IGameScreenOpener,
                       public Game::Workers::Common::IUnitScreenOpener,
                       public Game::PlayerConsent::IPlayerConsentPrompt {
 public:
  ScreenSwitcher() = default;

  template <class TScreen, class TData>
  void ShowScreen(const TData& screenData) {
    static_assert(std::is_base_of_v<BaseScreen<>, TScreen>);
    static_assert(std::is_base_of_v<IScreenData, TData>);
    ShowScreen(typeid(TScreen), &screenData);
  }
  template <class TScreen>
  void ShowScreen() {
    static_assert(std::is_base_of_v<BaseScreen<>, TScreen>);
    ShowScreen(typeid(TScreen), nullptr);
  }
  template <class TScreen>
  void HideScreen() {
    static_assert(std::is_base_of_v<BaseScreen<>, TScreen>);
    HideScreen(typeid(TScreen));
  }

  // The game start's request: the game screen with the gold storage as its data.
  void ShowGameScreen(Game::ResourcesSystem::ResourcesStorage& resourcesStorage) override;
  // A tapped unit's request: the unit screen, with whom to tell on closing.
  void ShowUnitScreen(std::function<void(bool wasUpgraded)> onClosed, bool isManagerUnit) override;
  // The consent manager's requests: the consent popup shown, then hidden.
  void ShowPlayerConsentPrompt(std::function<void()> onConsentGiven) override;
  void HidePlayerConsentPrompt() override;

  // The live screen of exactly this class, or null.
  template <class TScreen>
  TScreen* FindActiveScreen() const {
    return static_cast<TScreen*>(FindActive(typeid(TScreen)));
  }
  // Live screens whose IsShowing is true, in the order they were created (their drawing order).
  std::vector<BaseScreen<>*> ShowingScreens() const;

  struct Settings {
    Engine::Handle<Engine::Transform> screensRoot;
    std::vector<Engine::Handle<BaseScreen<>>> screenPrefabs;
  };
  Settings settings;

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  struct ActiveScreen {
    std::type_index type;
    Engine::Handle<BaseScreen<>> screen;
    Engine::SubscriptionId hiddenSubscription;
  };

  void ShowScreen(std::type_index type, const IScreenData* screenData);
  void HideScreen(std::type_index type);
  bool TryGetScreen(std::type_index type, BaseScreen<>*& screen);
  void OnScreenHidden(BaseScreen<>& screen);
  BaseScreen<>* FindActive(std::type_index type) const;
  void BuildTemplateTable();

  std::unordered_map<std::type_index, Engine::Handle<BaseScreen<>>> screensPrefabsByType;
  std::vector<ActiveScreen> activeScreens;  // creation order; one entry per class
};

}  // namespace Orvane::UI::ScreensSystem
