/*
 * Turns the manager's load into a short text and a vertically scaled fill. Each update polls the
 * unit's amount and capacity and passes them to Show, which touches the text and fill only when
 * one of the two has changed. The fill is scaled relative to the rest scale captured from its
 * transform.
 */
#include "game/workers/manager/ManagerLoadDisplay.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/Registration.h"
#include "engine/scene_render/TextRenderer.h"
#include "engine/text/AmountFormat.h"
#include "game/workers/manager/ManagerUnit.h"

using Orvane::Game::Workers::Manager::ManagerLoadDisplay;

ORVANE_REGISTER_COMPONENT(ManagerLoadDisplay, "ManagerLoadDisplay") {
  r.Settings(&ManagerLoadDisplay::settings)
      .Field("manager", &ManagerLoadDisplay::Settings::manager)
      .Field("text", &ManagerLoadDisplay::Settings::text)
      .Tooltip("shows the amount carried")
      .Field("fill", &ManagerLoadDisplay::Settings::fill)
      .Tooltip("Y scale follows the share carried; hidden while empty")
      .Field("shortFrom", &ManagerLoadDisplay::Settings::shortFrom)
      .Range(1'000.0, static_cast<double>(Orvane::Engine::Text::AMOUNT_SUFFIX_FROM))
      .Tooltip("from this amount on the text is written with a suffix (603K)");
}

namespace Orvane::Game::Workers::Manager {

void ManagerLoadDisplay::Start() {
  if (const Engine::Transform* part = settings.fill.TryGet()) fillRestScale = part->LocalScale();
  restCaptured = true;
}

void ManagerLoadDisplay::Update() {
  if (const ManagerUnit* unit = settings.manager.TryGet()) Show(unit->CurrentGoldAmount(), unit->CurrentGoldCapacity());
}

void ManagerLoadDisplay::Show(std::int64_t amount, std::int64_t capacity) {
  // Both cached values begin at -1, so a first call with 0 of 0 still gets through and hides the
  // fill.
  if (amount == shownAmount && capacity == shownCapacity) return;
  shownAmount = amount;
  shownCapacity = capacity;
  // Show may run before Start, and the rest scale has to be read before the fill is first scaled.
  if (!restCaptured) Start();
  if (Engine::TextRenderer* label = settings.text.TryGet())
    label->SetText(Engine::Text::FormatAmountShort(amount, settings.shortFrom));
  if (Engine::Transform* part = settings.fill.TryGet()) {
    // 30 of 120 gives 0.25, a load above capacity stays at 1, and a capacity of 0 gives 0 instead
    // of a division by zero.
    const float share =
        capacity > 0 ? std::clamp(static_cast<float>(amount) / static_cast<float>(capacity), 0.0f, 1.0f) : 0.0f;
    part->SetLocalScale({fillRestScale.x, fillRestScale.y * share, fillRestScale.z});
    part->GetGameObject().SetActive(amount > 0);
  }
}

}  // namespace Orvane::Game::Workers::Manager
