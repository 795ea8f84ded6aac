/*
 * Clicks link buttons by raising OnClick directly and judges the outcome by the captured log. The
 * fixture switches link opening to headless before each test and puts the earlier value back
 * afterwards. Buttons are built in code or loaded from level data, and each test starts its
 * capture after that setup, so the log holds what the clicks caused.
 */
#include "ui/buttons/HyperLinkButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Links.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LoadedLevel.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "engine/ui/UiButton.h"
#include "support/LogCapture.h"

namespace Orvane::UI::Buttons {
namespace {

// Headless throughout: an accepted link is only logged, never opened.
class HyperLinkButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The switch outlives the fixture, so the old value is kept for TearDown; without that,
    // headless mode would carry over into later tests.
    wasHeadless = Engine::Links::IsHeadless();
    Engine::Links::SetHeadless(true);
  }
  void TearDown() override { Engine::Links::SetHeadless(wasHeadless); }

  // The button as level data give it: the link is a setting, set before the object wakes.
  Engine::UI::UiButton& MakeButton(const std::string& link) {
    Engine::GameObject& object = scene.CreateObject("LinkButton");
    object.SetActive(false);
    auto& button = object.AddComponent<Engine::UI::UiButton>();
    auto& linkButton = object.AddComponent<HyperLinkButton>();
    linkButton.settings = {link, &button};
    object.SetActive(true);
    return button;
  }

  // Declared before scene, which is initialised from it: members are built in the order of their
  // declaration.
  Engine::World world;

  Engine::Scene& scene = world.GetScene();
  bool wasHeadless = false;
};

TEST_F(HyperLinkButtonTest, AClickOnALinkThatIsNotAWebLinkIsRefusedWithAWarningNamingIt) {
  auto& button = MakeButton("file:///etc/passwd");
  Orvane::Testing::LogCapture log;
  button.OnClick.Raise();
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{
                                "refusing to open link 'file:///etc/passwd': only http and https links are opened"});
}

TEST_F(HyperLinkButtonTest, ALinkFromLevelDataThatIsNotAWebLinkIsRefusedWhenClicked) {
  Engine::LevelSources sources;
  sources.folder = "levels/test";
  sources.scene = {"levels/test/scene.yaml", R"yaml(objects:
  - Privacy:
      components:
        UiButton: {}
        HyperLinkButton: {link: "javascript:alert(1)", button: "@Privacy"}
)yaml"};
  // A link of another scheme is no loading error: the level loads, and the refusal comes only with
  // the click.
  Engine::LevelLoadResult loaded = Engine::LoadLevel(sources);
  ASSERT_TRUE(loaded.Ok()) << (loaded.ErrorLines().empty() ? "" : loaded.ErrorLines().front());
  loaded.level->AddTo(scene);
  auto* button = scene.Find("Privacy")->GetComponent<Engine::UI::UiButton>();
  ASSERT_NE(button, nullptr);

  Orvane::Testing::LogCapture log;
  button->OnClick.Raise();
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{
                                "refusing to open link 'javascript:alert(1)': only http and https links are opened"});
}

TEST_F(HyperLinkButtonTest, AClickOnAWebLinkHandsItToTheOpenerWithoutAWarning) {
  auto& button = MakeButton("https://example.com/privacy");
  Orvane::Testing::LogCapture log;
  button.OnClick.Raise();
  EXPECT_TRUE(log.Warnings().empty());
  // An empty warning list would also fit a click that did nothing; the single line naming the link
  // shows that the click got through.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("https://example.com/privacy"), std::string::npos);
}

TEST_F(HyperLinkButtonTest, AnEmptyLinkOrADisabledButtonDoesNothing) {
  auto& empty = MakeButton("");
  auto& disabled = MakeButton("javascript:alert(1)");
  // This link would bring a warning if the click were handled, so an empty log shows that the
  // inactive object's button ignored it.
  disabled.GetGameObject().SetActive(false);
  Orvane::Testing::LogCapture log;
  empty.OnClick.Raise();
  disabled.OnClick.Raise();
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Orvane::UI::Buttons
