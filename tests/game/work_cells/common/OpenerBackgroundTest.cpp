/*
 * Checks how a progress value becomes the fill of a bar, and how the handle, the ground mask and
 * the miner's position follow that fill. The fixture builds the objects under an inactive root,
 * hands the component its settings and only then activates the root. Each case builds a new
 * fixture, reads the opening shown at the start, sets one progress value and compares the
 * positions with those worked out from the bar's two ends.
 */
#include "game/work_cells/common/OpenerBackground.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "utils/HorizontalSpriteSlider.h"

namespace Orvane::Game::WorkCells::Common {
namespace {

// A bar four units long from x 8 to x 12; the mask keeps its Y and Z as it follows the handle.
struct Background {
  explicit Background(float startPercentOpen) {
    Engine::GameObject& root = world.GetScene().CreateObject("OpenerBackground");
    root.SetActive(false);  // laid out first, created when it wakes
    Engine::GameObject& bar = root.CreateChild("Bar");
    bar.GetTransform().SetPosition({10.0f, 1.0f, 0.0f});
    // Centred on 10 with an X scale of 4, the bar ends at 10 - 2 = 8 and 10 + 2 = 12; the expected
    // handle position in the test relies on these numbers.
    bar.GetTransform().SetLocalScale({4.0f, 1.0f, 1.0f});
    Engine::GameObject& fill = bar.CreateChild("FillMask");
    slider = &bar.AddComponent<Utils::HorizontalSpriteSlider>();
    slider->settings.fillSpriteMask = fill.GetTransform();
    mask = &root.CreateChild("GroundMask").GetTransform();
    // Y and Z are nonzero and differ from the bar's, so a mask that took them over from the handle
    // would be noticed.
    mask->SetPosition({0.0f, 3.0f, 2.0f});
    background = &root.AddComponent<OpenerBackground>();
    background->settings = {.spriteSlider = *slider,
                            .startPercentOpen = startPercentOpen,
                            .groundMaskPoint = *mask,
                            .groundMaskOffset = 0.5f,
                            .minerOffset = -0.25f};
    // Has to come after the settings are assigned, as the component wakes here and must already
    // find its slider and mask.
    root.SetActive(true);
  }
  Engine::World world;
  Utils::HorizontalSpriteSlider* slider = nullptr;
  Engine::Transform* mask = nullptr;
  OpenerBackground* background = nullptr;
};

// Progress fills what the start opening leaves: fill = start + (1 - start) * progress, at most 1.
// Start 0.2 with progress 0.5 gives 0.2 + 0.8 * 0.5 = 0.6; progress 1.3 would give 1.24 and is
// held at 1. A bar that starts fully open stays at 1.
TEST(OpenerBackground, ShowsTheStartOpeningAtNoProgressAndTheFullBarAtOne) {
  struct Case {
    float startPercentOpen, progress, fill;
  };
  const std::vector<Case> cases{
      {0.2f, 0.0f, 0.2f}, {0.2f, 0.5f, 0.6f},   {0.2f, 1.0f, 1.0f}, {0.2f, 1.3f, 1.0f},  // the last frame overshoots
      {0.0f, 0.0f, 0.0f}, {0.0f, 0.25f, 0.25f}, {1.0f, 0.0f, 1.0f}, {1.0f, 0.7f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "opened " << c.startPercentOpen << " at start, progress " << c.progress);
    Background shown(c.startPercentOpen);
    EXPECT_FLOAT_EQ(shown.slider->CurrentPercent(), c.startPercentOpen) << "before any progress";
    shown.background->SetPercent(c.progress);
    EXPECT_FLOAT_EQ(shown.slider->CurrentPercent(), c.fill);
    // For a fill of 0.6 the handle is at 8 + 2.4 = 10.4, the miner at 10.15 and the mask at 10.9.
    const float handleX = 8.0f + 4.0f * c.fill;
    EXPECT_NEAR(shown.slider->HandleWorldPosition().x, handleX, 1e-5f);
    EXPECT_NEAR(shown.background->MinerXPosition(), handleX - 0.25f, 1e-5f);
    // Measured from the start opening and without minerOffset: a fill of 0.6 from a start of 0.2
    // gives 4 * 0.4 = 1.6.
    EXPECT_NEAR(shown.background->MinerXOffset(), 4.0f * (c.fill - c.startPercentOpen), 1e-5f);
    EXPECT_NEAR(shown.mask->Position().x, handleX + 0.5f, 1e-5f);
    EXPECT_EQ(shown.mask->Position().y, 3.0f);
    EXPECT_EQ(shown.mask->Position().z, 2.0f);
  }
}

}  // namespace
}  // namespace Orvane::Game::WorkCells::Common
