/*
 * Sends pointer gestures through the event system into a small scene and checks which object hears
 * what, and in what order. The fixture sets up a camera, a unit with a hit box, a button on a
 * canvas and a catch-all panel, which write to one shared log. A gesture is first queued in the
 * pointer input and then dispatched by a single Process call. Other tests query the raycasts and
 * hit shapes directly, without a gesture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/InputPanel.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/BoxHitShape3D.h"
#include "engine/physics/HitShape2D.h"
#include "engine/scene_render/Camera.h"
#include "engine/scene_render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"

namespace Orvane::Engine::Input {
namespace {

// Writes every pointer call it receives into a shared log as "<name> <what>".
class PointerLog : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  // The log belongs to the caller and is shared by several objects, so it records the order of
  // calls across them.
  PointerLog(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(&log) {}
  void OnPointerDown(const PointerEventData&) override { log->push_back(name + " down"); }
  // A tap also follows a drag, and the flag in the event is what tells the two apart in the log.
  void OnPointerClick(const PointerEventData& e) override {
    log->push_back(name + (e.dragging ? " tap dragging" : " tap"));
  }
  void OnBeginDrag(const PointerEventData&) override { log->push_back(name + " begin"); }
  void OnDrag(const PointerEventData&) override { log->push_back(name + " drag"); }
  void OnEndDrag(const PointerEventData&) override { log->push_back(name + " end"); }

 private:
  std::string name;
  std::vector<std::string>* log;
};

// Screen 540 x 960, a camera of orthographic size 5 at the origin looking along +Z: 96 pixels
// per world unit, world (0, 0) at the screen's centre.
constexpr glm::vec2 UNIT_SCREEN{270.0f, 288.0f};   // world (0, 2)
// The button is fixed to the top left corner at an inset of 20 with size 100 by 60, so its centre
// is at 20 + 50 = 70 across and 20 + 30 = 50 down.
constexpr glm::vec2 BUTTON_SCREEN{70.0f, 50.0f};   // the button's centre
constexpr glm::vec2 EMPTY_SCREEN{270.0f, 800.0f};  // nothing but the panel

class EventSystemTest : public testing::Test {
 protected:
  EventSystemTest() {
    // The size is global to the screen, and the pixel positions above hold only for these
    // dimensions.
    Screen::SetSize({540.0f, 960.0f});
    GameObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<Camera>();

    GameObject& unit = scene.CreateObject("Unit");
    unit.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    unit.AddComponent<BoxHitShape3D>();
    unit.AddComponent<PointerLog>("Unit", log);

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<UI::UiCanvas>();
    GameObject& buttonObject = canvas.CreateChild("Button");
    buttonObject.AddComponent<UI::RectTransform>().SetLayout(
        UI::RectLayout::Fixed({0.0f, 1.0f}, {100.0f, 60.0f}, {20.0f, -20.0f}));
    buttonObject.AddComponent<UI::UiImage>();
    button = &buttonObject.AddComponent<UI::UiButton>();
    // The button has no log component, so this subscription is the only way it shows up in the
    // log.
    button->OnClick += [this] { log.push_back("Button click"); };

    GameObject& panel = scene.CreateObject("Panel");
    // The panel has neither a hit shape nor a rectangle on a canvas. It receives what the others
    // leave, yet does not appear among the raycast hits.
    panel.AddComponent<InputPanel>();
    panel.AddComponent<PointerLog>("Panel", log);
  }

  // Plays one whole gesture and dispatches it at the end. A single point means a press and release
  // in place; the path must not be empty, since its first and last points are read.
  void Run(const std::vector<glm::vec2>& path) {
    pointer.Press(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) pointer.Move(path[i]);
    pointer.Release(path.back());
    events.Process(pointer);
  }

  // The order of these members matters: the scene reference comes from the world, and the event
  // system is built on the scene.
  World world;

  Scene& scene = world.GetScene();
  EventSystem events{scene};
  PointerInput pointer;
  std::vector<std::string> log;
  UI::UiButton* button = nullptr;
};

struct Sequence {
  const char* name;
  std::vector<glm::vec2> path;  // press at the first point, moves through the others, release at the last
  std::vector<std::string> expected;
};

TEST_F(EventSystemTest, EachPointerSequenceReachesItsReceivers) {
  // The receiver depends on the kind of event, not just on what lies under the pointer. The unit
  // gets the press and the drag, but a tap on it goes to the panel. A drag from the button reaches
  // nobody, though the closing tap still reaches the panel, marked as dragging. A move of 5 pixels
  // stays a tap, while one of 50 becomes a drag.
  const std::vector<Sequence> table = {
      {"press and release over nothing", {EMPTY_SCREEN}, {"Panel down", "Panel tap"}},
      {"a move below the drag threshold is still a tap",
       {EMPTY_SCREEN, EMPTY_SCREEN + glm::vec2(5.0f, 0.0f)},
       {"Panel down", "Panel tap"}},
      {"a move past the threshold pans through the panel",
       {EMPTY_SCREEN, EMPTY_SCREEN + glm::vec2(50.0f, 0.0f)},
       {"Panel down", "Panel begin", "Panel drag", "Panel end", "Panel tap dragging"}},
      {"a drag that starts over a unit goes to the unit",
       {UNIT_SCREEN, UNIT_SCREEN + glm::vec2(0.0f, 200.0f)},
       {"Unit down", "Unit begin", "Unit drag", "Unit end", "Panel tap dragging"}},
      {"a drag that starts over a button goes to nobody", {BUTTON_SCREEN, EMPTY_SCREEN}, {"Panel tap dragging"}},
      {"a tap over the button clicks it", {BUTTON_SCREEN}, {"Button click"}},
      {"a tap over a unit goes to the panel", {UNIT_SCREEN}, {"Unit down", "Panel tap"}},
  };
  for (const Sequence& sequence : table) {
    // All rows share one scene and one pointer, so only the log needs clearing; each gesture ends
    // with a release and leaves nothing pressed for the next.
    log.clear();
    Run(sequence.path);
    EXPECT_EQ(log, sequence.expected) << sequence.name;
  }
}

TEST_F(EventSystemTest, ANonInteractableGroupKeepsTheButtonFromClickingAndALetThroughGroupPassesTaps) {
  UI::CanvasGroup& group = button->GetGameObject().AddComponent<UI::CanvasGroup>();
  // A button that cannot be used still covers what lies behind it: the tap is swallowed, and the
  // panel hears nothing either.
  group.SetInteractable(false);
  Run({BUTTON_SCREEN});
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(button->IsInteractable());

  // Once the group lets rays through, the same tap passes the button and reaches the panel.
  group.SetBlocksRaycasts(false);
  Run({BUTTON_SCREEN});
  EXPECT_EQ(log, (std::vector<std::string>{"Panel down", "Panel tap"}));
}

TEST_F(EventSystemTest, RaycastAllListsInterfaceFirstThenWorldHitsNearestFirst) {
  GameObject& cell = scene.CreateObject("Cell");
  // One unit further from the camera than the Unit, on the same line of sight, so the ray meets
  // both and the Unit must be listed first.
  cell.GetTransform().SetPosition({0.0f, 2.0f, 1.0f});
  cell.AddComponent<HitShape2D>().SetBox({2.0f, 2.0f});
  std::vector<RaycastResult> hits;
  events.RaycastAll(UNIT_SCREEN, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->Name(), "Unit");
  EXPECT_EQ(hits[0].source, RaycastSource::Box3D);
  // The camera stands 10 units in front of the Unit's centre; with both deductions the expected
  // distance is 9.2.
  EXPECT_NEAR(hits[0].distance, 10.0f - 0.3f - 0.5f, 1e-4f);
  EXPECT_EQ(hits[1].gameObject->Name(), "Cell");
  EXPECT_EQ(hits[1].source, RaycastSource::Shape2D);

  // The vector still holds two hits from the first query, so a size of one also shows that old
  // results are dropped.
  events.RaycastAll(BUTTON_SCREEN, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject->Name(), "Button");
  EXPECT_EQ(hits[0].source, RaycastSource::ScreenInterface);
}

TEST_F(EventSystemTest, HitShapesFollowTheirObjectAndItsActivation) {
  GameObject& cell = scene.CreateObject("Cell");
  cell.AddComponent<HitShape2D>().SetBox({1.0f, 1.0f});
  HitShape2D* found[4];
  // The same point is asked for before the move, after it and after deactivation. No frame runs in
  // between, so the shapes have to follow their object at once.
  EXPECT_EQ(HitShape2D::OverlapPoint({3.0f, 0.0f}, 0xFFFFFFFFu, found), 0);
  cell.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
  ASSERT_EQ(HitShape2D::OverlapPoint({3.0f, 0.0f}, 0xFFFFFFFFu, found), 1);
  EXPECT_EQ(&found[0]->GetGameObject(), &cell);
  cell.SetActive(false);
  EXPECT_EQ(HitShape2D::OverlapPoint({3.0f, 0.0f}, 0xFFFFFFFFu, found), 0);
}

TEST_F(EventSystemTest, ThePointerPositionIsThatOfTheEventBeingDispatched) {
  // Reads the position from the current event system during the call, rather than from the event
  // it is handed.
  struct Probe : Behaviour, IDragHandler {
    std::vector<glm::vec2> seen;
    void OnDrag(const PointerEventData&) override { seen.push_back(EventSystem::Current()->PointerPosition()); }
  };
  // Leaves the probe as the only enabled drag handler on the panel.
  scene.Find("Panel")->GetComponent<PointerLog>()->SetEnabled(false);
  Probe& probe = scene.Find("Panel")->AddComponent<Probe>();
  // The whole gesture is queued before dispatch, so the pointer itself already rests at +40 when
  // the first drag is delivered. The probe must nevertheless see +20 first and then +40.
  Run({EMPTY_SCREEN, EMPTY_SCREEN + glm::vec2(20.0f, 0.0f), EMPTY_SCREEN + glm::vec2(40.0f, 0.0f)});
  EXPECT_EQ(probe.seen,
            (std::vector<glm::vec2>{EMPTY_SCREEN + glm::vec2(20.0f, 0.0f), EMPTY_SCREEN + glm::vec2(40.0f, 0.0f)}));
}

}  // namespace
}  // namespace Orvane::Engine::Input
