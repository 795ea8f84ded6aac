#pragma once
// The size of the output that frames are drawn into, in pixels. The render system writes it at
// every frame it draws (and the app when the window is resized), so cameras can answer aspect
// and ray questions between frames. Main thread only.
#include <glm/vec2.hpp>

namespace Orvane::Engine {

class Screen {
 public:
  static constexpr glm::vec2 DEFAULT_SIZE{540.0f, 960.0f};

  static glm::vec2 Size() { return size; }
  static void SetSize(glm::vec2 pixels) { size = pixels; }

 private:
  static inline glm::vec2 size = DEFAULT_SIZE;
};

}  // namespace Orvane::Engine
