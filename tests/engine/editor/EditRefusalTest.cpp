/*
 * Checks the message given when an edited value breaks the bounds of its field. Each row pairs a
 * value, as written and as a number, with a field description and the expected answer. The test is
 * built only with the editor.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/reflect/TypeRegistry.h"
#include "engine/editor/InspectValue.h"

namespace Orvane::Engine {
namespace {

#if ORVANE_EDITOR
TEST(EditRefusal, RefusesAValueOutsideTheFieldsBoundsAndNamesTheBound) {
  FieldInfo atLeastZero;
  atLeastZero.min = 0;
  FieldInfo aboveZero;
  aboveZero.above = 0;
  FieldInfo share;
  share.min = 0;
  share.max = 1;
  // The minimum and maximum belong to the allowed range, while the bound in above is itself shut
  // out, so 0 is refused there. The field is held by reference; the temporary in the last row
  // lives as long as the table, because brace initialisation binds it straight to the member.
  const struct {
    const char* written;
    double value;
    bool integer;
    const FieldInfo& field;
    const char* refusal;
  } CASES[] = {
      {"-3", -3, true, atLeastZero, "-3 refused: expected an integer of at least 0"},
      {"0", 0, true, atLeastZero, ""},
      {"0", 0, false, aboveZero, "0 refused: expected a number above 0"},
      {"0.25", 0.25, false, aboveZero, ""},
      {"1.5", 1.5, false, share, "1.5 refused: expected a number from 0 to 1"},
      {"1", 1, false, share, ""},
      {"-9223372036854775808", -9.2e18, true, FieldInfo{}, ""},
  };
  for (const auto& c : CASES) EXPECT_EQ(EditRefusal(c.written, c.value, c.integer, c.field), c.refusal) << c.written;
}
#endif

}  // namespace
}  // namespace Orvane::Engine
