#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/async/Awaitables.h"
#include "engine/core/Behaviour.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/async/Task.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

namespace Orvane::Engine::Testing {

std::vector<std::string> journal;

class Recorder : public Behaviour {
 public:
  std::string label = "?";
  std::function<void(Recorder&)> onStart;
  std::function<void(Recorder&)> onUpdate;

  void Awake() override { journal.push_back(label + ".Awake"); }
  void OnEnable() override { journal.push_back(label + ".OnEnable"); }
  void Start() override {
    journal.push_back(label + ".Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    journal.push_back(label + ".Update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDisable() override { journal.push_back(label + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }

  Task<> WaitAndLog(Timing timing, std::string name) {
    co_await NextFrame(timing, GetCancellationTokenOnDestroy());
    journal.push_back(label + "." + name);
  }
  Task<> DelayAndLog(float seconds) {
    co_await Delay(seconds, Timing::Early);
    journal.push_back(label + ".delay " + std::to_string(seconds) + " at frame " + std::to_string(Time::FrameCount()));
  }
  Task<> WaitThenTouchObject(CancellationToken token) {
    co_await NextFrame(Timing::Early, token);
    journal.push_back("touching " + GetGameObject().Name());
  }
};

}  // namespace Orvane::Engine::Testing

ORVANE_REGISTER_COMPONENT(Orvane::Engine::Testing::Recorder, "Recorder") {}

namespace Orvane::Engine::Testing {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Adds a recorder that is labelled before it wakes.
Recorder& AddRecorder(GameObject& object, std::string label) {
  const bool active = object.ActiveSelf();
  object.SetActive(false);
  auto& recorder = object.AddComponent<Recorder>();
  recorder.label = std::move(label);
  object.SetActive(active);
  return recorder;
}

class FrameOrder : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
};

TEST_F(FrameOrder, CallbacksAndTasksRunInThePhaseOrderOfTheFrame) {
  World world;
  Scene& scene = world.GetScene();
  GameObject& a = scene.CreateObject("A");
  GameObject& hidden = scene.CreateObject("Hidden");
  hidden.SetActive(false);
  GameObject& doomed = scene.CreateObject("Doomed");
  Recorder& recA = AddRecorder(a, "a");
  Recorder& recHidden = AddRecorder(hidden, "hidden");
  (void)recHidden;
  Recorder& recDoomed = AddRecorder(doomed, "doomed");

  // a's Start activates the hidden object, which starts in the same phase.
  recA.onStart = [&](Recorder& self) {
    hidden.SetActive(true);
    self.WaitAndLog(Timing::Early, "early task").Forget();
    self.WaitAndLog(Timing::Late, "late task").Forget();
  };
  // a destroys the doomed object during the update phase: it never updates again, and its
  // destruction-bound wait ends silently.
  int aUpdates = 0;
  recA.onUpdate = [&](Recorder&) {
    if (++aUpdates == 1) {
      recDoomed.WaitAndLog(Timing::Late, "never").Forget();
      scene.Destroy(doomed);
    }
  };
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "doomed.Awake", "doomed.OnEnable"}));
  journal.clear();

  scene.RunFrame(FRAME);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a.Start", "hidden.Awake", "hidden.OnEnable", "doomed.Start", "hidden.Start",
                                      "a.Update",  // destroys doomed: its Update this frame never runs
                                      "hidden.Update", "doomed.OnDisable", "doomed.OnDestroy"}));
  journal.clear();

  scene.RunFrame(FRAME);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.early task", "a.Update", "hidden.Update", "a.late task"}));
  EXPECT_EQ(scene.Tasks().WaitingCount(), 0u);
}

