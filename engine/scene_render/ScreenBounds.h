#pragma once
// The screen rectangle that an object's drawing covers through a camera: the bounding box of
// the outlines of its active shapes (and, with `children`, of every active descendant's),
// outlines and masks left out. Empty (width and height 0) when nothing of it is drawn.
#include "engine/base/Rect.h"
#include "engine/render/OrthographicCamera.h"

namespace Orvane::Engine {

class BoxHitShape3D;
class GameObject;
class Scene;
class JsonWriter;

enum class BoundsScope { Own, WithChildren };

Rect ScreenBounds(const GameObject& object, const Render::OrthographicCamera& camera,
                  BoundsScope scope = BoundsScope::WithChildren);
// The same through the camera that draws the object's layer last (the one whose picture is on
// top); empty when no active camera draws it.
Rect ScreenBounds(const Scene& scene, const GameObject& object, BoundsScope scope = BoundsScope::WithChildren);

// The screen rectangle of a hit box, through the camera that draws its object's layer last:
// what a finger can reach of the object, steady however its drawing moves.
Rect ScreenBounds(const Scene& scene, const BoxHitShape3D& box);

// Writes a screen rectangle as the dumps do: [x, y, width, height].
void WriteRect(JsonWriter& json, const Rect& rect);

}  // namespace Orvane::Engine
