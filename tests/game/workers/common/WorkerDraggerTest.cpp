#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/working_cells/BuildTunnelState.h"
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

long Listings(const WorkingCell& cell, const Worker& worker) {
  return std::count_if(cell.Workers().begin(), cell.Workers().end(),
                       [&](const auto& present) { return present.TryGet() == &worker; });
}

// Long enough for any walk back to end.
constexpr float WALK_BACK_SECONDS = 0.6f;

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
  if (c.returnsToStart) {
    EXPECT_EQ(worker.HasWorkingCell(), !c.endsIn.empty()) << "a refused worker is back in his cell while he walks";
    EXPECT_TRUE(worker.IsWalkingBack());
    shaft.level.RunSeconds(WALK_BACK_SECONDS);
    EXPECT_FALSE(worker.IsWalkingBack());
  }

  const glm::vec3 released = release + glm::vec3(0.3f, -0.2f, 0.0f) + glm::vec3(0.0f, 0.0f, start.z);
  // One back in his cell is stood on his spot by the cell's stage from then on.
  if (!c.returnsToStart) ExpectNear(worker.GetTransform().Position(), released);
  if (c.returnsToStart && c.endsIn.empty()) ExpectNear(worker.GetTransform().Position(), start);
  for (const auto& [name, cell] : shaft.cells)
    EXPECT_EQ(Listings(*cell, worker), name == c.endsIn ? 1 : 0) << "cell " << name;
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
                    DropCase{"empty ground from a cell it was not in", "", {0, 0}, {1, -2}, "", true},
                    DropCase{"refused from the edge of a neighbouring square", "A", {1, 1}, {0, -2}, "A", true},
                    DropCase{"into the neighbour at whose edge it stood", "A", {1, 1}, {1, 1}, "B", false}),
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

// The cells answer a drag before the drop: those that would take the worker glow, the others
// are shaded, and both go when the drag ends.
TEST(WorkerDragger, WhileAWorkerIsDraggedEveryCellShowsWhetherItWouldTakeHim) {
  DragShaft shaft;
  Worker& worker = shaft.NewWorker(shaft.Square({0, 1}));
  auto& dragger = *worker.GetComponent<WorkerDragger>();
  const auto shows = [&](const std::string& name, const char* hint) {
    return shaft.Cell(name)->GetGameObject().FindChild(hint)->ActiveSelf();
  };
  dragger.OnBeginDrag(shaft.PointerAt(shaft.Square({0, 1})));
  for (const char* name : {"A", "B"}) {
    EXPECT_TRUE(shows(name, "DropAccepts")) << name;
    EXPECT_FALSE(shows(name, "DropRefuses")) << name;
  }
  EXPECT_FALSE(shows("C", "DropAccepts"));
  EXPECT_TRUE(shows("C", "DropRefuses"));
  dragger.OnEndDrag(shaft.PointerAt(shaft.Square({0, -2})));
  for (const char* name : {"A", "B", "C"}) {
    EXPECT_FALSE(shows(name, "DropAccepts")) << name;
    EXPECT_FALSE(shows(name, "DropRefuses")) << name;
  }
}

// A refused worker walks back rather than jumping; grabbed on the way, he keeps his cell.
TEST(WorkerDragger, ARefusedWorkerWalksBackWhileHisCellWorksOnWithHimAndOneGrabbedOnTheWayKeepsHisCell) {
  DragShaft shaft;
  const glm::vec3 start = shaft.Square({0, 0});
  Worker& worker = shaft.NewWorker(start);
  ASSERT_TRUE(shaft.Cell("A")->TryPlaceWorker(worker));
  shaft.level.RunFrames(1);
  auto& dragger = *worker.GetComponent<WorkerDragger>();
  dragger.OnBeginDrag(shaft.PointerAt(start));
  dragger.OnDrag(shaft.PointerAt(shaft.Square({0, -2})));
  dragger.OnEndDrag(shaft.PointerAt(shaft.Square({0, -2})));
  EXPECT_EQ(Listings(*shaft.Cell("A"), worker), 1) << "listed in his cell from the refusal on";
  const float dugBefore = shaft.Cell("A")->BuildTunnelState().CurrentPercent();
  shaft.level.RunFrames(3);
  EXPECT_GT(shaft.Cell("A")->BuildTunnelState().CurrentPercent(), dugBefore) << "the tunnel is dug on meanwhile";
  const float away = glm::length(worker.GetTransform().Position() - start);
  EXPECT_GT(away, 0.5f) << "three frames after the release he is still on his way";
  EXPECT_LT(away, glm::length(shaft.Square({0, -2}) - start));

  // Grabbed on the way and refused again by the storehouse: back to the same cell.
  const glm::vec3 grabbed = worker.GetTransform().Position();
  dragger.OnBeginDrag(shaft.PointerAt(grabbed));
  dragger.OnDrag(shaft.PointerAt(shaft.Square({0, 1})));
  dragger.OnEndDrag(shaft.PointerAt(shaft.Square({0, 1})));
  EXPECT_EQ(Listings(*shaft.Cell("A"), worker), 1);
  shaft.level.RunSeconds(WALK_BACK_SECONDS);
  EXPECT_LT(glm::length(worker.GetTransform().Position() - start), 2.0f) << "back in his own square";
  EXPECT_EQ(Listings(*shaft.Cell("A"), worker), 1);
  EXPECT_EQ(worker.WorkingCell(), shaft.Cell("A"));
}

// Many drops of two workers between every square of the shaft, some released on the way back:
// after each, every worker is listed once in the cell he belongs to and nowhere else.
TEST(WorkerDragger, AfterAnyRunOfDropsEachWorkerIsListedOnlyInHisOwnCell) {
  DragShaft shaft;
  std::vector<Worker*> workers{&shaft.NewWorker(shaft.Square({0, 1})), &shaft.NewWorker(shaft.Square({0, 1}))};
  const std::vector<glm::ivec2> squares{{0, 1}, {0, 0}, {1, 1}, {0, -2}, {1, 0}, {1, -1}, {0, -1}};
  const std::vector<glm::vec3> edges{{0.0f, 0.0f, 0.0f}, {1.9f, 0.0f, 0.0f}, {-1.9f, 0.9f, 0.0f}, {0.0f, -0.95f, 0.0f}};
  unsigned step = 0;
  for (int drop = 0; drop < 60; ++drop) {
    Worker& worker = *workers[drop % 2];
    auto& dragger = *worker.GetComponent<WorkerDragger>();
    const glm::vec3 from = worker.GetTransform().Position();
    step += 3;
    const glm::vec3 to = shaft.Square(squares[step % squares.size()]) + edges[(step / 2) % edges.size()];
    dragger.OnBeginDrag(shaft.PointerAt(from));
    dragger.OnDrag(shaft.PointerAt(to));
    dragger.OnEndDrag(shaft.PointerAt(to));
    shaft.level.RunSeconds(drop % 3 == 0 ? 2 * CellLevel::FRAME : WALK_BACK_SECONDS);
    for (Worker* each : workers) {
      long listings = 0;
      for (const auto& [name, cell] : shaft.cells) {
        const long here = Listings(*cell, *each);
        listings += here;
        if (here > 0) {
          EXPECT_EQ(each->WorkingCell(), cell) << "drop " << drop << ", cell " << name;
        }
      }
      EXPECT_LE(listings, 1) << "drop " << drop;
      if (each->HasWorkingCell()) {
        EXPECT_EQ(listings, 1) << "drop " << drop;
      }
    }
  }
}

}  // namespace
}  // namespace Orvane::Testing
