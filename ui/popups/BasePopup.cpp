/*
 * Drives a popup's entrance and exit with two tweens, one for the body's alpha and one for its
 * anchored position, and opens the close buttons to clicks between the two. Each animation first
 * stops whatever tweens still run, then sets the state and starts its own. The position tween's
 * completion carries the flow on: after the entrance it attaches the close handlers, after the
 * exit it deactivates the object and calls onHidden. Without a body there is no such tween, and
 * that step runs at once.
 */
#include "ui/popups/BasePopup.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/core/Scene.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Popups::BasePopup, "BasePopup") {
  using Orvane::UI::Popups::BasePopup;
  auto s = r.Settings(&BasePopup::settings);
  s.Field("closeButton", &BasePopup::Settings::closeButton);
  s.Field("backgroundCloseButton", &BasePopup::Settings::backgroundCloseButton);
  s.Field("title", &BasePopup::Settings::title);
  s.Header("General Animation Settings").Field("popupBody", &BasePopup::Settings::popupBody);
  s.Field("popupBodyCanvasGroup", &BasePopup::Settings::popupBodyCanvasGroup);
  s.Field("defaultPopupBodyAnchoredPos", &BasePopup::Settings::defaultPopupBodyAnchoredPos);
  s.Header("Show Animation Settings").Field("showDuration", &BasePopup::Settings::showDuration).Min(0.0);
  s.Field("showEase", &BasePopup::Settings::showEase);
  // A multiple of the body's height, not a distance: 2.0 moves the body by twice its height.
  s.Field("showPopupBodyMovement", &BasePopup::Settings::showPopupBodyMovement).Range(0.0, 2.0);
  s.Field("startingAlpha", &BasePopup::Settings::startingAlpha);
  s.Field("showAlphaEase", &BasePopup::Settings::showAlphaEase);
  s.Header("Hide Animation Settings").Field("hideDuration", &BasePopup::Settings::hideDuration).Min(0.0);
  s.Field("hideEase", &BasePopup::Settings::hideEase);
  s.Field("hidePopupBodyMovement", &BasePopup::Settings::hidePopupBodyMovement).Range(0.0, 2.0);
  s.Field("endingAlpha", &BasePopup::Settings::endingAlpha);
  s.Field("hideAlphaEase", &BasePopup::Settings::hideAlphaEase);
}

