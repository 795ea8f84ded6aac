#pragma once
// The base of every screen and popup the screen switcher shows. `BaseScreen<>` is the untyped
// base the switcher works with; a screen that takes a data record derives from
// `BaseScreen<TData>`, which checks the record's class before handing it on.
//
// Show makes the screen's object active; Hide makes it inactive and then raises OnHidden with
// the screen, after which the switcher destroys it. A hidden screen is never shown again.
//
// A screen's class keeps its level settings in a registered record, so a copy of a template
// takes those and starts hidden with no listeners (the engine's copy by registration).
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/base/Log.h"
#include "ui/screens_system/IScreenData.h"

namespace Orvane::UI::ScreensSystem {

template <class TData = void>
class BaseScreen;

template <>
class BaseScreen<void> : public Engine::Behaviour {
 public:
  // Raised after the screen has hidden itself; the switcher's own handler is the only one.
  Engine::Event<BaseScreen<>&> OnHidden;

  BaseScreen() = default;

  bool IsShowing() const { return isShowing; }

  virtual void Show();
  virtual void Hide();
  virtual void SetData(const IScreenData& data) = 0;

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  bool isShowing = false;
};

template <class TData>
class BaseScreen : public BaseScreen<void> {
  static_assert(std::is_base_of_v<IScreenData, TData>, "a screen's data record is an IScreenData");

 public:
  using BaseScreen<void>::SetData;

  // A record of another class is refused with one error line and the previous data stays.
  void SetData(const IScreenData& data) final {
    if (const auto* typed = dynamic_cast<const TData*>(&data)) {
      SetData(*typed);
      return;
    }
    Engine::Log::Error("{} is not {}", BareClassName(typeid(data)), BareClassName(typeid(TData)));
  }

 protected:
  BaseScreen() = default;
  virtual void SetData(const TData& data) = 0;
};

}  // namespace Orvane::UI::ScreensSystem
