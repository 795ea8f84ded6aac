#pragma once
// Sizes its element's box to a label's text: each frame, before the box is laid out, the box's
// size along the chosen axes becomes the text's size at the label's font size plus `padding`,
// kept between `minSize` and `maxSize` (reference units; a zero maximum does not limit). A text
// longer than the maximum fills the largest box and the label shrinks to it (UiText). The box
// grows about its pivot: a pill anchored by its right edge grows to the left.
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/reflect/Reflection.h"
#include "engine/ui/UiText.h"

namespace Orvane::Engine::UI {

class FitToText : public Behaviour {
 public:
  struct Settings {
    Handle<UiText> label;
    glm::vec2 padding{24.0f, 0.0f};
    glm::vec2 minSize{0.0f, 0.0f};
    glm::vec2 maxSize{0.0f, 0.0f};
    bool horizontal = true;
    bool vertical = false;
  };
  Settings settings;

  // The box's size for a text measured `textSize` reference units, on the axes it fits; `current`
  // on the others.
  glm::vec2 SizeFor(glm::vec2 textSize, glm::vec2 current) const;
  // The size of the last drawn layout, which layouts that do not measure (pointer hits) reuse.
  bool HasFitted() const { return hasFitted; }
  glm::vec2 FittedSize() const { return fitted; }
  void SetFitted(glm::vec2 size) const {
    fitted = size;
    hasFitted = true;
  }

 protected:
  bool WantsUpdate() const override { return false; }

 private:
  ORVANE_REFLECTED;
  mutable glm::vec2 fitted{0.0f};
  mutable bool hasFitted = false;
};

}  // namespace Orvane::Engine::UI
