/*
 * Checks how ScreenSwitcher picks a template, creates a screen, hands it data, shows it, hides it
 * and reports misuse. The test screens write their calls to a shared journal and count them, so
 * both the order of steps and repeated calls can be checked. Templates are added first and
 * MakeSwitcher then copies the list into a new switcher. Hiding takes effect at once, but the
 * object is destroyed only when a frame runs, so the tests follow hidden screens through handles.
 */
#include "ui/screens_system/ScreenSwitcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

namespace Orvane::UI::ScreensSystem::Testing {

// Shared by all JournalScreen objects, including any template that wakes, so it has to be cleared
// before each use.
std::vector<std::string> journal;

class JournalData final : public IScreenData {
 public:
  explicit JournalData(int value) : value(value) {}
  int Value() const { return value; }

 private:
  int value;
};
// A record JournalScreen does not accept, for the cases that pass the wrong class.
class OtherData final : public IScreenData {};

// Takes notes of the calls the switcher and the engine make on it. The counters belong to one
// object, so a newly made screen starts from zero.
class JournalScreen : public BaseScreen<JournalData> {
 public:
  int templateMark = 0;  // a setting, to tell copies of different templates apart
  int setDataCalls = 0;
  int showCalls = 0;
  // Stays -1 until a record is accepted, which tells a screen that exists without data from no
  // screen at all, written as -2 in the misuse cases.
  int lastValue = -1;

  void Show() override {
    ++showCalls;
    // Written before the base call because the base Show activates the object. An inactive screen
    // wakes inside that call, and the journal then reads "Show", "Awake".
    journal.push_back("Show");
    BaseScreen::Show();
  }

 protected:
  void Awake() override { journal.push_back("Awake"); }
  void Start() override { journal.push_back("Start"); }
  void SetData(const JournalData& data) override {
    ++setDataCalls;
    lastValue = data.Value();
    journal.push_back("SetData " + std::to_string(data.Value()));
  }
  bool WantsUpdate() const override { return true; }
};

// Adds nothing but a second class, which shows that templates are matched by exact class and not
// by inheritance.
class DerivedJournalScreen : public JournalScreen {};

}  // namespace Orvane::UI::ScreensSystem::Testing

ORVANE_REGISTER_COMPONENT(Orvane::UI::ScreensSystem::Testing::JournalScreen, "JournalScreen") {
  // The mark is registered as a field, so a screen made from a template carries its value. The
  // counters are not settings and stay out.
  r.Field("templateMark", &Orvane::UI::ScreensSystem::Testing::JournalScreen::templateMark);
}
ORVANE_REGISTER_COMPONENT(Orvane::UI::ScreensSystem::Testing::DerivedJournalScreen, "DerivedJournalScreen") {}

namespace Orvane::UI::ScreensSystem::Testing {
namespace {

using Engine::GameObject;
using Orvane::Testing::LogCapture;

constexpr float FRAME = 1.0f / 60.0f;

class ScreenSwitcherTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }

  // A template outside the scene with a screen of class T on its root.
  template <class T>
  T& AddTemplate(int mark, bool active = false) {
    auto object = std::make_unique<GameObject>("Template" + std::to_string(templates.size()));
    // Set before the component is added, so a template meant to be inactive does not wake and
    // write "Awake" to the journal.
    object->SetActive(active);
    T& screen = object->AddComponent<T>();
    screen.templateMark = mark;
    // Moving the pointer leaves the object where it is, so the reference and the handle taken from
    // screen stay valid.
    templates.push_back(std::move(object));
    prefabs.emplace_back(&screen);
    return screen;
  }

  // Copies prefabs as it stands now, so a test has to add its templates before calling this.
  ScreenSwitcher& MakeSwitcher() {
    GameObject& root = scene.CreateObject("Screens");
    GameObject& holder = scene.CreateObject("ScreenSwitcher");
    holder.SetActive(false);
    auto& switcher = holder.AddComponent<ScreenSwitcher>();
    switcher.settings.screensRoot = Engine::Handle<Engine::Transform>(&root.GetTransform());
    switcher.settings.screenPrefabs = prefabs;
    holder.SetActive(true);
    screensRoot = &root;
    return switcher;
  }

