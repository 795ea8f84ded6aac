/*
 * Checks handles that notice when their target is gone, and an event whose subscriber list changes
 * while it is being raised. A handle tests false and throws on access once its target is marked
 * gone or its memory has ended.
 */
#include <gtest/gtest.h>

#include "engine/Event.h"
#include "engine/Object.h"

namespace Orvane::Engine {
namespace {

class Thing : public Object {
 public:
  std::string Describe() const override { return "Thing 'box'"; }
  void Destroy() { MarkGone(); }
  int value = 7;
};

TEST(Handle, ReadsItsTargetWhileAliveAndReportsItMissingOnceDestroyed) {
  Thing thing;
  Handle<Thing> handle(thing);
  EXPECT_TRUE(handle);
  EXPECT_EQ(handle->value, 7);
  thing.Destroy();
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.TryGet(), nullptr);
  try {
    (void)handle->value;
    FAIL() << "expected a missing object error";
  } catch (const MissingObjectError& error) {
    EXPECT_STREQ(error.what(), "missing object: the Thing (Thing 'box') has been destroyed");
  }
}

TEST(Handle, OutlivesItsTargetsMemory) {
  Handle<Thing> handle;
  EXPECT_THROW(handle.Get(), MissingObjectError);
  {
    // Destroy() isn't called here: the end of the object's lifetime alone has to empty the handle.
    Thing thing;
    handle = thing;
  }
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle.Get(), MissingObjectError);
}

TEST(Event, CallbacksMayUnsubscribeThemselvesAndOthersWhileRaised) {
  Event<int> event;
  std::vector<std::string> calls;
  // Declared before the first callback, which captures it by reference and reads the id only when
  // the event is raised.
  SubscriptionId second = 0;
  SubscriptionId first = event.Subscribe([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.Unsubscribe(first);
    event.Unsubscribe(second);
  });
  second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
  event.Subscribe([&](int v) {
    calls.push_back("third " + std::to_string(v));
    // Subscribers added during a raise wait for the next one. Raise(1) adds one and Raise(2) adds
    // another, but only the earlier one hears 2, so "late 2" appears once.
    event.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
  });
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1", "third 2", "late 2"}));
}

}  // namespace
}  // namespace Orvane::Engine
