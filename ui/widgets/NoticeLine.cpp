#include "ui/widgets/NoticeLine.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/scene_render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Widgets::NoticeLine, "NoticeLine") {}
ORVANE_REGISTER_COMPONENT(Orvane::UI::Widgets::NoticeBoard, "NoticeBoard") {}

namespace Orvane::UI::Widgets {
namespace {

// Over the world and its widgets, under the interface's own canvas (its screens and popups): a
// popup covers the lines while it is open, rather than a line covering the popup's buttons.
constexpr int NOTICE_SORT_ORDER = 5;
constexpr float LINE_HEIGHT = 34.0f;
constexpr float MARGIN = 8.0f;
constexpr float LARGEST_FONT = 16.0f;
constexpr float SMALLEST_FONT = 10.0f;
// The width the notices' canvas is laid out at, and the width of an average glyph in ems: a long
// line (a path in it) is written smaller so that it stays one line across the screen.
constexpr float CANVAS_WIDTH = 540.0f;
constexpr float GLYPH_EMS = 0.52f;
// The most characters a line holds on the narrowest screen (360 pixels, where every text is drawn
// at least 11 pixels high); a longer one is broken in two at the space nearest its middle.
constexpr std::size_t LONGEST_LINE = 56;

std::size_t LongestRow(std::string_view text) {
  std::size_t longest = 0;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    longest = std::max(longest, end - start);
    start = end + 1;
  }
  return longest;
}

float FontSizeFor(std::string_view text) {
  const float room = CANVAS_WIDTH - 2.0f * MARGIN - 16.0f;
  const float fitting = room / (GLYPH_EMS * static_cast<float>(std::max<std::size_t>(LongestRow(text), 1)));
  return std::clamp(fitting, SMALLEST_FONT, LARGEST_FONT);
}

// Shown lines stack upwards from the board's bottom in the order they came; a hidden one leaves
// no gap.
void Restack(Engine::GameObject& root) {
  float bottom = MARGIN;
  for (const auto& child : root.Children()) {
    if (!child->ActiveSelf()) continue;
    auto* rect = child->GetComponent<Engine::UI::RectTransform>();
    if (!rect) continue;
    rect->SetAnchoredPosition({0.0f, bottom});
    bottom += rect->SizeDelta().y + MARGIN / 2.0f;
  }
}

// The board the lines stand on, under the notices' canvas (which always covers the screen).
Engine::GameObject& NoticesBoard(Engine::Scene& scene) {
  for (const auto& root : scene.Roots())
    if (root->Name() == NoticeLine::ROOT_NAME)
      if (Engine::GameObject* board = root->FindChild(NoticeBoard::NAME)) return *board;
  Engine::GameObject& root = scene.CreateObject(NoticeLine::ROOT_NAME);
  auto& canvas = root.AddComponent<Engine::UI::UiCanvas>();
  canvas.settings.sortOrder = NOTICE_SORT_ORDER;
  auto& rect = root.AddComponent<Engine::UI::RectTransform>();
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetSizeDelta({0.0f, 0.0f});
  Engine::GameObject& board = root.CreateChild(NoticeBoard::NAME);
  auto& boardRect = board.AddComponent<Engine::UI::RectTransform>();
  boardRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  boardRect.SetSizeDelta({0.0f, 0.0f});
  board.AddComponent<NoticeBoard>();
  return board;
}

}  // namespace

std::string BrokenToFit(std::string_view line) {
  std::string text(line);
  if (text.size() <= LONGEST_LINE || text.find('\n') != std::string::npos) return text;
  const std::size_t middle = text.size() / 2;
  const std::size_t before = text.rfind(' ', middle);
  const std::size_t after = text.find(' ', middle);
  std::size_t at = std::string::npos;
  if (before != std::string::npos && (after == std::string::npos || middle - before <= after - middle))
    at = before;
  else
    at = after;
  if (at != std::string::npos) text[at] = '\n';
  return text;
}

