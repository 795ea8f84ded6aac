/*
 * Creates, marks and frees small objects to check how slots are handed out again and when a handle
 * counts its target as missing. A slot pairs an index with a generation; the index comes back
 * after the object's memory is freed, but with another generation. Each test saves a slot or
 * handle first and compares it after the object has gone, so the order of construction, marking
 * and reset matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/ObjectSlotTable.h"

namespace Orvane::Engine {
namespace {

class Thing : public Object {
 public:
  std::string Describe() const override { return "Thing 'crate'"; }
  void Destroy() { MarkGone(); }
};

TEST(ObjectSlotTable, AFreedSlotServesTheNextObjectWithoutRevivingHandlesToTheOldOne) {
  auto first = std::make_unique<Thing>();
  // Copied out before the reset, because the object can no longer be asked for its slot when the
  // comparison is made.
  const ObjectSlotTable::Slot firstSlot = first->Slot();
  Handle<Thing> old(*first);
  first.reset();
  EXPECT_FALSE(old);

  Thing second;
  EXPECT_EQ(second.Slot().index, firstSlot.index) << "the slot freed last is reused first";
  EXPECT_NE(second.Slot().generation, firstSlot.generation);
  EXPECT_FALSE(old) << "a handle to the slot's earlier owner stays missing";
  EXPECT_TRUE(Handle<Thing>(second));
}

TEST(ObjectSlotTable, AnObjectMarkedGoneIsMissingAtOnceAndItsSlotIsFreedOnlyWithItsMemory) {
  auto thing = std::make_unique<Thing>();
  Handle<Thing> handle(*thing);
  const ObjectSlotTable::Slot slot = thing->Slot();
  // Destroy only marks the object; the unique_ptr still holds its memory, so the slot stays taken
  // until the reset below.
  thing->Destroy();
  EXPECT_FALSE(thing->IsAlive());
  EXPECT_FALSE(handle);

  Thing other;
  EXPECT_NE(other.Slot().index, slot.index) << "the gone object still holds its slot";
  thing.reset();
  Thing next;
  EXPECT_EQ(next.Slot().index, slot.index);
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle.Get(), MissingObjectError);
}

TEST(ObjectSlotTable, HandlesConvertedToABaseKeepTheirTargetsSlot) {
  auto thing = std::make_unique<Thing>();
  const Handle<Thing> typed(*thing);
  const Handle<Object> base(typed);
  EXPECT_TRUE(base);
  thing->Destroy();
  EXPECT_FALSE(base);
}

}  // namespace
}  // namespace Orvane::Engine
