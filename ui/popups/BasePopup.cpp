#include "ui/popups/BasePopup.h"

#include "engine/GameObject.h"
#include "engine/Registration.h"
#include "engine/Scene.h"

ORVANE_REGISTER_COMPONENT(Orvane::UI::Popups::BasePopup, "BasePopup") {
  using Orvane::UI::Popups::BasePopup;
  r.Field("closeButton", &BasePopup::closeButton);
  r.Field("backgroundCloseButton", &BasePopup::backgroundCloseButton);
  r.Field("title", &BasePopup::title);
  r.Header("General Animation Settings").Field("popupBody", &BasePopup::popupBody);
  r.Field("popupBodyCanvasGroup", &BasePopup::popupBodyCanvasGroup);
  r.Field("defaultPopupBodyAnchoredPos", &BasePopup::defaultPopupBodyAnchoredPos);
  r.Header("Show Animation Settings").Field("showDuration", &BasePopup::showDuration).Min(0.0);
  r.Field("showEase", &BasePopup::showEase);
  r.Field("showPopupBodyMovement", &BasePopup::showPopupBodyMovement).Range(0.0, 2.0);
  r.Field("startingAlpha", &BasePopup::startingAlpha);
  r.Field("showAlphaEase", &BasePopup::showAlphaEase);
  r.Header("Hide Animation Settings").Field("hideDuration", &BasePopup::hideDuration).Min(0.0);
  r.Field("hideEase", &BasePopup::hideEase);
  r.Field("hidePopupBodyMovement", &BasePopup::hidePopupBodyMovement).Range(0.0, 2.0);
  r.Field("endingAlpha", &BasePopup::endingAlpha);
  r.Field("hideAlphaEase", &BasePopup::hideAlphaEase);
}

namespace Orvane::UI::Popups {

namespace {
void SetGroupAlpha(void* context, float value) { static_cast<Engine::UI::CanvasGroup*>(context)->SetAlpha(value); }
void SetAnchoredPosition(void* context, const glm::vec2& value) {
  static_cast<Engine::UI::RectTransform*>(context)->SetAnchoredPosition(value);
}
}  // namespace

BasePopup::BasePopup(const BasePopup& other)
    : Behaviour(other),
      closeButton(other.closeButton),
      backgroundCloseButton(other.backgroundCloseButton),
      title(other.title),
      popupBody(other.popupBody),
      popupBodyCanvasGroup(other.popupBodyCanvasGroup),
      defaultPopupBodyAnchoredPos(other.defaultPopupBodyAnchoredPos),
      showDuration(other.showDuration),
      showEase(other.showEase),
      showPopupBodyMovement(other.showPopupBodyMovement),
      startingAlpha(other.startingAlpha),
      showAlphaEase(other.showAlphaEase),
      hideDuration(other.hideDuration),
      hideEase(other.hideEase),
      hidePopupBodyMovement(other.hidePopupBodyMovement),
      endingAlpha(other.endingAlpha),
      hideAlphaEase(other.hideAlphaEase) {}

void BasePopup::Show(std::function<void()> onClose) {
  onCloseCallback = std::move(onClose);
  GetGameObject().SetActive(true);
  PlayShowAnimation();
}

void BasePopup::Hide(std::function<void()> onHidden) {
  DetachCloseHandlers();
  PlayHideAnimation(std::move(onHidden));
}

void BasePopup::SetTitle(std::string_view titleText) {
  if (auto* label = title.TryGet()) label->SetText(titleText);
}

float BasePopup::BodyHeight() const {
  const auto* body = popupBody.TryGet();
  if (!body) return 0.0f;
  // A body of fixed height knows it in layout units; a stretched one only once it was laid out.
  if (body->AnchorMin().y == body->AnchorMax().y || !body->WasShown()) return body->SizeDelta().y;
  return body->ScreenRect().height;
}

void BasePopup::StopTweens() {
  if (Engine::Scene* scene = GetGameObject().GetScene()) {
    scene->Tweens().Kill(alphaTween);
    scene->Tweens().Kill(moveTween);
  }
  alphaTween.Reset();
  moveTween.Reset();
}

void BasePopup::PlayShowAnimation() {
  StopTweens();
  state = State::Entering;
  Engine::TweenRunner& tweens = GetGameObject().GetScene()->Tweens();
  const float h = BodyHeight();
  const glm::vec2 rest = defaultPopupBodyAnchoredPos;

  if (auto* group = popupBodyCanvasGroup.TryGet()) {
    Engine::TweenOptions options{.ease = showAlphaEase, .target = group->Record(), .applyStartAtOnce = true};
    alphaTween = tweens.Float(startingAlpha, 1.0f, showDuration, &SetGroupAlpha, group, options);
  }
  Engine::Handle<BasePopup> self(this);
  auto* body = popupBody.TryGet();
  if (!body) {
    AttachCloseHandlers();
    return;
  }
  Engine::TweenOptions options{.ease = showEase, .target = body->Record(), .applyStartAtOnce = true};
  moveTween = tweens.Vec2(glm::vec2(rest.x, rest.y - h * showPopupBodyMovement), rest, showDuration,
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
  const glm::vec2 rest = defaultPopupBodyAnchoredPos;

  if (auto* group = popupBodyCanvasGroup.TryGet()) {
    Engine::TweenOptions options{.ease = hideAlphaEase, .target = group->Record(), .applyStartAtOnce = true};
    alphaTween = tweens.Float(1.0f, endingAlpha, hideDuration, &SetGroupAlpha, group, options);
  }
  Engine::Handle<BasePopup> self(this);
  auto finish = [self, onHidden = std::move(onHidden)] {
    BasePopup* popup = self.TryGet();
    if (!popup) return;
    popup->state = State::Hidden;
    popup->GetGameObject().SetActive(false);
    if (onHidden) onHidden();
  };
  auto* body = popupBody.TryGet();
  if (!body) {
    finish();
    return;
  }
  Engine::TweenOptions options{.ease = hideEase, .target = body->Record(), .applyStartAtOnce = true};
  moveTween = tweens.Vec2(rest, glm::vec2(rest.x, rest.y - h * hidePopupBodyMovement), hideDuration,
                          &SetAnchoredPosition, body, options);
  tweens.OnComplete(moveTween, std::move(finish));
}

void BasePopup::AttachCloseHandlers() {
  DetachCloseHandlers();
  state = State::Shown;
  if (auto* button = closeButton.TryGet()) closeSubscription = button->OnClick.Subscribe([this] { OnCloseButtonClicked(); });
  if (auto* button = backgroundCloseButton.TryGet())
    backgroundSubscription = button->OnClick.Subscribe([this] { OnCloseButtonClicked(); });
}

void BasePopup::DetachCloseHandlers() {
  if (auto* button = closeButton.TryGet(); button && closeSubscription) button->OnClick.Unsubscribe(closeSubscription);
  if (auto* button = backgroundCloseButton.TryGet(); button && backgroundSubscription)
    button->OnClick.Unsubscribe(backgroundSubscription);
  closeSubscription = 0;
  backgroundSubscription = 0;
}

void BasePopup::OnCloseButtonClicked() {
  if (onCloseCallback) onCloseCallback();
}

void BasePopup::OnDestroy() {
  DetachCloseHandlers();
  StopTweens();
}

}  // namespace Orvane::UI::Popups
