/*
 * Applies one add, remove or move to a vector and checks both the returned flag and the resulting
 * list. A refused edit returns false and leaves the list as it was.
 */
#include "engine/editor/ListEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane::Engine {
namespace {

using Kind = ListEdit::Kind;

TEST(ListEdit, AddsRemovesAndReordersOneEntryAndRefusesRowsThatAreNotThere) {
  struct Case {
    ListEdit edit;
    std::vector<int> before;
    std::size_t maxItems;
    bool applied;
    std::vector<int> after;
  };
  // A maxItems of 0 means no limit, while 2 refuses a third entry. Add repeats the last entry, or
  // puts a default value into an empty list. Moves off either end are refused.
  const Case cases[] = {
      {{Kind::None, 0}, {10, 20}, 0, false, {10, 20}},
      {{Kind::Add, 2}, {10, 20}, 0, true, {10, 20, 20}},
      {{Kind::Add, 0}, {}, 0, true, {0}},
      {{Kind::Add, 2}, {10, 20}, 2, false, {10, 20}},
      {{Kind::Remove, 0}, {10, 20, 30}, 0, true, {20, 30}},
      {{Kind::Remove, 3}, {10, 20, 30}, 0, false, {10, 20, 30}},
      {{Kind::MoveUp, 2}, {10, 20, 30}, 0, true, {10, 30, 20}},
      {{Kind::MoveUp, 0}, {10, 20, 30}, 0, false, {10, 20, 30}},
      {{Kind::MoveDown, 0}, {10, 20, 30}, 0, true, {20, 10, 30}},
      {{Kind::MoveDown, 2}, {10, 20, 30}, 0, false, {10, 20, 30}},
  };
  for (const Case& c : cases) {
    std::vector<int> values = c.before;
    EXPECT_EQ(c.edit.ApplyTo(values, c.maxItems), c.applied) << static_cast<int>(c.edit.kind) << " " << c.edit.index;
    EXPECT_EQ(values, c.after) << static_cast<int>(c.edit.kind) << " " << c.edit.index;
  }
}

TEST(ListEdit, ReordersListsOfFlagsAndTexts) {
  // std::vector<bool> hands out proxy objects instead of bool references, so the move has to work
  // with those as well.
  std::vector<bool> flags{true, false};
  EXPECT_TRUE((ListEdit{Kind::MoveDown, 0}.ApplyTo(flags)));
  EXPECT_EQ(flags, (std::vector<bool>{false, true}));
  std::vector<std::string> names{"a", "b"};
  // The add gives a, b, b, and moving row 1 up then gives b, a, b.
  EXPECT_TRUE((ListEdit{Kind::Add, 2}.ApplyTo(names)));
  EXPECT_TRUE((ListEdit{Kind::MoveUp, 1}.ApplyTo(names)));
  EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "b"}));
}

}  // namespace
}  // namespace Orvane::Engine
