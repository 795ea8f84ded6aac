#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Orvane::Engine {
namespace {

TEST(Event, CallbacksMayUnsubscribeThemselvesAndOthersWhileRaised) {
  Event<int> event;
  std::vector<std::string> calls;
  SubscriptionId second = 0;
  SubscriptionId first = event.Subscribe([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.Unsubscribe(first);
    event.Unsubscribe(second);
  });
  second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
  event.Subscribe([&](int v) {
    calls.push_back("third " + std::to_string(v));
    event.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
  });
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1", "third 2", "late 2"}));
}

// A capture too big for std::function's small buffer that counts its copies: every copy of
// such a callback is a heap allocation.
struct CountedCapture {
  explicit CountedCapture(int* copies) : copies(copies) {}
  CountedCapture(const CountedCapture& other) : copies(other.copies), padding(other.padding) { ++*copies; }
  CountedCapture& operator=(const CountedCapture&) = delete;
  int* copies;
  std::shared_ptr<int> padding = std::make_shared<int>(0);
  void operator()(int v) const { *padding += v; }
};

TEST(Event, RaisingCallsEachSubscriberWithoutCopyingIt) {
  Event<int> event;
  int copies = 0;
  CountedCapture capture(&copies);
  auto total = capture.padding;
  event.Subscribe(capture);
  const int copiesAtSubscription = copies;
  for (int i = 0; i < 1000; ++i) event.Raise(1);
  EXPECT_EQ(copies, copiesAtSubscription);
  EXPECT_EQ(*total, 1000);
}

TEST(Event, SubscriptionsMadeDuringNestedRaisesJoinInOrderOnceTheOutermostEnds) {
  Event<int> event;
  std::vector<std::string> calls;
  // Enough subscriptions during a raise to move any list they were appended to at once.
  event.Subscribe([&](int depth) {
    calls.push_back("outer " + std::to_string(depth));
    if (depth == 0) {
      event.Raise(1);
      for (int i = 0; i < 64; ++i)
        event.Subscribe([&calls, i](int) {
          if (i == 63) calls.push_back("added");
        });
      calls.push_back("count " + std::to_string(event.SubscriberCount()));
    }
  });
  event.Raise(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer 0", "outer 1", "count 65"}));
  calls.clear();
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer 2", "added"}));
}

TEST(Event, ASubscriptionUnsubscribedBeforeItsFirstRaiseIsNeverCalled) {
  Event<> event;
  int called = 0;
  event.Subscribe([&] {
    SubscriptionId late = event.Subscribe([&] { ++called; });
    event.Unsubscribe(late);
  });
  event.Raise();
  event.Raise();
  EXPECT_EQ(called, 0);
  EXPECT_EQ(event.SubscriberCount(), 1u);
  event.Clear();
  EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
}  // namespace Orvane::Engine
