/*
 * Checks how the sandbox mode and the editor flag together decide whether the sandbox is on, and
 * that the settings records give back what they were built with. The first test runs on a fixture
 * because the editor flag is static state shared by the whole test program. The second pins the
 * numbers behind the enumerations.
 */
#include <gtest/gtest.h>

#include "cicd/common/build_settings/BuildSettingsData.h"
#include "cicd/common/environment_settings/EnvironmentSettings.h"
#include "engine/core/Time.h"

namespace Orvane::CICD::Common::EnvironmentSettings {
namespace {

class EditorFlag : public ::testing::Test {
 protected:
  // Puts the flag back to false even after a failed expectation, so that a later test does not
  // start in the editor.
  void TearDown() override { Engine::Application::SetEditor(false); }
};

TEST_F(EditorFlag, SandboxIsForcedOrLimitedToTheEditorOrOff) {
  struct Case {
    SandboxMode mode;
    bool inEditor;
    bool sandbox;
  };
  // Both editor values are tried for each mode; only EditorOnly gives a different answer for them.
  const Case cases[] = {
      {SandboxMode::None, false, false},       {SandboxMode::None, true, false},
      {SandboxMode::EditorOnly, false, false}, {SandboxMode::EditorOnly, true, true},
      {SandboxMode::Forced, false, true},      {SandboxMode::Forced, true, true},
  };
  for (const Case& c : cases) {
    // The flag is set before the settings are built, so the case holds whether they read it then
    // or when asked.
    Engine::Application::SetEditor(c.inEditor);
    const EnvironmentSettings settings(c.mode, EnvironmentMode::Release);
    const IReadOnlyEnvironmentSettings& readOnly = settings;
    EXPECT_EQ(readOnly.Sandbox(), c.sandbox) << "mode " << static_cast<int>(c.mode) << ", editor " << c.inEditor;
    EXPECT_EQ(readOnly.EnvironmentMode(), EnvironmentMode::Release);
  }
}

TEST(SettingsRecords, KeepTheirValuesAndTheEnumerationsTheirNumbers) {
  EXPECT_EQ(static_cast<int>(EnvironmentMode::Development), 0);
  EXPECT_EQ(static_cast<int>(EnvironmentMode::Stage), 1);
  EXPECT_EQ(static_cast<int>(EnvironmentMode::Release), 2);
  EXPECT_EQ(static_cast<int>(SandboxMode::None), 0);
  EXPECT_EQ(static_cast<int>(SandboxMode::EditorOnly), 1);
  EXPECT_EQ(static_cast<int>(SandboxMode::Forced), 2);
  const BuildSettings::BuildSettingsData build("1.4.2");
  const BuildSettings::IReadOnlyBuildSettingsData& readOnly = build;
  EXPECT_EQ(readOnly.VersionCode(), "1.4.2");
}

}  // namespace
}  // namespace Orvane::CICD::Common::EnvironmentSettings
