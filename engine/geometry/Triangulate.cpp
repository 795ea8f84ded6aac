#include "engine/geometry/Triangulate.h"

namespace Orvane::Engine {
namespace {

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

}  // namespace

bool IsConvexPolygon(std::span<const glm::vec2> points) {
  int sign = 0;
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
    const float turn = Cross(b - a, c - b);
    if (turn == 0.0f) continue;
    const int s = turn > 0.0f ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

void TriangulatePolygon(std::span<const glm::vec2> points, std::vector<int>& triangles, std::vector<int>& scratch) {
  triangles.clear();
  scratch.clear();
  const int n = static_cast<int>(points.size());
  if (n < 3) return;
  if (IsConvexPolygon(points)) {
    for (int i = 1; i + 1 < n; ++i) triangles.insert(triangles.end(), {0, i, i + 1});
    return;
  }
  float area = 0.0f;
  for (int i = 0; i < n; ++i) area += Cross(points[i], points[(i + 1) % n]);
  const float winding = area >= 0.0f ? 1.0f : -1.0f;
  // The corners still in the outline as a ring (next, previous), whether each is reflex and whether
  // it is an ear now, and a stack of corners to try. Only a reflex corner can lie inside an ear,
  // and a cut changes only its two neighbours, so only they are tested again: n tests at the start
  // and two a cut, each through the ring, so at most quadratic time. The stack never holds more
  // than n + 2 (n - 3) entries.
  scratch.assign(7 * static_cast<std::size_t>(n), 0);
  int* next = scratch.data();
  int* previous = next + n;
  int* reflex = previous + n;
  int* ear = reflex + n;
  int* stack = ear + n;
  int top = 0;
  for (int i = 0; i < n; ++i) {
    next[i] = (i + 1) % n;
    previous[i] = (i + n - 1) % n;
  }
  auto isReflex = [&](int b) {
    const glm::vec2 pa = points[previous[b]], pb = points[b], pc = points[next[b]];
    return Cross(pb - pa, pc - pb) * winding <= 0.0f;
  };
  auto isEar = [&](int b) {
    if (reflex[b]) return false;
    const int a = previous[b], c = next[b];
    const glm::vec2 pa = points[a], pb = points[b], pc = points[c];
    for (int k = next[c]; k != a; k = next[k])
      if (reflex[k] && InTriangle(points[k], pa, pb, pc)) return false;
    return true;
  };
  for (int i = 0; i < n; ++i) reflex[i] = isReflex(i);
  for (int i = n - 1; i >= 0; --i)
    if ((ear[i] = isEar(i))) stack[top++] = i;
  int left = n;
  int start = 0;  // a corner still in the ring
  while (left > 3 && top > 0) {
    const int b = stack[--top];
    if (!ear[b]) continue;  // no longer an ear, or cut already
    const int a = previous[b], c = next[b];
    triangles.insert(triangles.end(), {a, b, c});
    ear[b] = 0;
    next[a] = c;
    previous[c] = a;
    --left;
    start = a;
    for (const int neighbour : {a, c}) {
      reflex[neighbour] = isReflex(neighbour);
      if ((ear[neighbour] = isEar(neighbour))) stack[top++] = neighbour;
    }
  }
  // The last triangle; or, for an outline that touches itself, the rest fanned.
  for (int k = next[start]; next[k] != start; k = next[k]) triangles.insert(triangles.end(), {start, k, next[k]});
}

}  // namespace Orvane::Engine
