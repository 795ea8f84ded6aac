// The popups' settings as level designers write them.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LoadedLevel.h"
#include "engine/text/NumberConvention.h"
#include "engine/ui/UiText.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/WorkerUpgradePopup.h"

namespace Orvane::UI::Popups {
namespace {

TEST(PopupLevelData, EasingNamesCurvesRowsAndPunchesLoadFromLevelData) {
  // The convention is shared by the whole program, so it is set here to keep the row text below
  // independent of what ran earlier.
  Engine::Text::NumberConvention::SetCurrent(Engine::Text::NumberConvention::Invariant());
  Engine::LevelSources sources;
  sources.folder = "levels/test";
  sources.scene = {"levels/test/scene.yaml", R"yaml(objects:
  - Popup:
      components:
        BasePopup: {showEase: OutBack, hideEase: InQuad, showPopupBodyMovement: 1.5, popupBody: "@Popup/Body"}
      children:
        - Body: {components: {RectTransform: {}, CanvasGroup: {}}}
  - Upgrades:
      active: false
      components:
        WorkerUpgradePopup:
          upgradesCostCurve: [[0, 2.5]]
          positiveDiffColor: "#00FF00"
          paramsList:
            - {paramValueText: "@Upgrades/Row", paramValueCurve: [[0, 3], [1, 2.5]]}
          buttonSuccessAnimation: {scalePunch: [0.2, 0.2, 0], duration: 0.3, vibrato: 4, elasticity: 0.5}
      children:
        - Row: {components: {UiText: {}}}
)yaml"};
  // References such as "@Popup/Body" name children written further down, so a successful load also
  // shows that they resolve regardless of order.
  Engine::LevelLoadResult loaded = Engine::LoadLevel(sources);
  ASSERT_TRUE(loaded.Ok()) << (loaded.ErrorLines().empty() ? "" : loaded.ErrorLines().front());
  Engine::World world;
  Engine::Scene& scene = world.GetScene();
  loaded.level->AddTo(scene);

  Engine::GameObject* upgrades = scene.Find("Upgrades");
  upgrades->SetActive(true);
  scene.RunFrame(1.0f / 60.0f);
  // The cost curve is 2.5 at its only key, and the cost is a whole number: the half is not rounded
  // up to 3.
  EXPECT_EQ(upgrades->GetComponent<WorkerUpgradePopup>()->CurrentUpgradeCost(), 2);
  // The row's curve falls from 3 to 2.5, so the text shows the value 3 and the change 2.5 - 3 =
  // -0.5, written without its leading zero. A drop does not take positiveDiffColor, the green set
  // above.
  EXPECT_EQ(scene.Find("Upgrades/Row")->GetComponent<Engine::UI::UiText>()->Text(), "3 <color=#E86A5B>-.5");
}

TEST(PopupLevelData, AnEasingNameOutsideTheSetAndAMovementAboveTwoAreRefused) {
  Engine::LevelSources sources;
  sources.folder = "levels/test";
  sources.scene = {"levels/test/scene.yaml", R"yaml(objects:
  - Popup: {components: {BasePopup: {showEase: Wobble, hidePopupBodyMovement: 2.5}}}
)yaml"};
  const auto lines = Engine::LoadLevel(sources).ErrorLines();
  // Both mistakes must be reported by one load, in the order they are written, so the first does
  // not hide the second. The assertion stops the test before lines[0] and lines[1] could be read
  // out of range.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("BasePopup.showEase"), std::string::npos);
  EXPECT_NE(lines[1].find("BasePopup.hidePopupBodyMovement"), std::string::npos);
}

}  // namespace
}  // namespace Orvane::UI::Popups
