#include <gtest/gtest.h>

#include "engine/core/Object.h"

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
    Thing thing;
    handle = thing;
  }
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle.Get(), MissingObjectError);
}

}  // namespace
}  // namespace Orvane::Engine
