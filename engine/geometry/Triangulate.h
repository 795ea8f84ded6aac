#pragma once
// Cuts a simple polygon (convex or not, either winding, not crossing itself) into triangles:
// `triangles` receives index triples into `points`, n - 2 of them. A convex outline is fanned
// from its first corner; any other is cut ear by ear, in time at most quadratic in its points.
// An outline that touches itself or is degenerate, where no ear can be found, has its rest
// fanned rather than looping. Both vectors are cleared first and keep their storage.
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace Orvane::Engine {

void TriangulatePolygon(std::span<const glm::vec2> points, std::vector<int>& triangles, std::vector<int>& scratch);

// Whether the outline turns one way only (collinear corners allowed).
bool IsConvexPolygon(std::span<const glm::vec2> points);

}  // namespace Orvane::Engine
