/*
 * Checks how a row is shared between a setting's name and its value. The first test feeds plain
 * widths to the layout and compares the label column and which names get a line of their own. The
 * second, built only with the editor, measures the names of all registered types inside a live
 * ImGui window, so it needs a context, a font atlas and an open frame, in that order.
 */
#include "engine/editor/InspectValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/editor/EditorLayout.h"

#if ORVANE_EDITOR
#include <imgui.h>
#endif

namespace Orvane::Engine {
namespace {

TEST(RowLayout, GivesTheColumnToTheWidestNameThatFitsAndAWiderOneALineOfItsOwn) {
  struct Case {
    // Runs parallel to ownLine: entry i there is the expected answer for width i here.
    std::vector<float> widths;
    float available;
    float column;
    std::vector<bool> ownLine;
  };
  // The limit is 220 of the 400 available. A name of 120 fits and sets the column; once 230 is
  // left out, the widest remaining name, 80, sets it. With no fitting name, or no names, the
  // column is 0.
  const std::vector<Case> cases = {
      {{40, 120, 80}, 400, 120, {false, false, false}},
      {{40, 230, 80}, 400, 80, {false, true, false}},  // 230 > 55 % of 400
      {{220, 221}, 400, 220, {false, true}},           // 220 is exactly 55 %
      {{300}, 400, 0, {true}},
      {{}, 400, 0, {}},
  };
  for (const Case& c : cases) {
    const RowLayout layout(c.widths, c.available);
    EXPECT_FLOAT_EQ(layout.LabelColumn(), c.column);
    for (std::size_t i = 0; i < c.widths.size(); ++i) {
      EXPECT_EQ(layout.OnOwnLine(c.widths[i]), c.ownLine[i]) << "width " << c.widths[i];
      // On a shared line or on its own, a name must get at least its full width.
      EXPECT_LE(c.widths[i], layout.RoomFor(c.widths[i]));
    }
  }
}

#if ORVANE_EDITOR
// Measured in the inspector's own font at the default window size, with a scrollbar taking its
// share: no setting of any class has its name cut, and every value keeps most of the row.
TEST(RowLayout, ShowsEveryRegisteredSettingsNameWholeInTheInspectorAtTheDefaultSize) {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Without a settings file ImGui neither loads nor saves window placement, so an earlier run
  // cannot alter the measured width.
  io.IniFilename = nullptr;
  const EditorLayout editor;
  io.DisplaySize = ImVec2(float(editor.WindowSize().x), float(editor.WindowSize().y));
  io.DeltaTime = 1.0f / 60.0f;
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  // No renderer is attached here, so asking for the pixels is what builds the font atlas; NewFrame
  // and the text measurements need it. The pixels themselves are not used.
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  ImGui::NewFrame();
  const Rect panel = editor.Inspector();
  ImGui::SetNextWindowPos(ImVec2(panel.x, panel.y));
  ImGui::SetNextWindowSize(ImVec2(panel.width, panel.height));
  ImGui::Begin("Inspector", nullptr, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysVerticalScrollbar);
  std::size_t names = 0;
  for (const auto& [className, type] : TypeRegistry::Instance().ByName()) {
    const std::vector<const FieldInfo*> fields = type->AllFields();
    const RowLayout layout = RowLayout::Measure(fields);
    EXPECT_LE(layout.LabelColumn(), layout.Available() * RowLayout::MAX_LABEL_SHARE) << className;
    for (const FieldInfo* field : fields) {
      ++names;
      const float text = ImGui::CalcTextSize(field->name.c_str()).x;
      EXPECT_LE(text, layout.RoomFor(text)) << className << "." << field->name << " is cut";
    }
  }
  ImGui::End();
  ImGui::EndFrame();
  ImGui::DestroyContext();
  // With an empty registry the loops above would pass without checking anything, so a minimum
  // number of names is required.
  EXPECT_GT(names, 100u);
}
#endif

}  // namespace
}  // namespace Orvane::Engine
