/*
 * Flattens the active canvases of a scene into one list of nodes, then draws from that list and
 * hit-tests against it. Build finds and sorts the canvases, makes a root node for each and lets
 * Walk add the descendants, each starting as a copy of its parent's node so that rectangle,
 * mapping, alpha and clip pass down. LayoutOf picks the layout Walk resolves, using the measurer
 * and orientation that Build stores first. Draw, Contains and HitAll only read the result. Nodes
 * hold plain pointers into the scene, so they are good only while those objects live.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/base/InsertionSort.h"
#include "engine/core/Scene.h"
#include "engine/input/InputPanel.h"
#include "engine/render/Canvas.h"
#include "engine/render/ReadableText.h"
#include "engine/scene_render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FitToText.h"
#include "engine/ui/LandscapeLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiText.h"

namespace Orvane::Engine::UI {

namespace {

// Returns the first living T on the object, or null. Types derived from Behaviour must also be
// active and enabled; for others being alive is enough.
template <class T>
T* Active(const GameObject& object) {
  for (const auto& component : object.Components()) {
    auto* typed = dynamic_cast<T*>(component.get());
    if (!typed || !component->IsAlive()) continue;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
      if (!typed->IsActiveAndEnabled()) continue;
    }
    return typed;
  }
  return nullptr;
}

// Depth first, so canvases come out in scene order. An inactive object hides its whole subtree,
// but a disabled canvas does not end the search: canvases below it are then collected in their own
// right.
void CollectCanvases(GameObject& object, std::vector<UiCanvas*>& out) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& component : object.Components()) {
    // The role check must come before the static_cast, which does no checking of its own.
    if (!component->HasRole(Component::ROLE_UI_CANVAS)) continue;
    auto* canvas = static_cast<UiCanvas*>(component.get());
    if (!canvas->IsAlive() || !canvas->IsActiveAndEnabled()) continue;
    out.push_back(canvas);
    return;  // a canvas inside a canvas is drawn as part of the outer one
  }
  for (const auto& child : object.Children()) CollectCanvases(*child, out);
}

// The 2D affine map of x, y through a 3D matrix whose result keeps x and y.
glm::mat3 Affine(const glm::mat4& m) {
  // Column 2 is dropped because layout points have z = 0. No division by w is needed, since the
  // cameras are orthographic.
  return glm::mat3(glm::vec3(m[0][0], m[0][1], 0.0f), glm::vec3(m[1][0], m[1][1], 0.0f),
                   glm::vec3(m[3][0], m[3][1], 1.0f));
}

// The canvas's own camera wins, even if it is not in `cameras`. Otherwise it is the last one in
// depth order that draws the canvas's layer, then the last of all, and null when there are none.
Camera* CameraFor(const UiCanvas& canvas, std::span<Camera* const> cameras) {
  if (Camera* chosen = canvas.WorldCamera().TryGet()) return chosen;
  const int layer = canvas.GetGameObject().Layer();
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
    if ((*it)->DrawsLayer(layer)) return *it;
  return cameras.empty() ? nullptr : cameras.back();
}

}  // namespace

void UiTree::Build(Scene& scene, glm::vec2 screenSize, std::span<Camera* const> cameras, Render::Canvas* measure) {
  measurer = measure;
  landscape = LandscapeLayout::IsLandscape(screenSize.x, screenSize.y);
  nodes.clear();
  canvases.clear();
  shownNow.clear();
  panel = nullptr;
  if (Input::InputPanel* found = Input::InputPanel::Find(scene)) panel = &found->GetGameObject();
  for (const auto& root : scene.Roots()) CollectCanvases(*root, canvases);
  // World canvases first in scene order, then screen canvases by sort order.
  InsertionSort(canvases.begin(), canvases.end(), [](const UiCanvas* a, const UiCanvas* b) {
    // Two world canvases compare equal, as do screen canvases of one sort order, so their scene
    // order rests on the sort being stable. Screen 5, world A, screen 1, world B becomes A, B, 1,
    // 5.
    const bool aWorld = a->RenderMode() == CanvasRenderMode::WorldSpace;
    const bool bWorld = b->RenderMode() == CanvasRenderMode::WorldSpace;
    if (aWorld != bWorld) return aWorld;
    return !aWorld && a->SortOrder() < b->SortOrder();
  });

  worldNodeCount = 0;
  for (UiCanvas* canvas : canvases) {
    GameObject& object = canvas->GetGameObject();
    UiNode root;
    root.canvas = canvas;
    root.object = &object;
    root.rectTransform = object.GetComponent<RectTransform>();
    if (canvas->RenderMode() == CanvasRenderMode::ScreenSpace) {
      root.rect = Rect{0.0f, 0.0f, screenSize.x, screenSize.y};
      root.unitScale = canvas->ScaleFactor(screenSize);
      root.toScreen = glm::mat3(1.0f);
    } else {
      Camera* camera = CameraFor(*canvas, cameras);
      // Without a camera the canvas adds no nodes, so its elements count as not shown.
      if (!camera) continue;
      const glm::vec2 size = root.rectTransform ? root.rectTransform->SizeDelta() : glm::vec2(1.0f);
      const glm::vec2 pivot = root.rectTransform ? root.rectTransform->Pivot() : glm::vec2(0.5f);
      root.rect = Rect{0.0f, 0.0f, size.x, size.y};
      root.unitScale = 1.0f;
      root.worldSpace = true;
      // Layout (x right, y down, origin top-left) to the canvas's local plane (y up, origin at
      // its pivot), then to the world and through the camera to the screen.
      glm::mat4 layoutToLocal(1.0f);
      layoutToLocal[1][1] = -1.0f;
      // For size (4, 2) and pivot (0.5, 0.5) the offset is (-2, 1): the layout corner (0, 0) lands
      // on (-2, 1) and (4, 2) on (2, -1).
      layoutToLocal[3] = glm::vec4(-size.x * pivot.x, size.y * (1.0f - pivot.y), 0.0f, 1.0f);
      const Render::OrthographicCamera view = camera->View(screenSize);
      const glm::mat4 toScreen =
          view.WorldToScreenMatrix() * object.GetTransform().LocalToWorldMatrix() * layoutToLocal;
      root.toScreen = Affine(toScreen);
      // A camera that draws into part of the screen shows its world canvases only there.
      if (view.viewport.width < screenSize.x || view.viewport.height < screenSize.y) {
        root.clipped = true;
        root.clip = view.viewport;
      }
    }
    if (auto* group = Active<CanvasGroup>(object)) {
      root.alpha *= group->Alpha();
      root.interactable = root.interactable && group->Interactable();
      root.blocksRaycasts = root.blocksRaycasts && group->BlocksRaycasts();
    }
    const bool rootIsPanel = panel == &object;
    root.insidePanel = rootIsPanel;
    nodes.push_back(root);
    if (root.rectTransform) shownNow.emplace_back(root.rectTransform);
    // A copy, not a reference into `nodes`, which Walk grows and may reallocate.
    const UiNode parent = root;
    for (const auto& child : object.Children()) Walk(*child, parent, rootIsPanel ? 1 : 0);
    // World canvases are sorted first, so the last one to set this leaves the boundary between
    // world and screen nodes.
    if (canvas->RenderMode() == CanvasRenderMode::WorldSpace) worldNodeCount = nodes.size();
  }

  // Screen rectangles of what is shown now; what is no longer shown is marked so.
  for (const auto& old : shownBefore)
    if (RectTransform* rect = old.TryGet()) rect->SetScreenRect(rect->ScreenRect(), false);
  for (const UiNode& node : nodes)
    if (node.rectTransform) {
      // All four corners are needed for a turned canvas: a unit square turned by 45 degrees has
      // two opposite corners on one vertical line, which alone would give a width of 0 instead of
      // about 1.41.
      const glm::vec2 a = node.toScreen * glm::vec3(node.rect.x, node.rect.y, 1.0f);
      const glm::vec2 b = node.toScreen * glm::vec3(node.rect.Right(), node.rect.Bottom(), 1.0f);
      const glm::vec2 c = node.toScreen * glm::vec3(node.rect.Right(), node.rect.y, 1.0f);
      const glm::vec2 d = node.toScreen * glm::vec3(node.rect.x, node.rect.Bottom(), 1.0f);
      const glm::vec2 low = glm::min(glm::min(a, b), glm::min(c, d));
      const glm::vec2 high = glm::max(glm::max(a, b), glm::max(c, d));
      node.rectTransform->SetScreenRect(Rect{low.x, low.y, high.x - low.x, high.y - low.y}, true);
    }
  // Swapping keeps the storage of both lists; the next Build clears the older one.
  shownBefore.swap(shownNow);
}

void UiTree::Walk(GameObject& object, const UiNode& parent, int panelDepth) {
  if (!object.ActiveInHierarchy()) return;
  UiNode node = parent;
  node.object = &object;
  node.rectTransform = object.GetComponent<RectTransform>();
  if (node.rectTransform) {
    node.rect = LayoutOf(object, *node.rectTransform, parent).Resolve(parent.rect, parent.unitScale);
    const glm::vec3 scale = object.GetTransform().LocalScale();
    if (scale.x != 1.0f || scale.y != 1.0f) {
      const glm::vec2 pivot = node.rectTransform->Pivot();
      // The pivot counts y from the bottom and layout counts it from the top, hence 1 - pivot.y: a
      // pivot of (0, 0) is the bottom left corner.
      const glm::vec2 p{node.rect.x + pivot.x * node.rect.width, node.rect.y + (1.0f - pivot.y) * node.rect.height};
      glm::mat3 about(1.0f);
      about[0][0] = scale.x;
      about[1][1] = scale.y;
      // The offset holds the pivot point still. With p.x = 50 and scale 2 it is -50, so 50 stays
      // at 50 and 60 moves to 70.
      about[2] = glm::vec3(p.x - scale.x * p.x, p.y - scale.y * p.y, 1.0f);
      node.toScreen = parent.toScreen * about;
    }
    shownNow.emplace_back(node.rectTransform);
  }
  if (auto* group = Active<CanvasGroup>(object)) {
    // Alphas multiply, so 0.5 inside 0.5 gives 0.25. The two flags can be switched off for a
    // subtree but not back on below it.
    node.alpha *= group->Alpha();
    node.interactable = node.interactable && group->Interactable();
    node.blocksRaycasts = node.blocksRaycasts && group->BlocksRaycasts();
  }
  // Passed by value, so the mark reaches all descendants of the panel and none of its siblings.
  if (panelDepth == 0 && panel == &object) panelDepth = 1;
  node.insidePanel = panelDepth > 0;
  nodes.push_back(node);

  // The mask's own node is already stored with the parent's clip, so the mask limits its
  // descendants and not its own graphics. Nested masks only narrow: 0..100 and 50..150 leave
  // 50..100.
  UiNode forChildren = node;
  if (Active<UiMask>(object)) {
    const glm::vec2 a = node.toScreen * glm::vec3(node.rect.x, node.rect.y, 1.0f);
    const glm::vec2 b = node.toScreen * glm::vec3(node.rect.Right(), node.rect.Bottom(), 1.0f);
    const glm::vec2 low = glm::min(a, b);
    const glm::vec2 high = glm::max(a, b);
    const Rect own{low.x, low.y, high.x - low.x, high.y - low.y};
    forChildren.clip = parent.clipped ? parent.clip.Intersection(own) : own;
    forChildren.clipped = true;
  }
  for (const auto& child : object.Children()) Walk(*child, forChildren, panelDepth);
}

// The element's layout is replaced as a whole by an enabled landscape one on a landscape screen;
// after that a FitToText may change its size only.
RectLayout UiTree::LayoutOf(const GameObject& object, const RectTransform& rect, const UiNode& parent) const {
  RectLayout layout = rect.Layout();
  if (landscape)
    if (const auto* other = Active<LandscapeLayout>(object)) layout = other->layout;
  const FitToText* fit = Active<FitToText>(object);
  if (!fit) return layout;
  if (!measurer) {
    // Without a measurer the last fitted size is reused, so the box stays as the last measured
    // build laid it out.
    if (fit->HasFitted()) layout.sizeDelta = fit->FittedSize();
    return layout;
  }
  const UiText* label = fit->settings.label.TryGet();
  if (!label || label->Text().empty()) return layout;
  // The text's size in the parent's reference units, at the pixel size the label starts from.
  const float unitsToPixels = parent.unitScale * std::abs(parent.toScreen[1][1]);
  // Written as a negation so that NaN is turned away along with zero, before the division below.
  if (!(unitsToPixels > 0.0f)) return layout;
  const glm::ivec2 output = measurer->OutputSize();
  const float pixels =
      std::round(std::max(label->FontSize() * unitsToPixels, Render::ReadablePixels(glm::vec2(output))));
  const glm::vec2 measured =
      measurer->MeasureText(label->Text(), pixels, label->textSettings.bold, label->textSettings.lineSpacing);
  layout.sizeDelta = fit->SizeFor(measured / unitsToPixels, layout.sizeDelta);
  fit->SetFitted(layout.sizeDelta);
  return layout;
}

void UiTree::Draw(Render::Canvas& canvas, std::size_t first, std::size_t last) const {
  last = std::min(last, nodes.size());
  for (std::size_t i = first; i < last; ++i) {
    const UiNode& node = nodes[i];
    if (node.alpha <= 0.0f) continue;
    // The clip is pushed at the first graphic that draws, so a node without one pushes nothing,
    // and it is popped exactly when it was pushed. It already holds the masks above, so nodes need
    // no nesting.
    bool pushed = false;
    for (const auto& component : node.object->Components()) {
      auto* graphic = dynamic_cast<UiGraphic*>(component.get());
      if (!graphic || !graphic->IsAlive() || !graphic->IsActiveAndEnabled()) continue;
      if (node.clipped && !pushed) {
        canvas.PushClip(node.clip);
        pushed = true;
      }
      UiPainter painter(canvas, node.toScreen, node.alpha, node.unitScale);
      graphic->Paint(painter, node.rect);
    }
    if (pushed) canvas.PopClip();
  }
}

bool UiTree::Contains(const UiNode& node, glm::vec2 screen) {
  // The clip is in screen pixels, so it is tested before the point is mapped back to layout space.
  if (node.clipped && !node.clip.Contains(screen)) return false;
  const float det = glm::determinant(node.toScreen);
  // A scale of 0 cannot be inverted, and such an element covers nothing.
  if (std::abs(det) < 1e-12f) return false;
  const glm::vec3 local = glm::inverse(node.toScreen) * glm::vec3(screen, 1.0f);
  const Rect& r = node.rect;
  return local.x >= r.x && local.x <= r.Right() && local.y >= r.y && local.y <= r.Bottom();
}

// One living, enabled raycast target on the object is enough. Alpha plays no part here, so a fully
// transparent target is still hit. The pointers lead into `nodes` and hold only until the next
// Build.
void UiTree::HitAll(glm::vec2 screen, bool includePanel, std::vector<const UiNode*>& out) const {
  out.clear();
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    const UiNode& node = *it;
    if (!node.blocksRaycasts || (node.insidePanel && !includePanel)) continue;
    bool target = false;
    for (const auto& component : node.object->Components())
      if (auto* graphic = dynamic_cast<UiGraphic*>(component.get()))
        if (graphic->IsAlive() && graphic->IsActiveAndEnabled() && graphic->RaycastTarget()) target = true;
    if (target && Contains(node, screen)) out.push_back(&node);
  }
}

}  // namespace Orvane::Engine::UI
