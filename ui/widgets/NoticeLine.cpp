#include "ui/widgets/NoticeLine.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Widgets::NoticeLine, "NoticeLine") {}

namespace Orvane::UI::Widgets {
namespace {

// Above every screen and popup of a level.
constexpr int NOTICE_SORT_ORDER = 1000;
constexpr float LINE_HEIGHT = 34.0f;
constexpr float MARGIN = 8.0f;
constexpr float LARGEST_FONT = 16.0f;
constexpr float SMALLEST_FONT = 10.0f;
// The narrowest screen a level is laid out for, and the width of an average glyph in ems: a long
// line (a path in it) is written smaller so that it stays one line across that screen.
constexpr float NARROWEST_WIDTH = 540.0f;
constexpr float GLYPH_EMS = 0.52f;

float FontSizeFor(std::string_view line) {
  const float room = NARROWEST_WIDTH - 2.0f * MARGIN - 16.0f;
  const float fitting = room / (GLYPH_EMS * static_cast<float>(std::max<std::size_t>(line.size(), 1)));
  return std::clamp(fitting, SMALLEST_FONT, LARGEST_FONT);
}

Engine::GameObject& NoticesRoot(Engine::Scene& scene) {
  for (const auto& root : scene.Roots())
    if (root->Name() == NoticeLine::ROOT_NAME) return *root;
  Engine::GameObject& root = scene.CreateObject(NoticeLine::ROOT_NAME);
  auto& canvas = root.AddComponent<Engine::UI::UiCanvas>();
  canvas.settings.sortOrder = NOTICE_SORT_ORDER;
  auto& rect = root.AddComponent<Engine::UI::RectTransform>();
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetSizeDelta({0.0f, 0.0f});
  return root;
}

}  // namespace

void NoticeLine::Update() {
  if (secondsLeft <= 0.0f) return;
  secondsLeft -= Engine::Time::UnscaledDeltaTime();
  if (secondsLeft <= 0.0f) GetGameObject().SetActive(false);
}

void ShowNotice(Engine::Scene& scene, std::string_view line, float seconds) {
  Engine::GameObject& root = NoticesRoot(scene);
  const auto place = static_cast<float>(root.Children().size());
  Engine::GameObject& notice = root.CreateChild("Notice_" + std::to_string(root.Children().size()));
  auto& rect = notice.AddComponent<Engine::UI::RectTransform>();
  // Along the bottom edge, below the play: the top holds the gold and the screens' own lines.
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  rect.SetPivot({0.5f, 0.0f});
  rect.SetAnchoredPosition({0.0f, MARGIN + place * (LINE_HEIGHT + MARGIN / 2.0f)});
  rect.SetSizeDelta({-2.0f * MARGIN, LINE_HEIGHT});
  auto& back = notice.AddComponent<Engine::UI::UiImage>();
  back.SetColor(Engine::Color::FromBytes(0x20, 0x18, 0x14, 0xE8));
  back.imageSettings.cornerRadius = 10.0f;
  notice.AddComponent<NoticeLine>().ShowFor(seconds);

  Engine::GameObject& label = notice.CreateChild("Text");
  auto& labelRect = label.AddComponent<Engine::UI::RectTransform>();
  labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  labelRect.SetSizeDelta({-16.0f, -6.0f});
  auto& text = label.AddComponent<Engine::UI::UiText>();
  text.textSettings.fontSize = FontSizeFor(line);
  text.SetColor(Engine::Color::FromBytes(0xFF, 0xF1, 0xC8));
  text.SetText(line);
}

std::vector<ShownNotice> ShownNotices(const Engine::Scene& scene) {
  std::vector<ShownNotice> shown;
  for (const auto& root : scene.Roots()) {
    if (root->Name() != NoticeLine::ROOT_NAME) continue;
    // Active only: a timed line that has run out is hidden, and is not shown again.
    for (const NoticeLine* notice : root->GetComponentsInChildren<NoticeLine>(false))
      for (const Engine::UI::UiText* text : notice->GetGameObject().GetComponentsInChildren<Engine::UI::UiText>())
        shown.push_back({text->Text(), notice->SecondsLeft()});
  }
  return shown;
}

}  // namespace Orvane::UI::Widgets
