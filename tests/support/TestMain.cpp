// The main of every test program: the game's classes are registered once, before any test
// makes a scene or reads a level.
#include <gtest/gtest.h>

#include "app/ProgramTypes.h"

int main(int argc, char** argv) {
  Orvane::App::RegisterProgramTypes();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
