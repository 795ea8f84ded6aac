/*
 * Drives a CameraDragPanel with simulated presses, moves and releases and checks both sides of it:
 * the bounds and drag calls given to its listener, and the taps handed on to objects under the
 * finger. The fixture builds a small scene, connects the listener and runs one frame; the tests
 * then feed pointer input through the event system. Tapped objects write their names into one
 * shared log, which shows who was reached and in which order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/InputPanel.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/BoxHitShape3D.h"
#include "engine/physics/HitShape2D.h"
#include "engine/scene_render/Camera.h"
#include "engine/scene_render/Screen.h"
#include "game/cameras/input_drag/CameraDragPanel.h"

namespace Orvane::Game::Cameras::InputDrag {
namespace {

using Engine::GameObject;
using Engine::Input::PointerEventData;

// Logs its taps.
class TapLog : public Engine::Behaviour, public Engine::Input::IPointerClickHandler {
 public:
  TapLog(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(&log) {}
  void OnPointerClick(const PointerEventData&) override {
    // The name is logged before onTap runs, because onTap may destroy objects, among them the
    // parent of the one being tapped.
    log->push_back(name);
    if (onTap) onTap();
  }
  std::function<void()> onTap;

 private:
  std::string name;
  std::vector<std::string>* log;
};

class DragLog : public ICameraDragListener {
 public:
  void SetDragBounds(const Engine::Bounds& bounds, glm::vec3 normal) override {
    this->bounds = bounds;
    this->normal = normal;
  }
  void OnDragStart(const PointerEventData&) override { calls.push_back("start"); }
  void OnDrag(const PointerEventData&) override { calls.push_back("drag"); }
  void OnDragEnd(const PointerEventData&) override { calls.push_back("end"); }
  Engine::Bounds bounds;
  glm::vec3 normal{0.0f};
  std::vector<std::string> calls;
};

// Camera at the origin looking along +Z over a 540 x 960 screen: world (0, 2) is at (270, 288).
constexpr glm::vec2 UNIT_IN_CELL{270.0f, 288.0f};
// At 96 pixels a unit this is x (340 - 270) / 96 = 0.73: beside the unit's 0.5 box, yet still over
// the cell.
constexpr glm::vec2 CELL_ONLY{340.0f, 288.0f};
constexpr glm::vec2 NOTHING{270.0f, 800.0f};

class CameraDragPanelTest : public testing::Test {
 protected:
  CameraDragPanelTest() {
    Engine::Screen::SetSize({540.0f, 960.0f});
    GameObject& camera = scene.CreateObject("Camera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<Engine::Camera>();

    GameObject& cell = scene.CreateObject("Cell");
    cell.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    cell.AddComponent<Engine::HitShape2D>().SetBox({2.0f, 2.0f});
    cellLog = &cell.AddComponent<TapLog>("Cell", log);
    GameObject& unit = cell.CreateChild("Worker");
    // Local z -0.2 puts the unit nearer to the camera at z -10 than its cell; the nearest-first
    // order of taps rests on this.
    unit.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.2f});
    unit.AddComponent<Engine::BoxHitShape3D>().SetBox({0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
    unitLog = &unit.AddComponent<TapLog>("Worker", log);

    GameObject& panelObject = scene.CreateObject("InputPanel");
    panelObject.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    panelObject.AddComponent<Engine::Input::InputPanel>();
    panel = &panelObject.AddComponent<CameraDragPanel>();
    panel->settings = {Engine::Bounds{{0.0f, -4.0f, 0.0f}, {3.0f, 8.0f, 0.0f}}, {0.0f, 0.0f, -1.0f}};
    // The listener has to be connected before the frame below: the panel hands over the drag
    // bounds in its first update, and the first test reads them without running another frame.
    panel->Init(listener);
    scene.RunFrame(1.0f / 60.0f);
  }

  void Tap(glm::vec2 at) {
    pointer.Press(at);
    pointer.Release(at);
    events.Process(pointer);
  }

  Engine::World world;

  Engine::Scene& scene = world.GetScene();
  Engine::Input::EventSystem events{scene};
  Engine::Input::PointerInput pointer;
  DragLog listener;
  CameraDragPanel* panel = nullptr;
  std::vector<std::string> log;
  TapLog* cellLog = nullptr;
  TapLog* unitLog = nullptr;
};

TEST_F(CameraDragPanelTest, TheDragBoxIsCarriedIntoTheWorldWhenFirstUpdated) {
  // The panel stands at y 1, so the local centre y -4 becomes -3; it is neither turned nor scaled,
  // so size and normal stay as set.
  EXPECT_EQ(listener.bounds.center, glm::vec3(0.0f, -3.0f, 0.0f));
  EXPECT_EQ(listener.bounds.size, glm::vec3(3.0f, 8.0f, 0.0f));
  EXPECT_EQ(listener.normal, glm::vec3(0.0f, 0.0f, -1.0f));
}

TEST_F(CameraDragPanelTest, ATapOverAUnitInACellReachesBothNearestFirst) {
  Tap(UNIT_IN_CELL);
  EXPECT_EQ(log, (std::vector<std::string>{"Worker", "Cell"}));
}

TEST_F(CameraDragPanelTest, AReceiverThatATapBeforeItDestroyedIsSkipped) {
  // The unit is reached first, so the cell disappears while the same tap is still being handed
  // round.
  unitLog->onTap = [this] { scene.DestroyImmediate(cellLog->GetGameObject()); };
  Tap(UNIT_IN_CELL);
  EXPECT_EQ(log, (std::vector<std::string>{"Worker"}));
}

TEST_F(CameraDragPanelTest, ATapReachesOnlyWhatLiesUnderTheFinger) {
  Tap(CELL_ONLY);
  EXPECT_EQ(log, (std::vector<std::string>{"Cell"}));
  log.clear();
  Tap(NOTHING);
  EXPECT_TRUE(log.empty());
}

TEST_F(CameraDragPanelTest, ATapThatEndsADragIsNotPassedOn) {
  pointer.Press(NOTHING);
  pointer.Move(CELL_ONLY);
  // The release is over the cell, where a plain tap would log "Cell"; the move before it has made
  // the press a drag.
  pointer.Release(CELL_ONLY);
  events.Process(pointer);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"start", "drag", "end"}));
}

}  // namespace
}  // namespace Orvane::Game::Cameras::InputDrag
