/*
 * Plays whole starts of the game over a temporary settings folder and checks when the consent
 * popup appears and what is stored. A GameStart sets up the screens, the settings store and the
 * container; starting the container brings up the popup if the store has no PlayerConsent key.
 * Accepting writes 1 and saves it. Only the folder passes from one GameStart to the next, which is
 * how the tests imitate closing and reopening the game.
 */
#include "game/player_consent/PlayerConsentManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/container/Container.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/persist/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/ui/UiButton.h"
#include "support/LevelFixture.h"
#include "support/LogCapture.h"
#include "ui/popups/PlayerConsentPopup.h"
#include "ui/screens_system/ScreenSwitcher.h"

namespace Orvane::Game::PlayerConsent {
namespace {

using Engine::GameObject;
using UI::Popups::PlayerConsentPopup;
using UI::ScreensSystem::BaseScreen;
using UI::ScreensSystem::ScreenSwitcher;

constexpr float FRAME = 1.0f / 60.0f;

// One start of the game: a scene with the screen switcher, the store over `folder`, and the
// container's initialise step, as the app runs them.
struct GameStart {
  // The other members use their own initialisers, in declaration order, so scene is already bound
  // when the container takes its address.
  explicit GameStart(const std::filesystem::path& folder) : store(folder), container(&scene) {
    popupTemplate = &screens.Copy("consent_popup", "PlayerConsentPopup");
    GameObject& canvas = scene.Instantiate(screens.Copy("screens_canvas", "Screens"));
    GameObject& holder = scene.CreateObject("ScreenSwitcher");
    // The holder stays inactive while the switcher is added and set up, so that activation finds
    // the screens root and the popup template in place.
    holder.SetActive(false);
    switcher = &holder.AddComponent<ScreenSwitcher>();
    switcher->settings.screensRoot = &canvas.GetTransform();
    switcher->settings.screenPrefabs = {
        Engine::Handle<BaseScreen<>>(popupTemplate->GetComponent<PlayerConsentPopup>())};
    holder.SetActive(true);

    container.BindInterfacesAndSelfTo<ScreenSwitcher, IPlayerConsentPrompt>().FromInstance(*switcher);
    container.Bind<Engine::SettingsStore>().FromInstance(store);
    // Nothing in the tests asks for the manager, so NonLazy is what has the container create it on
    // its own.
    container.BindInterfacesAndSelfTo<PlayerConsentManager, Engine::IInitializable>().AsSingle().NonLazy();
    // The bindings have to be complete before this call. The tests look at the popup right after
    // it, without running a frame.
    container.Start();
  }

  PlayerConsentPopup* Popup() const { return switcher->FindActiveScreen<PlayerConsentPopup>(); }
  // Needs the popup to be up, since Popup returns null otherwise.
  void Accept() const {
    Popup()->GetGameObject().FindChild("Body/AcceptButton")->GetComponent<Engine::UI::UiButton>()->OnClick.Raise();
  }

  GameObject* popupTemplate = nullptr;
  Testing::LevelFixture screens{"tests/levels/screens"};
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  Engine::SettingsStore store;
  Engine::Container container;
  ScreenSwitcher* switcher = nullptr;
};

class PlayerConsentManagerTest : public ::testing::Test {
 protected:
  // A new empty folder for each test: a fixed name would be shared by test runs at once (two
  // build trees, say), and one run's save would show up in the other's first start.
  void SetUp() override {
    // mkdtemp writes the final name over the six X characters, so it needs this writable string;
    // folder takes the name once the call has succeeded.
    std::string pattern = (std::filesystem::temp_directory_path() / "orvane-consent-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot make a temporary folder from " << pattern;
    folder = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

TEST_F(PlayerConsentManagerTest, TheFirstRunShowsThePopupAndAcceptingStoresAndSavesTheConsent) {
  GameStart first(folder);
  ASSERT_NE(first.Popup(), nullptr);
  EXPECT_TRUE(first.Popup()->IsShowing());
  EXPECT_FALSE(first.store.HasKey("PlayerConsent"));

  first.Accept();
  first.scene.RunFrame(FRAME);

  EXPECT_EQ(first.store.GetInt("PlayerConsent", -1), 1);
  EXPECT_EQ(first.Popup(), nullptr);
  EXPECT_EQ(first.switcher->ShowingScreens().size(), 0u);
  // Saved at once: a store opened over the same folder reads it back.
  EXPECT_EQ(Engine::SettingsStore(folder).GetInt("PlayerConsent", -1), 1);
}

TEST_F(PlayerConsentManagerTest, ASecondRunOverTheSameFolderFindsTheConsentAndShowsNoPopup) {
  {
    // The scope ends the first start before the second opens the folder. No frame runs after the
    // click, so the save can't depend on one.
    GameStart first(folder);
    first.Accept();
  }
  GameStart second(folder);
  EXPECT_EQ(second.Popup(), nullptr);
  EXPECT_TRUE(second.switcher->ShowingScreens().empty());
}

// What counts is that the key exists, not what it holds, so even 0 keeps the popup away.
TEST_F(PlayerConsentManagerTest, AnyStoredValueCountsAsConsentZeroIncluded) {
  {
    Engine::SettingsStore store(folder);
    store.SetInt("PlayerConsent", 0);
    ASSERT_TRUE(store.Save());
  }
  GameStart run(folder);
  EXPECT_EQ(run.Popup(), nullptr);
}

TEST_F(PlayerConsentManagerTest, ClosingTheGameWithThePopupUpStoresNothingAndAsksAgain) {
  { GameStart first(folder); }
  GameStart second(folder);
  ASSERT_NE(second.Popup(), nullptr);
  EXPECT_FALSE(second.store.HasKey("PlayerConsent"));
}

TEST_F(PlayerConsentManagerTest, HidingAConsentPopupThatDoesNotExistLogsAndDoesNothingElse) {
  {
    Engine::SettingsStore store(folder);
    store.SetInt("PlayerConsent", 1);
    store.Save();
  }
  GameStart run(folder);
  // Capture begins after the start, so the one error expected comes from HideScreen.
  Orvane::Testing::LogCapture log;
  run.switcher->HideScreen<PlayerConsentPopup>();
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"PlayerConsentPopup screen is not active!"});
  EXPECT_EQ(run.switcher->ShowingScreens().size(), 0u);
}

}  // namespace
}  // namespace Orvane::Game::PlayerConsent
