#pragma once
// A popup with an animated entrance and exit: its body slides up from below its resting place
// while fading in, and slides down while fading out. The close button and the background button
// report a close request (the callback given to Show) only once the entrance has finished; the
// popup never closes itself, the owner of the callback decides.
//
// States: Hidden (object inactive) -> Entering (tweens running, close buttons inert) -> Shown
// (close buttons live) -> Leaving (close buttons inert) -> Hidden, and then onHidden runs.
// A Hide during the entrance stops the entrance where it stands, so its completion no longer
// attaches the close handlers, and the exit starts from the body's current place and alpha's
// start value as configured. A Show during the exit stops the exit (its onHidden is dropped).
#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

namespace Orvane::UI::Popups {

class BasePopup : public Engine::Behaviour {
 public:
  enum class State { Hidden, Entering, Shown, Leaving };

  BasePopup() = default;

  void Show(std::function<void()> onClose);
  void Hide(std::function<void()> onHidden);
  void SetTitle(std::string_view titleText);

  State CurrentState() const { return state; }

 protected:
  void OnDestroy() override;
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;

  void PlayShowAnimation();
  void PlayHideAnimation(std::function<void()> onHidden);
  void OnCloseButtonClicked();
  void AttachCloseHandlers();
  void DetachCloseHandlers();
  void StopTweens();
  float BodyHeight() const;

  struct Settings {
    Engine::Handle<Engine::UI::UiButton> closeButton;
    Engine::Handle<Engine::UI::UiButton> backgroundCloseButton;
    Engine::Handle<Engine::UI::UiText> title;
    Engine::Handle<Engine::UI::RectTransform> popupBody;
    Engine::Handle<Engine::UI::CanvasGroup> popupBodyCanvasGroup;
    glm::vec2 defaultPopupBodyAnchoredPos{0.0f, 0.0f};
    float showDuration = 0.3f;
    Engine::Ease showEase = Engine::Ease::OutBack;
    float showPopupBodyMovement = 0.5f;
    float startingAlpha = 0.0f;
    Engine::Ease showAlphaEase = Engine::Ease::OutQuad;
    float hideDuration = 0.2f;
    Engine::Ease hideEase = Engine::Ease::InQuad;
    float hidePopupBodyMovement = 0.5f;
    float endingAlpha = 0.0f;
    Engine::Ease hideAlphaEase = Engine::Ease::InQuad;
  };
  Settings settings;

  std::function<void()> onCloseCallback;
  State state = State::Hidden;
  Engine::Tween alphaTween;
  Engine::Tween moveTween;
  Engine::SubscriptionId closeSubscription = 0;
  Engine::SubscriptionId backgroundSubscription = 0;
};

}  // namespace Orvane::UI::Popups
