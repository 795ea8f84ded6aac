// A component's subscriptions to events of objects it holds by handle: heard while the object
// lives, all unsubscribed at once, and an object that is gone or was never set is no fault.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"

namespace Orvane::Engine {
namespace {

using UI::UiButton;
using UI::UiSlider;

class SubscriptionsTest : public testing::Test {
 protected:
  // Each call makes a game object of its own, so destroying one component's object leaves the
  // others in place.
  template <class T>
  Handle<T> Make(const char* name) {
    return scene.CreateObject(name).AddComponent<T>();
  }

  // The world has to be declared before the scene reference, since members are initialised in
  // declaration order and the reference is taken from the world.
  World world;
  Scene& scene = world.GetScene();
};

TEST_F(SubscriptionsTest, EachEventCallsItsOwnCallbackUntilAllAreStopped) {
  const Handle<UiButton> buy = Make<UiButton>("Buy");
  const Handle<UiSlider> volume = Make<UiSlider>("Volume");
  Subscriptions subscriptions;
  int buys = 0;
  std::vector<float> values;
  // The callbacks hold the counter and the list by reference, so a raise reaches the locals of
  // this test directly.
  subscriptions.Listen(buy, &UiButton::OnClick, [&] { ++buys; });
  subscriptions.Listen(volume, &UiSlider::OnValueChanged, [&](float value) { values.push_back(value); });
  buy->OnClick.Raise();
  buy->OnClick.Raise();
  volume->OnValueChanged.Raise(0.25f);
  EXPECT_EQ(buys, 2);
  EXPECT_EQ(values, std::vector<float>{0.25f});

  subscriptions.StopAll();
  buy->OnClick.Raise();
  volume->OnValueChanged.Raise(0.5f);
  EXPECT_EQ(buys, 2);
  EXPECT_EQ(values, std::vector<float>{0.25f});
  // Unchanged counts show only that the callbacks stayed silent; this also shows that the events
  // themselves hold no subscriber any more.
  EXPECT_FALSE(buy->OnClick.HasSubscribers());
  EXPECT_FALSE(volume->OnValueChanged.HasSubscribers());
}

TEST_F(SubscriptionsTest, AnObjectNeverSetIsNotListenedToAndOneDestroyedSinceIsSkipped) {
  const Handle<UiButton> kept = Make<UiButton>("Kept");
  const Handle<UiButton> doomed = Make<UiButton>("Doomed");
  Subscriptions subscriptions;
  int heard = 0;
  subscriptions.Listen(Handle<UiButton>(), &UiButton::OnClick, [&] { ++heard; });
  subscriptions.Listen(doomed, &UiButton::OnClick, [&] { ++heard; });
  subscriptions.Listen(kept, &UiButton::OnClick, [&] { ++heard; });
  // Destroying the game object takes its button along, while the subscription to it stays
  // recorded. StopAll below therefore meets a target that is gone and must still unsubscribe from
  // the kept button.
  scene.DestroyImmediate(doomed->GetGameObject());
  ASSERT_FALSE(doomed);

  kept->OnClick.Raise();
  EXPECT_EQ(heard, 1);
  subscriptions.StopAll();
  EXPECT_FALSE(kept->OnClick.HasSubscribers());
}

}  // namespace
}  // namespace Orvane::Engine
