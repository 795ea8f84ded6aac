#pragma once
// Where things sit in the editor's window: the object tree in a column on the left, the game
// view at the game's own size in the middle, the inspector in a column on the right. The panels
// sit beside the game, never over it, so the pointer over the game view plays the game.
#include <glm/vec2.hpp>

#include <optional>

#include "engine/base/Rect.h"

namespace Orvane::Engine {

struct EditorLayout {
  static constexpr int TREE_WIDTH = 300;
  static constexpr int INSPECTOR_WIDTH = 400;

  // The game's screen size in window points.
  glm::ivec2 game{540, 960};

  // The window that holds both panels and the game view, in window points.
  glm::ivec2 WindowSize() const { return {TREE_WIDTH + game.x + INSPECTOR_WIDTH, game.y}; }

  // Scaled by `density` (output pixels per window point): 1 gives window points.
  Rect Tree(float density = 1.0f) const { return Scaled({0.0f, 0.0f, float(TREE_WIDTH), float(game.y)}, density); }
  Rect GameView(float density = 1.0f) const {
    return Scaled({float(TREE_WIDTH), 0.0f, float(game.x), float(game.y)}, density);
  }
  Rect Inspector(float density = 1.0f) const {
    return Scaled({float(TREE_WIDTH + game.x), 0.0f, float(INSPECTOR_WIDTH), float(game.y)}, density);
  }

  // A window point in output pixels as the game sees it: relative to the game view's corner.
  glm::vec2 ToGame(glm::vec2 windowPixels, float density = 1.0f) const {
    return windowPixels - GameView(density).Position();
  }
  // The same, only for a point over the game view; a point over a panel is not the game's.
  std::optional<glm::vec2> GamePointOver(glm::vec2 windowPixels, float density = 1.0f) const {
    if (!GameView(density).Contains(windowPixels)) return std::nullopt;
    return ToGame(windowPixels, density);
  }

 private:
  static Rect Scaled(Rect rect, float density) {
    return {rect.x * density, rect.y * density, rect.width * density, rect.height * density};
  }
};

}  // namespace Orvane::Engine
