#include "engine/core/InterfaceHandle.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"

namespace Orvane::Engine {
namespace {

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};

// An engine object behind the interface: the handle follows its life.
class GreeterObject : public Object, public IGreeter {
 public:
  std::string Describe() const override { return "GreeterObject 'door'"; }
  std::string Greet() const override { return "hello"; }
  void Destroy() { MarkGone(); }
};

// A plain implementation: nothing tells the handle when it goes, so it is taken to stay.
class PlainGreeter : public IGreeter {
 public:
  std::string Greet() const override { return "hi"; }
};

TEST(InterfaceHandle, ReadsAnObjectTargetWhileAliveAndReportsItMissingOnceDestroyed) {
  GreeterObject greeter;
  InterfaceHandle<IGreeter> handle(&greeter);
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->Greet(), "hello");
  greeter.Destroy();
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.TryGet(), nullptr);
  try {
    (void)handle.Get();
    FAIL() << "expected a missing object error";
  } catch (const MissingObjectError& error) {
    EXPECT_NE(std::string(error.what()).find("(GreeterObject 'door') has been destroyed"), std::string::npos)
        << error.what();
  }
}

TEST(InterfaceHandle, OutlivesItsObjectTargetsMemory) {
  InterfaceHandle<IGreeter> handle;
  {
    GreeterObject greeter;
    handle = &greeter;
    EXPECT_TRUE(handle);
  }
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle.Get(), MissingObjectError);
}

TEST(InterfaceHandle, KeepsAPlainTargetAndReportsAnUnsetOneAsNeverSet) {
  PlainGreeter plain;
  InterfaceHandle<IGreeter> handle(&plain);
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->Greet(), "hi");

  InterfaceHandle<IGreeter> unset(nullptr);
  EXPECT_FALSE(unset);
  try {
    (void)unset.Get();
    FAIL() << "expected a missing object error";
  } catch (const MissingObjectError& error) {
    EXPECT_NE(std::string(error.what()).find("was never set"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace Orvane::Engine