  Engine::World world;

  Engine::Scene& scene = world.GetScene();
  std::vector<std::unique_ptr<GameObject>> templates;
  // In the order the templates were added, which is the order the switcher searches them in.
  std::vector<Engine::Handle<BaseScreen<>>> prefabs;
  GameObject* screensRoot = nullptr;
};

TEST_F(ScreenSwitcherTest, TheFirstTemplateOfAClassIsUsedAndALaterOneIsIgnoredSilently) {
  AddTemplate<JournalScreen>(1);
  AddTemplate<JournalScreen>(2);
  // Starts before the switcher is made, so a message written while it wakes would be caught as
  // well as one from ShowScreen.
  LogCapture log;
  ScreenSwitcher& switcher = MakeSwitcher();

  switcher.ShowScreen<JournalScreen>(JournalData(5));

  JournalScreen* shown = switcher.FindActiveScreen<JournalScreen>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->templateMark, 1);
  EXPECT_EQ(&shown->GetGameObject().GetTransform().Parent()->GetGameObject(), screensRoot);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ScreenSwitcherTest, ShowingAShowingScreenAgainReplacesItsDataWithoutShowingItTwice) {
  AddTemplate<JournalScreen>(1);
  ScreenSwitcher& switcher = MakeSwitcher();

  switcher.ShowScreen<JournalScreen>(JournalData(1));
  switcher.ShowScreen<JournalScreen>(JournalData(2));

  // Still one child under the root: the second request reuses the showing screen, giving two
  // SetData calls but one Show.
  ASSERT_EQ(screensRoot->ChildCount(), 1u);
  auto* screen = switcher.FindActiveScreen<JournalScreen>();
  EXPECT_EQ(screen->setDataCalls, 2);
  EXPECT_EQ(screen->showCalls, 1);
  EXPECT_EQ(screen->lastValue, 2);
  EXPECT_TRUE(screen->IsShowing());
}

TEST_F(ScreenSwitcherTest, AScreenFromAnInactiveTemplateWakesInShowAfterItsDataAndFirstUpdatesOnTheNextFrame) {
  AddTemplate<JournalScreen>(1, false);
  ScreenSwitcher& switcher = MakeSwitcher();

  switcher.ShowScreen<JournalScreen>(JournalData(3));
  // The data arrives while the object is still inactive, so Awake may already rely on it. Start is
  // missing here because it waits for the first frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"SetData 3", "Show", "Awake"}));
  scene.RunFrame(FRAME);
  EXPECT_EQ(journal, (std::vector<std::string>{"SetData 3", "Show", "Awake", "Start"}));
}

TEST_F(ScreenSwitcherTest, HidingDestroysTheScreenAndTheNextRequestStartsFromTheTemplate) {
  AddTemplate<JournalScreen>(1);
  ScreenSwitcher& switcher = MakeSwitcher();
  switcher.ShowScreen<JournalScreen>(JournalData(1));
  switcher.ShowScreen<JournalScreen>(JournalData(2));
  Engine::Handle<JournalScreen> first(switcher.FindActiveScreen<JournalScreen>());

  switcher.HideScreen<JournalScreen>();
  // The handle still works at this point: hiding has deactivated the object and the switcher has
  // forgotten it, but destruction waits for the frame below.
  EXPECT_FALSE(first->IsShowing());
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());
  EXPECT_EQ(switcher.FindActiveScreen<JournalScreen>(), nullptr);
  scene.RunFrame(FRAME);
  EXPECT_FALSE(first);

  switcher.ShowScreen<JournalScreen>(JournalData(7));
  auto* second = switcher.FindActiveScreen<JournalScreen>();
  ASSERT_NE(second, nullptr);
  // One call and not three, so this is a new screen and not the hidden one brought back.
  EXPECT_EQ(second->setDataCalls, 1);
  EXPECT_EQ(second->showCalls, 1);
  EXPECT_EQ(screensRoot->ChildCount(), 1u);
}

