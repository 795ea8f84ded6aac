/*
 * Works out each frame which part of the screen the bars leave free, how large the world appears
 * in it and where the camera's centre may go. Update runs the steps in order: FitViewport sets the
 * drawing rectangle, Range turns its size and the bottom bar's cover into a pan range, and the
 * cameras are resized only when the screen or that rectangle has changed. The drag handler gets
 * the pan range every frame. The static functions work from their arguments alone and touch no
 * camera.
 */
#include "game/cameras/CameraFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/scene_render/Screen.h"

ORVANE_REGISTER_COMPONENT(Orvane::Game::Cameras::CameraFit, "CameraFit") {
  using C = Orvane::Game::Cameras::CameraFit;
  using S = C::Settings;
  r.Settings(&C::settings)
      .Field("content", &S::content)
      .Field("minVisibleHeight", &S::minVisibleHeight)
      .Min(0.01)
      .Field("keptViewPoint", &S::keptViewPoint)
      .Range(0, 1)
      .Field("fittedCameras", &S::fittedCameras)
      .Field("bottomBar", &S::bottomBar)
      .Field("bars", &S::bars)
      .Tooltip("opaque panels of the interface: the world is drawn only where they leave room")
      .Field("dragHandler", &S::dragHandler);
}

namespace Orvane::Game::Cameras {

namespace {

// The allowed centres along one axis: from where the low edge of the content meets the low
// edge of the view to where the high edges meet; the middle when the content fits.
glm::vec2 AxisRange(float contentLow, float contentHigh, float viewLowReach, float viewHighReach) {
  // Content from -12 to 12 with a reach of 6 on both sides gives -6 to 6. A reach of 15 gives 3
  // and -3, which cross, so the centre is held at 0.
  const float low = contentLow + viewLowReach;
  const float high = contentHigh - viewHighReach;
  if (low <= high) return {low, high};
  const float middle = (low + high) * 0.5f;
  return {middle, middle};
}

}  // namespace

// The smaller scale satisfies both demands. For content 12 wide and a minimum height of 12, a view
// of 1080 by 1920 pixels gives min(90, 160) = 90. The 0.01 floors keep the divisions away from
// zero.
float CameraFit::PixelsPerUnit(const Settings& s, glm::vec2 viewport) {
  const float width = std::max(s.content.size.x, 0.01f);
  return std::min(viewport.x / width, viewport.y / std::max(s.minVisibleHeight, 0.01f));
}

CameraFit::PanRange CameraFit::Range(const Settings& s, glm::vec2 viewport, float bottomInset) {
  const float ppu = PixelsPerUnit(s, viewport);
  const glm::vec2 half = viewport * 0.5f / ppu;
  const glm::vec3 low = s.content.Min();
  const glm::vec3 high = s.content.Max();
  const glm::vec2 x = AxisRange(low.x, high.x, half.x, half.x);
  // The cover lowers the bottom limit: 180 covered pixels at 90 per unit let the centre go 2 units
  // lower, which puts the content's bottom at the bar's top.
  const glm::vec2 y = AxisRange(low.y, high.y, half.y - bottomInset / ppu, half.y);
  return {{x.x, y.x}, {x.y, y.y}};
}

Engine::Rect CameraFit::FreeArea(glm::vec2 screen, const std::vector<Engine::Rect>& barRects) {
  float top = 0.0f, bottom = screen.y, left = 0.0f, right = screen.x;
  const glm::vec2 middle = screen * 0.5f;
  for (const Engine::Rect& bar : barRects) {
    if (bar.width <= 0.0f || bar.height <= 0.0f) continue;
    // The column is tested first, so a bar over both middles counts as top or bottom. One that
    // reaches neither, such as a corner button, takes nothing.
    if (bar.x <= middle.x && bar.Right() >= middle.x) {
      if (bar.Center().y < middle.y)
        top = std::max(top, bar.Bottom());
      else
        bottom = std::min(bottom, bar.y);
    } else if (bar.y <= middle.y && bar.Bottom() >= middle.y) {
      if (bar.Center().x < middle.x)
        left = std::max(left, bar.Right());
      else
        right = std::min(right, bar.x);
    }
  }
  // Bars that would leave nothing are not obeyed.
  if (right - left < 1.0f || bottom - top < 1.0f) return {0.0f, 0.0f, screen.x, screen.y};
  return {left, top, right - left, bottom - top};
}

bool CameraFit::FitViewport(Engine::Camera& camera, glm::vec2 screen) {
  barRects.clear();
  for (const auto& handle : settings.bars)
    if (const Engine::UI::RectTransform* bar = handle.TryGet(); bar && bar->WasShown())
      barRects.push_back(bar->ScreenRect());
  const Engine::Rect free = FreeArea(screen, barRects);
  const glm::vec4 viewport{free.x / screen.x, free.y / screen.y, free.width / screen.x, free.height / screen.y};
  // The stored value starts with zero width, which a free area never has, so the first call counts
  // as a change.
  if (viewport == fittedViewport) return false;
  fittedViewport = viewport;
  camera.settings.viewport = viewport;
  for (const auto& other : settings.fittedCameras)
    if (Engine::Camera* fitted = other.TryGet()) fitted->settings.viewport = viewport;
  return true;
}

float CameraFit::BottomInset(const Engine::Rect& viewport) const {
  const Engine::UI::RectTransform* bar = settings.bottomBar.TryGet();
  if (!bar || !bar->GetGameObject().ActiveInHierarchy() || bar->ScreenRect().height <= 0.0f) return 0.0f;
  // A bar beside the view (landscape) covers none of it.
  const Engine::Rect rect = bar->ScreenRect();
  if (rect.Right() <= viewport.x || rect.x >= viewport.Right()) return 0.0f;
  // A view that already ends at the bar's top gets 0.
  return std::clamp(viewport.Bottom() - rect.y, 0.0f, viewport.height);
}

void CameraFit::Update() {
  Engine::Camera* camera = GetComponent<Engine::Camera>();
  if (!camera) return;
  const glm::vec2 screen = Engine::Screen::Size();
  if (screen.x <= 0.0f || screen.y <= 0.0f) return;
  const bool newViewport = FitViewport(*camera, screen);
  // Read after FitViewport, so the rectangle includes a change made in this frame.
  const Engine::Rect viewport = camera->View(screen).viewport;
  const glm::vec2 size(viewport.width, viewport.height);
  if (size.x <= 0.0f || size.y <= 0.0f) return;

  Engine::Transform& transform = GetTransform();
  const PanRange range = Range(settings, size, BottomInset(viewport));
  const glm::vec3 position = transform.Position();
  if (screen != fittedFor || newViewport) {
    const float before = camera->OrthographicSize();
    const float after = size.y * 0.5f / PixelsPerUnit(settings, size);
    camera->settings.orthographicSize = after;
    for (const auto& other : settings.fittedCameras)
      if (Engine::Camera* fitted = other.TryGet()) fitted->settings.orthographicSize = after;
    // The kept point stays where it was, then the view comes inside the pan.
    const float kept = 1.0f - 2.0f * settings.keptViewPoint;
    // With keptViewPoint 0, y at 5 and a size going from 12 to 10, y becomes 7 and the top edge
    // stays at 17.
    const float y = position.y + kept * (before - after);
    transform.SetPosition(glm::vec3(std::clamp(position.x, range.low.x, range.high.x),
                                    std::clamp(y, range.low.y, range.high.y), position.z));
    fittedFor = screen;
    if (InputDrag::CameraDragHandler* drag = settings.dragHandler.TryGet()) drag->ViewResized();
  }
  if (InputDrag::CameraDragHandler* drag = settings.dragHandler.TryGet()) {
    const glm::vec2 centre = (range.low + range.high) * 0.5f;
    const glm::vec2 extent = range.high - range.low;
    // The huge z extent leaves only x and y limited in practice.
    drag->SetDragBounds(Engine::Bounds{glm::vec3(centre, settings.content.center.z), glm::vec3(extent, 1.0e6f)},
                        -transform.Forward());
  }
}

}  // namespace Orvane::Game::Cameras
