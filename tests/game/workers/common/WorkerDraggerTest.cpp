#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "game/work_cells/WorkingCell.h"
#include "game/workers/common/WorkerDragger.h"
#include "support/game/CellLevel.h"

namespace Orvane::Testing {
namespace {

using Game::WorkCells::WorkingCell;
using Game::Workers::Worker;
using Game::Workers::Common::WorkerDragger;

// The storehouse S with working cells A below it and B beside it, and C two rows below A with
// no opened neighbour (it refuses). Every other square is empty ground.
//
//     S  B      row 1
//     A         row 0
//     .         row -1
//     C  .      row -2
class DragShaft {
 public:
  DragShaft() {
    level.AddStorehouse({0, 1});
    cells["A"] = &level.AddWorkingCell({0, 0});
    cells["B"] = &level.AddWorkingCell({1, 1});
    cells["C"] = &level.AddWorkingCell({0, -2});
    camera = &level.AddWorldCamera();
    level.Compose();
    level.RunFrames(1);
  }

  // A worker created as the spawner creates it, standing at `position`.
  Worker& NewWorker(glm::vec3 position) {
    Engine::GameObject& object =
        level.GetContainer().InstantiatePrefab(workerTemplate, position, glm::quat(1, 0, 0, 0), &level.Root());
    return *object.GetComponent<Worker>();
  }
  // The centre of a grid square, on the plane Z = 0.
  glm::vec3 Square(glm::ivec2 index) const { return level.CellPosition(index); }
  Engine::Input::PointerEventData PointerAt(glm::vec3 world) const {
    Engine::Input::PointerEventData data;
    data.position = camera->WorldToScreenPoint(world);
    data.dragging = true;
    return data;
  }
  WorkingCell* Cell(const std::string& name) { return name.empty() ? nullptr : cells.at(name); }

  CellLevel level;
  std::map<std::string, WorkingCell*> cells;
  Engine::Camera* camera = nullptr;
  Engine::GameObject& workerTemplate = level.Templates().Copy("worker", "Worker");
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

bool Holds(const WorkingCell& cell, const Worker& worker) {
  return std::any_of(cell.Workers().begin(), cell.Workers().end(),
                     [&](const auto& present) { return present.TryGet() == &worker; });
}

struct DropCase {
  const char* situation;
  std::string member;       // the cell the worker belongs to before the drag, or none
  glm::ivec2 standsIn;      // the square the worker stands in when the drag begins
  glm::ivec2 releasedOver;  // the square the finger is released over
  std::string endsIn;       // the cell it belongs to afterwards, or none
  bool returnsToStart;
};

class WorkerDrops : public testing::TestWithParam<DropCase> {};

TEST_P(WorkerDrops, EndInTheAcceptingCellOrBackWhereTheyWere) {
  const DropCase& c = GetParam();
  DragShaft shaft;
  const glm::vec3 start = shaft.Square(c.standsIn) + glm::vec3(0.3f, -0.2f, -0.25f);
  Worker& worker = shaft.NewWorker(start);
  if (!c.member.empty()) {
    ASSERT_TRUE(shaft.Cell(c.member)->TryPlaceWorker(worker));
  }
  auto& dragger = *worker.GetComponent<WorkerDragger>();

  const glm::vec3 grab = shaft.Square(c.standsIn);
  const glm::vec3 release = shaft.Square(c.releasedOver);
  dragger.OnBeginDrag(shaft.PointerAt(grab));
  EXPECT_FALSE(worker.HasWorkingCell()) << "a dragged worker belongs to no cell";
  dragger.OnDrag(shaft.PointerAt(release));
  dragger.OnEndDrag(shaft.PointerAt(release));

  const glm::vec3 released = release + glm::vec3(0.3f, -0.2f, 0.0f) + glm::vec3(0.0f, 0.0f, start.z);
  ExpectNear(worker.GetTransform().Position(), c.returnsToStart ? start : released);
  for (const auto& [name, cell] : shaft.cells)
    EXPECT_EQ(Holds(*cell, worker), name == c.endsIn) << "cell " << name;
  EXPECT_EQ(worker.HasWorkingCell(), !c.endsIn.empty());
  if (!c.endsIn.empty()) {
    EXPECT_EQ(worker.WorkingCell(), shaft.Cell(c.endsIn));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, WorkerDrops,
    testing::Values(DropCase{"refused", "A", {0, 0}, {0, -2}, "A", true},
                    DropCase{"another accepting cell", "A", {0, 0}, {1, 1}, "B", false},
                    DropCase{"its own cell", "A", {0, 0}, {0, 0}, "A", false},
                    DropCase{"the storehouse", "A", {0, 0}, {0, 1}, "A", true},
                    DropCase{"empty ground from outside every cell", "", {1, -1}, {1, -2}, "", true},
                    DropCase{"empty ground from a cell it was not in", "", {0, 0}, {1, -2}, "A", true}),
    [](const testing::TestParamInfo<DropCase>& info) {
      std::string name = info.param.situation;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(WorkerDragger, TheWorkerFollowsTheFingerAtItsGrabOffsetAndKeepsItsZ) {
  DragShaft shaft;
  Worker& worker = shaft.NewWorker({0.5f, -1.0f, 0.75f});
  auto& dragger = *worker.GetComponent<WorkerDragger>();
  dragger.OnBeginDrag(shaft.PointerAt({0.0f, -1.5f, 0.0f}));
  for (const glm::vec3 finger : {glm::vec3(1.0f, 2.0f, 0.0f), glm::vec3(-3.0f, 4.5f, 0.0f)}) {
    dragger.OnDrag(shaft.PointerAt(finger));
    ExpectNear(worker.GetTransform().Position(), finger + glm::vec3(0.5f, 0.5f, 0.75f));
  }
}

TEST(WorkerDragger, AWorkerReleasedOverItsOwnCellComesLastInItsList) {
  DragShaft shaft;
  WorkingCell& a = *shaft.Cell("A");
  Worker& first = shaft.NewWorker(shaft.Square({0, 0}));
  Worker& second = shaft.NewWorker(shaft.Square({0, 0}));
  ASSERT_TRUE(a.TryPlaceWorker(first));
  ASSERT_TRUE(a.TryPlaceWorker(second));
  auto& dragger = *first.GetComponent<WorkerDragger>();
  dragger.OnBeginDrag(shaft.PointerAt(shaft.Square({0, 0})));
  dragger.OnEndDrag(shaft.PointerAt(shaft.Square({0, 0})));
  ASSERT_EQ(a.Workers().size(), 2u);
  EXPECT_EQ(a.Workers()[0].TryGet(), &second);
  EXPECT_EQ(a.Workers()[1].TryGet(), &first);
}

}  // namespace
}  // namespace Orvane::Testing