TEST_F(ScreenSwitcherTest, AScreenThatHidesItselfIsForgottenAndDestroyedLikeAfterHideScreen) {
  AddTemplate<JournalScreen>(1);
  ScreenSwitcher& switcher = MakeSwitcher();
  switcher.ShowScreen<JournalScreen>(JournalData(1));
  Engine::Handle<JournalScreen> screen(switcher.FindActiveScreen<JournalScreen>());

  // Called on the screen and not through the switcher, which must still drop it from its lookups
  // and destroy it.
  screen->Hide();
  scene.RunFrame(FRAME);

  EXPECT_FALSE(screen);
  EXPECT_EQ(switcher.FindActiveScreen<JournalScreen>(), nullptr);
  EXPECT_EQ(screensRoot->ChildCount(), 0u);
  EXPECT_TRUE(switcher.ShowingScreens().empty());
}

TEST_F(ScreenSwitcherTest, EachMisuseWritesItsOneErrorLineAndEndsThere) {
  struct Case {
    std::string name;
    std::function<void(ScreenSwitcher&)> act;
    std::string line;
    std::size_t screensAfter;
    int lastValueAfter;  // of the JournalScreen, -2 when none exists
  };
  // A class without a template or a hide without a screen leaves nothing behind. A wrong record
  // still leaves a showing screen, with -1 if it never had data or the earlier value, 9, if it
  // did.
  const std::vector<Case> cases = {
      {"derived template does not answer its base",
       [](ScreenSwitcher& s) { s.ShowScreen<DerivedJournalScreen>(JournalData(4)); },
       "DerivedJournalScreen screen prefab is not listed!", 0, -2},
      {"hide without a live screen", [](ScreenSwitcher& s) { s.HideScreen<JournalScreen>(); },
       "JournalScreen screen is not active!", 0, -2},
      {"record of the wrong class", [](ScreenSwitcher& s) { s.ShowScreen<JournalScreen>(OtherData()); },
       "OtherData is not JournalData", 1, -1},
      {"wrong record keeps the previous data",
       [](ScreenSwitcher& s) {
         s.ShowScreen<JournalScreen>(JournalData(9));
         s.ShowScreen<JournalScreen>(OtherData());
       },
       "OtherData is not JournalData", 1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    // The handles in prefabs refer to these objects, so both lists are emptied together.
    templates.clear();
    prefabs.clear();
    // Each case has its own scene, so the child count and the lookups cannot see screens left by
    // the case before.
    Engine::Scene caseScene;
    AddTemplate<JournalScreen>(1);
    GameObject& root = caseScene.CreateObject("Screens");
    GameObject& holder = caseScene.CreateObject("ScreenSwitcher");
    holder.SetActive(false);
    auto& switcher = holder.AddComponent<ScreenSwitcher>();
    switcher.settings.screensRoot = Engine::Handle<Engine::Transform>(&root.GetTransform());
    switcher.settings.screenPrefabs = prefabs;
    holder.SetActive(true);

    // Starts after the setup, so only what the action writes is compared.
    LogCapture log;
    c.act(switcher);

    // Comparing the whole list checks the wording and also that no second error follows.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{c.line});
    EXPECT_EQ(root.ChildCount(), c.screensAfter);
    auto* screen = switcher.FindActiveScreen<JournalScreen>();
    EXPECT_EQ(screen ? screen->lastValue : -2, c.lastValueAfter);
    if (screen) {
      EXPECT_TRUE(screen->IsShowing());
    }
  }
}

TEST_F(ScreenSwitcherTest, ShowingScreensListsTheLiveShowingScreensInCreationOrder) {
  // Listed before JournalScreen but shown after it, so the expected order can only come from
  // creation. It also shows that the derived template is passed over when the base class is asked
  // for.
  AddTemplate<DerivedJournalScreen>(2);
  AddTemplate<JournalScreen>(1);
  ScreenSwitcher& switcher = MakeSwitcher();
  switcher.ShowScreen<JournalScreen>(JournalData(1));
  switcher.ShowScreen<DerivedJournalScreen>(JournalData(2));

  const auto showing = switcher.ShowingScreens();
  ASSERT_EQ(showing.size(), 2u);
  EXPECT_EQ(showing[0]->TypeName(), "JournalScreen");
  EXPECT_EQ(showing[1]->TypeName(), "DerivedJournalScreen");
}

}  // namespace
}  // namespace Orvane::UI::ScreensSystem::Testing