namespace Orvane::UI::Popups {

namespace {
// The tween hands back the untyped pointer it was started with, and the cast checks nothing. The
// context passed along with this setter must therefore be a CanvasGroup, and the one passed with
// SetAnchoredPosition a RectTransform.
void SetGroupAlpha(void* context, float value) { static_cast<Engine::UI::CanvasGroup*>(context)->SetAlpha(value); }
void SetAnchoredPosition(void* context, const glm::vec2& value) {
  static_cast<Engine::UI::RectTransform*>(context)->SetAnchoredPosition(value);
}
}  // namespace

void BasePopup::Show(std::function<void()> onClose) {
  // The new callback replaces the one from an earlier Show, and the object is made active before
  // its animation starts.
  onCloseCallback = std::move(onClose);
  GetGameObject().SetActive(true);
  PlayShowAnimation();
}

void BasePopup::Hide(std::function<void()> onHidden) {
  // The buttons go dead before the exit starts, so a press while the body slides out cannot report
  // a second close request.
  DetachCloseHandlers();
  PlayHideAnimation(std::move(onHidden));
}

void BasePopup::SetTitle(std::string_view titleText) {
  if (auto* label = settings.title.TryGet()) label->SetText(titleText);
}

// The height that both slides are scaled by. Without a body it is zero.
float BasePopup::BodyHeight() const {
  const auto* body = settings.popupBody.TryGet();
  if (!body) return 0.0f;
  // A body of fixed height knows it in layout units; a stretched one only once it was laid out.
  if (body->AnchorMin().y == body->AnchorMax().y || !body->WasShown()) return body->SizeDelta().y;
  return body->ScreenRect().height;
}

void BasePopup::StopTweens() {
  // Without a scene there is no runner to ask, but both handles are still reset.
  if (Engine::Scene* scene = GetGameObject().GetScene()) {
    scene->Tweens().Kill(alphaTween);
    scene->Tweens().Kill(moveTween);
  }
  alphaTween.Reset();
  moveTween.Reset();
}

void BasePopup::PlayShowAnimation() {
  // Stopping the old tweens first keeps two of them from writing the same property, and keeps an
  // exit under way from hiding the popup that is now being shown.
  StopTweens();
  state = State::Entering;
  Engine::TweenRunner& tweens = GetGameObject().GetScene()->Tweens();
  const float h = BodyHeight();
  const glm::vec2 rest = settings.defaultPopupBodyAnchoredPos;

  if (auto* group = settings.popupBodyCanvasGroup.TryGet()) {
    Engine::TweenOptions options{.ease = settings.showAlphaEase, .target = group->Record(), .applyStartAtOnce = true};
    alphaTween = tweens.Float(settings.startingAlpha, 1.0f, settings.showDuration, &SetGroupAlpha, group, options);
  }
  // The completion holds a handle instead of a bare pointer, since the popup may be gone by the
  // time the tween ends.
  Engine::Handle<BasePopup> self(this);
  auto* body = settings.popupBody.TryGet();
  // With no slide to wait for, the buttons go live at once, even if the fade is still running.
  if (!body) {
    AttachCloseHandlers();
    return;
  }
  Engine::TweenOptions options{.ease = settings.showEase, .target = body->Record(), .applyStartAtOnce = true};
  // With a resting y of 0, a height of 400 and a movement of 0.5, the body starts at y = -200 and
  // rises to 0.
  moveTween = tweens.Vec2(glm::vec2(rest.x, rest.y - h * settings.showPopupBodyMovement), rest, settings.showDuration,
                          &SetAnchoredPosition, body, options);
  tweens.OnComplete(moveTween, [self] {
    if (BasePopup* popup = self.TryGet()) popup->AttachCloseHandlers();
  });
}

void BasePopup::PlayHideAnimation(std::function<void()> onHidden) {
  StopTweens();
  state = State::Leaving;
  Engine::TweenRunner& tweens = GetGameObject().GetScene()->Tweens();
  const float h = BodyHeight();
  const glm::vec2 rest = settings.defaultPopupBodyAnchoredPos;

  if (auto* group = settings.popupBodyCanvasGroup.TryGet()) {
    Engine::TweenOptions options{.ease = settings.hideAlphaEase, .target = group->Record(), .applyStartAtOnce = true};
    alphaTween = tweens.Float(1.0f, settings.endingAlpha, settings.hideDuration, &SetGroupAlpha, group, options);
  }
  Engine::Handle<BasePopup> self(this);
  // The state and the active flag change before onHidden runs, so a callback that calls Show again
  // is not undone afterwards. If the popup no longer exists, onHidden is dropped with it.
  auto finish = [self, onHidden = std::move(onHidden)] {
    BasePopup* popup = self.TryGet();
    if (!popup) return;
    popup->state = State::Hidden;
    popup->GetGameObject().SetActive(false);
    if (onHidden) onHidden();
  };
  auto* body = settings.popupBody.TryGet();
  if (!body) {
    finish();
    return;
  }
  Engine::TweenOptions options{.ease = settings.hideEase, .target = body->Record(), .applyStartAtOnce = true};
  // The entrance's path in reverse, with its own movement factor: from the resting place down by
  // that share of the height.
  moveTween = tweens.Vec2(rest, glm::vec2(rest.x, rest.y - h * settings.hidePopupBodyMovement), settings.hideDuration,
                          &SetAnchoredPosition, body, options);
  tweens.OnComplete(moveTween, std::move(finish));
}

void BasePopup::AttachCloseHandlers() {
  // Clears earlier subscriptions first, so that showing the popup again without a Hide between
  // does not leave two handlers on one button.
  DetachCloseHandlers();
  state = State::Shown;
  if (auto* button = settings.closeButton.TryGet())
    closeSubscription = button->OnClick.Subscribe([this] { OnCloseButtonClicked(); });
  if (auto* button = settings.backgroundCloseButton.TryGet())
    backgroundSubscription = button->OnClick.Subscribe([this] { OnCloseButtonClicked(); });
}

void BasePopup::DetachCloseHandlers() {
  if (auto* button = settings.closeButton.TryGet(); button && closeSubscription)
    button->OnClick.Unsubscribe(closeSubscription);
  if (auto* button = settings.backgroundCloseButton.TryGet(); button && backgroundSubscription)
    button->OnClick.Unsubscribe(backgroundSubscription);
  // The ids are cleared even when a button is gone, so a later call does not use them again.
  closeSubscription = 0;
  backgroundSubscription = 0;
}

void BasePopup::OnCloseButtonClicked() {
  // The callback stays set after a press, so each further press reports again until the owner
  // calls Hide.
  if (onCloseCallback) onCloseCallback();
}

void BasePopup::OnDestroy() {
  // The click handlers hold a bare pointer to this popup, so they must come off before it goes.
  DetachCloseHandlers();
  StopTweens();
}

}  // namespace Orvane::UI::Popups