TEST_F(FrameOrder, DelaysCountScaledGameTime) {
  struct Case {
    float timeScale;
    float seconds;
    std::uint64_t frame;  // the first frame whose game time reaches the delay
  };
  for (const Case& c : {Case{1.0f, 0.1f, 6}, Case{0.5f, 0.1f, 12}, Case{2.0f, 0.1f, 3}}) {
    journal.clear();
    World world;
    Scene& scene = world.GetScene();
    Recorder& rec = AddRecorder(scene.CreateObject("D"), "d");
    Time::SetTimeScale(c.timeScale);
    rec.DelayAndLog(c.seconds).Forget();
    for (int i = 0; i < 20; ++i) scene.RunFrame(FRAME);
    const std::string expected = "d.delay " + std::to_string(c.seconds) + " at frame " + std::to_string(c.frame);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), expected), 1)
        << "time scale " << c.timeScale << ": " << ::testing::PrintToString(journal);
  }
}

TEST_F(FrameOrder, AnUncancelledTaskThatTouchesItsDestroyedObjectReachesTheErrorHandler) {
  Orvane::Testing::LogCapture log;
  World world;
  Scene& scene = world.GetScene();
  GameObject& object = scene.CreateObject("Miner");
  Recorder& rec = AddRecorder(object, "m");
  rec.WaitThenTouchObject(CancellationToken::None()).Forget();
  rec.WaitThenTouchObject(rec.GetCancellationTokenOnDestroy()).Forget();
  scene.DestroyImmediate(object);  // frees the object; the recorder's memory is held by its tasks
  scene.RunFrame(FRAME);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                              "unobserved task error: missing object: the Recorder (Recorder on 'Miner') has been "
                              "destroyed"}));
  EXPECT_EQ(scene.Tasks().WaitingCount(), 0u);
}

Task<int> Answer(float seconds) {
  co_await Delay(seconds);
  co_return 42;
}
Task<> Fails() {
  co_await NextFrame();
  throw std::runtime_error("the pile is on fire");
}

TEST_F(FrameOrder, AwaitedTasksPassResultsAndErrorsToTheirCaller) {
  Orvane::Testing::LogCapture log;
  World world;
  Scene& scene = world.GetScene();
  std::vector<std::string> seen;
  auto outer = [&]() -> Task<> {
    seen.push_back("answer " + std::to_string(co_await Answer(0.05f)));
    try {
      co_await Fails();
    } catch (const std::runtime_error& e) {
      seen.push_back(std::string("caught ") + e.what());
    }
  };
  outer().Forget();
  Fails().Forget();
  for (int i = 0; i < 10; ++i) scene.RunFrame(FRAME);
  EXPECT_EQ(seen, (std::vector<std::string>{"answer 42", "caught the pile is on fire"}));
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"unobserved task error: the pile is on fire"}));
}

TEST_F(FrameOrder, ALinkedTokenIsCancelledByAnyOfItsSources) {
  World world;
  Scene& scene = world.GetScene();
  CancellationTokenSource a, b;
  auto linked = CancellationTokenSource::CreateLinked({a.Token(), b.Token()});
  int finished = 0, cancelled = 0;
  auto waiter = [&](CancellationToken token) -> Task<> {
    try {
      co_await WaitUntil([] { return false; }, Timing::Late, token);
      ++finished;
    } catch (const OperationCanceledError&) {
      ++cancelled;
      throw;
    }
  };
  waiter(linked.Token()).Forget();
  scene.RunFrame(FRAME);
  EXPECT_EQ(cancelled, 0);
  b.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());
  EXPECT_FALSE(a.IsCancellationRequested());
  scene.RunFrame(FRAME);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(scene.Tasks().WaitingCount(), 0u);
}

TEST_F(FrameOrder, EndingTheSceneDestroysEveryObjectAndEndsEveryWait) {
  auto scene = std::make_unique<Scene>();
  Recorder& rec = AddRecorder(scene->CreateObject("Left"), "left");
  rec.WaitAndLog(Timing::Early, "never").Forget();
  WaitUntil never([] { return false; });
  (void)never;
  scene.reset();
  EXPECT_EQ(journal, (std::vector<std::string>{"left.Awake", "left.OnEnable", "left.OnDisable", "left.OnDestroy"}));
}

}  // namespace
}  // namespace Orvane::Engine::Testing
