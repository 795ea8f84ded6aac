#pragma once
// A button: a tap on it raises OnClick when it is interactable (its own flag and every canvas
// group above it). A tap that ends a drag is not a click, and neither is a release over the
// button of a press that began elsewhere (the event system delivers taps only to the element
// that was pressed). It tints its target graphic (empty: the graphic on its own object) with the
// normal, pressed or disabled colour, refreshed every frame.
#include "engine/core/Behaviour.h"
#include "engine/base/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/ui/UiGraphic.h"

namespace Orvane::Engine::UI {

class UiButton : public Behaviour,
                 public Input::IPointerDownHandler,
                 public Input::IPointerUpHandler,
                 public Input::IPointerClickHandler {
 public:
  struct Settings {
    bool interactable = true;
    Handle<UiGraphic> targetGraphic;
    Color normalColor = Color::WHITE;
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
  };
  Settings settings;

  // Raised on a click; handlers may add or remove handlers (see Event.h).
  Event<> OnClick;

  bool Interactable() const { return settings.interactable; }
  void SetInteractable(bool value) { settings.interactable = value; }
  // Its own flag and every canvas group above it.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed; }
  // The graphic it tints: `targetGraphic`, or the graphic on its own object.
  UiGraphic* TargetGraphic() const;

  void OnPointerDown(const Input::PointerEventData& eventData) override;
  void OnPointerUp(const Input::PointerEventData& eventData) override;
  void OnPointerClick(const Input::PointerEventData& eventData) override;

  // Applies the look for the current state now (Update does it every frame).
  void RefreshLook();

 protected:
  void OnEnable() override { RefreshLook(); }
  void Update() override { RefreshLook(); }
  bool OnlyPresents() const override { return true; }
  void OnDisable() override;

 private:
  bool pressed = false;
};

}  // namespace Orvane::Engine::UI