void NoticeBoard::Update() {
  const Engine::Input::EventSystem* events = Engine::Input::EventSystem::Current();
  const Engine::Camera* camera = events ? events->WorldCamera() : nullptr;
  auto* rect = GetComponent<Engine::UI::RectTransform>();
  if (!rect) return;
  // Over the world's view only: between the top and the bottom bars, and the shaft's sides in
  // landscape. The viewport's y counts from the screen's top, the anchors from its bottom.
  const glm::vec4 view = camera ? camera->Viewport() : glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
  const glm::vec2 low{std::clamp(view.x, 0.0f, 1.0f), std::clamp(1.0f - (view.y + view.w), 0.0f, 1.0f)};
  const glm::vec2 high{std::clamp(view.x + view.z, low.x, 1.0f), std::clamp(1.0f - view.y, 0.0f, 1.0f)};
  if (rect->AnchorMin() != low || rect->AnchorMax() != high) rect->SetAnchors(low, high);
}

void NoticeLine::Update() {
  if (secondsLeft <= 0.0f) return;
  secondsLeft -= Engine::Time::UnscaledDeltaTime();
  if (secondsLeft > 0.0f) return;
  GetGameObject().SetActive(false);
  if (Engine::GameObject* root = GetGameObject().Parent()) Restack(*root);
}

void ShowNotice(Engine::Scene& scene, std::string_view line, float seconds) {
  Engine::GameObject& root = NoticesBoard(scene);
  const std::string text = BrokenToFit(line);
  // The same line again (a button pressed twice) shows once more for its time, not twice.
  for (const auto& child : root.Children()) {
    auto* notice = child->GetComponent<NoticeLine>();
    if (!notice || notice->Line() != line) continue;
    // One shown for good stays so.
    if (!child->ActiveSelf() || notice->SecondsLeft() > 0.0f) notice->ShowFor(seconds);
    child->SetActive(true);
    Restack(root);
    return;
  }
  const bool twoRows = text.find('\n') != std::string::npos;
  Engine::GameObject& notice = root.CreateChild("Notice_" + std::to_string(root.Children().size()));
  auto& rect = notice.AddComponent<Engine::UI::RectTransform>();
  // Along the bottom of the world's view, above the hire button and the next goal, which stay in
  // sight; what a line covers of the world, panning brings out.
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  rect.SetPivot({0.5f, 0.0f});
  rect.SetSizeDelta({-2.0f * MARGIN, twoRows ? 2.0f * LINE_HEIGHT - MARGIN : LINE_HEIGHT});
  auto& back = notice.AddComponent<Engine::UI::UiImage>();
  back.SetColor(Engine::Color::FromBytes(0x20, 0x18, 0x14, 0xE8));
  back.imageSettings.cornerRadius = 10.0f;
  // A line tells; it never takes a tap meant for what lies under it.
  back.settings.raycastTarget = false;
  auto& noticeLine = notice.AddComponent<NoticeLine>();
  noticeLine.ShowFor(seconds);
  noticeLine.SetLine(line);

  Engine::GameObject& labelObject = notice.CreateChild("Text");
  auto& labelRect = labelObject.AddComponent<Engine::UI::RectTransform>();
  labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  labelRect.SetSizeDelta({-16.0f, -6.0f});
  auto& label = labelObject.AddComponent<Engine::UI::UiText>();
  label.textSettings.fontSize = FontSizeFor(text);
  label.SetColor(Engine::Color::FromBytes(0xFF, 0xF1, 0xC8));
  label.settings.raycastTarget = false;
  label.SetText(text);
  Restack(root);
}

std::vector<ShownNotice> ShownNotices(const Engine::Scene& scene) {
  std::vector<ShownNotice> shown;
  for (const auto& root : scene.Roots()) {
    if (root->Name() != NoticeLine::ROOT_NAME) continue;
    // Active only: a timed line that has run out is hidden, and is not shown again.
    for (const NoticeLine* notice : root->GetComponentsInChildren<NoticeLine>(false))
      shown.push_back({notice->Line(), notice->SecondsLeft()});
  }
  return shown;
}

}  // namespace Orvane::UI::Widgets
