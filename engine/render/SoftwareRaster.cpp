#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Orvane::Engine::Render {
namespace {

// Far beyond any surface, yet safe to convert to int.
constexpr float FAR_AWAY = 1.0e6f;

// The first pixel whose centre is at or after `edge`; coordinates far off the surface (or not
// numbers) come out far off it too.
int FirstCovered(float edge) {
  if (!(edge > -FAR_AWAY)) return -static_cast<int>(FAR_AWAY);
  if (!(edge < FAR_AWAY)) return static_cast<int>(FAR_AWAY);
  // The ceiling through an integer conversion (exact this near zero), not a library call.
  const float shifted = edge - 0.5f;
  const int whole = static_cast<int>(shifted);
  return whole + (static_cast<float>(whole) < shifted ? 1 : 0);
}

// Cut to whole pixels toward zero, as SDL's software geometry cuts its vertices, so that headless
// frames keep the look they had when SDL filled these shapes.
float Truncated(float v) {
  if (!(v == v)) return v;  // not a number stays one, and covers nothing
  return static_cast<float>(static_cast<int>(std::clamp(v, -FAR_AWAY, FAR_AWAY)));
}
glm::vec2 Snap(glm::vec2 p) { return {Truncated(p.x), Truncated(p.y)}; }

// Twice the signed area of the triangle; 0 for a flat one, not a number when a corner is not.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

}  // namespace

bool SoftwareRaster::Supports(const SDL_Surface* surface) {
  return surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888;
}

SoftwareRaster::SoftwareRaster(SDL_Surface* surface) : surface(surface) { SetClip(nullptr); }

void SoftwareRaster::SetClip(const SDL_Rect* area) {
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  if (!area || !SDL_IntersectRect(area, &whole, &clip)) clip = area ? SDL_Rect{0, 0, 0, 0} : whole;
}

void SoftwareRaster::Clear(Color color) {
  const SDL_Rect kept = clip;
  SetClip(nullptr);
  if (Begin(color.WithAlpha(1.0f))) {
    packed = (static_cast<Uint32>(color.AlphaByte()) << 24) | (packed & 0x00FFFFFFu);
    for (int y = 0; y < surface->h; ++y) Span(y, 0.0f, static_cast<float>(surface->w));
  }
  clip = kept;
}

bool SoftwareRaster::Begin(Color color) {
  const Uint32 a = color.AlphaByte();
  if (a == 0 || clip.w <= 0 || clip.h <= 0) return false;
  BeginPacked((a << 24) | (Uint32{color.RedByte()} << 16) | (Uint32{color.GreenByte()} << 8) | color.BlueByte());
  return true;
}

void SoftwareRaster::BeginPacked(Uint32 argb) {
  packed = argb;
  alpha = argb >> 24;
  premultiplied[0] = ((argb >> 16) & 0xFFu) * alpha;
  premultiplied[1] = ((argb >> 8) & 0xFFu) * alpha;
  premultiplied[2] = (argb & 0xFFu) * alpha;
}

void SoftwareRaster::PaintSpans(std::span<const PaintedSpan> spans) {
  for (const PaintedSpan& span : spans) {
    if (span.argb != packed) BeginPacked(span.argb);
    if (span.y >= 0 && span.y < surface->h && span.from >= 0 && span.to <= surface->w && span.from < span.to)
      WriteRow(span.y, span.from, span.to);
  }
}

void SoftwareRaster::Span(int y, float left, float right) {
  if (y < clip.y || y >= clip.y + clip.h) return;
  const int from = std::max(FirstCovered(left), clip.x);
  const int to = std::min(FirstCovered(right), clip.x + clip.w);
  if (from >= to) return;
  if (recorded) recorded->push_back({y, from, to, packed});
  WriteRow(y, from, to);
}

void SoftwareRaster::WriteRow(int y, int from, int to) {
  Uint32* row =
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
  Uint32* pixel = row + from;
  Uint32* const end = row + to;
  if (alpha == 255) {
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(packed));
    for (; end - pixel >= 4; pixel += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), four);
#endif
    std::fill(pixel, end, packed);
    return;
  }
  // Each channel is (source * alpha + destination * (255 - alpha) + 127) / 255, and the alpha
  // channel alpha + (destination * (255 - alpha) + 127) / 255, which is the same sum with the
  // source at 255. Every channel sum t = x + 128 is at most 255 * 255 + 128, which fits a 16-bit
  // lane, and (t + (t >> 8)) >> 8 equals (x + 127) / 255 for every such x.
  const Uint32 keep = 255 - alpha;
#if defined(__SSE2__)
  {
    // Two pixels per register in 16-bit lanes, in memory order blue, green, red, alpha.
    const auto lane = [](Uint32 value) { return static_cast<short>(value); };
    const __m128i source =
        _mm_set_epi16(lane(alpha * 255 + 128), lane(premultiplied[0] + 128), lane(premultiplied[1] + 128),
                      lane(premultiplied[2] + 128), lane(alpha * 255 + 128), lane(premultiplied[0] + 128),
                      lane(premultiplied[1] + 128), lane(premultiplied[2] + 128));
    const __m128i keepLanes = _mm_set1_epi16(lane(keep));
    const __m128i zero = _mm_setzero_si128();
    const auto blend = [&](__m128i destination) {
      const __m128i t = _mm_add_epi16(_mm_mullo_epi16(destination, keepLanes), source);
      return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; end - pixel >= 4; pixel += 4) {
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
      const __m128i low = blend(_mm_unpacklo_epi8(d, zero));
      const __m128i high = blend(_mm_unpackhi_epi8(d, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), _mm_packus_epi16(low, high));
    }
  }
#endif
  // Without vector lanes, two channels share a 32-bit word in 16-bit lanes: a lane's sum stays
  // below 65536, so nothing carries into the next lane.
  const Uint32 sourceRb = (premultiplied[0] << 16) + premultiplied[2] + 0x00800080u;
  const Uint32 sourceAg = ((alpha * 255) << 16) + premultiplied[1] + 0x00800080u;
  for (; pixel < end; ++pixel) {
    const Uint32 d = *pixel;
    Uint32 rb = (d & 0x00FF00FFu) * keep + sourceRb;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    Uint32 ag = ((d >> 8) & 0x00FF00FFu) * keep + sourceAg;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    *pixel = ag | rb;
  }
}

void SoftwareRaster::FillMask(std::span<const std::uint8_t> mask, int width, int height, int x, int y, Color color) {
  if (width <= 0 || height <= 0 || mask.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) ||
      !Begin(color))
    return;
  const int left = std::max(x, clip.x), right = std::min(x + width, clip.x + clip.w);
  const int top = std::max(y, clip.y), bottom = std::min(y + height, clip.y + clip.h);
  if (recorded && left < right)
    for (int row = top; row < bottom; ++row) recorded->push_back({row, left, right, packed});
  const Uint32 r = (packed >> 16) & 0xFFu, g = (packed >> 8) & 0xFFu, b = packed & 0xFFu;
  // Rounded the way SDL's blitter rounds a tinted texture, so that labels drawn here match the
  // ones SDL draws: plain white at full alpha divides by 256, any other tint by 255, each term
  // on its own.
  const bool plain = packed == 0xFFFFFFFFu;
  const auto mix = [plain](Uint32 source, Uint32 a, Uint32 destination) {
    if (plain) return ((source * a) >> 8) + ((destination * (255 - a)) >> 8);
    return source * a / 255 + destination * (255 - a) / 255;
  };
  for (int row = top; row < bottom; ++row) {
    const std::uint8_t* coverage = mask.data() + static_cast<std::ptrdiff_t>(row - y) * width + (left - x);
    Uint32* pixel = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(row) * surface->pitch) +
                    left;
    for (int column = left; column < right; ++column, ++pixel, ++coverage) {
      const Uint32 a = plain ? *coverage : *coverage * alpha / 255;
      if (a == 0) continue;
      if (a == 255) {
        *pixel = packed;
        continue;
      }
      const Uint32 d = *pixel;
      *pixel = (mix(255, a, d >> 24) << 24) | (mix(r, a, (d >> 16) & 0xFFu) << 16) |
               (mix(g, a, (d >> 8) & 0xFFu) << 8) | mix(b, a, d & 0xFFu);
    }
  }
}

void SoftwareRaster::FillRect(const Rect& rect, Color color) {
  if (!Begin(color)) return;
  const int top = std::max(FirstCovered(rect.y), clip.y);
  const int bottom = std::min(FirstCovered(rect.Bottom()), clip.y + clip.h);
  for (int y = top; y < bottom; ++y) Span(y, rect.x, rect.Right());
}

void SoftwareRaster::FillCircle(glm::vec2 centre, float radius, Color color) {
  if (radius <= 0.0f || !Begin(color)) return;
  const int top = std::max(FirstCovered(centre.y - radius), clip.y);
  const int bottom = std::min(FirstCovered(centre.y + radius), clip.y + clip.h);
  for (int y = top; y < bottom; ++y) {
    const float dy = static_cast<float>(y) + 0.5f - centre.y;
    const float half = std::sqrt(std::max(0.0f, radius * radius - dy * dy));
    Span(y, centre.x - half, centre.x + half);
  }
}

void SoftwareRaster::FillRoundedRect(const Rect& rect, float radius, Color color) {
  if (!Begin(color)) return;
  const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  const int top = std::max(FirstCovered(rect.y), clip.y);
  const int bottom = std::min(FirstCovered(rect.Bottom()), clip.y + clip.h);
  for (int y = top; y < bottom; ++y) {
    const float centreY = static_cast<float>(y) + 0.5f;
    float dy = 0.0f;
    if (centreY < rect.y + r) dy = rect.y + r - centreY;
    if (centreY > rect.Bottom() - r) dy = centreY - (rect.Bottom() - r);
    const float inset = r - std::sqrt(std::max(0.0f, r * r - dy * dy));
    Span(y, rect.x + inset, rect.Right() - inset);
  }
}

void SoftwareRaster::AddEdge(glm::vec2 a, glm::vec2 b) {
  if (a.y == b.y) return;
  // Ordered by y alone, so that two shapes sharing an edge compute the same crossings.
  int winding = 1;
  if (a.y > b.y) {
    std::swap(a, b);
    winding = -1;
  }
  if (edges.empty()) {
    edgesTop = a.y;
    edgesBottom = b.y;
  } else {
    edgesTop = std::min(edgesTop, a.y);
    edgesBottom = std::max(edgesBottom, b.y);
  }
  edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), winding});
}

void SoftwareRaster::AddOutline(std::span<const glm::vec2> points) {
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) AddEdge(Snap(points[i]), Snap(points[(i + 1) % n]));
}

void SoftwareRaster::FillEdges(FillRule rule) {
  if (edges.empty()) return;
  const int top = std::max(FirstCovered(edgesTop), clip.y);
  const int bottom = std::min(FirstCovered(edgesBottom), clip.y + clip.h);
  // Rows walk down with the edges that cross them: an edge joins when the rows reach its top and
  // leaves past its bottom, so a shape costs its edges' sort plus the crossings it has, not its
  // edges times its rows.
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
  active.clear();
  std::size_t next = 0;
  for (int y = top; y < bottom; ++y) {
    const float centre = static_cast<float>(y) + 0.5f;
    while (next < edges.size() && edges[next].top <= centre) active.push_back(edges[next++]);
    std::erase_if(active, [centre](const Edge& edge) { return !(centre < edge.bottom); });
    if (active.empty() && next == edges.size()) break;
    crossings.clear();
    for (const Edge& edge : active) crossings.push_back({edge.x + (centre - edge.top) * edge.slope, edge.winding});
    // A row crosses few edges, mostly in the order of the row before: an insertion sort.
    for (std::size_t i = 1; i < crossings.size(); ++i)
      for (std::size_t j = i; j > 0 && crossings[j].x < crossings[j - 1].x; --j)
        std::swap(crossings[j], crossings[j - 1]);
    if (rule == FillRule::EvenOdd) {
      for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) Span(y, crossings[i].x, crossings[i + 1].x);
      continue;
    }
    // Inside wherever the windings crossed so far do not cancel out.
    int winding = 0;
    float left = 0.0f;
    for (const Crossing& crossing : crossings) {
      const int before = winding;
      winding += crossing.winding;
      if (before == 0 && winding != 0) left = crossing.x;
      if (before != 0 && winding == 0) Span(y, left, crossing.x);
    }
  }
  edges.clear();
  active.clear();
}

void SoftwareRaster::FillPolygon(std::span<const glm::vec2> points, Color color) {
  if (points.size() < 3 || !Begin(color)) return;
  if (points.size() == 4) {
    // A rectangle on the pixel axes (the most common shape of all) needs no edges: its rows
    // are all alike. The same pixels as its edges cover, since both cut the corners alike.
    const glm::vec2 a = Snap(points[0]), b = Snap(points[1]), c = Snap(points[2]), d = Snap(points[3]);
    const bool alongX = a.y == b.y && c.y == d.y && b.x == c.x && d.x == a.x;
    const bool alongY = a.x == b.x && c.x == d.x && b.y == c.y && d.y == a.y;
    if (alongX || alongY) {
      const glm::vec2 low = glm::min(a, c), high = glm::max(a, c);
      const int top = std::max(FirstCovered(low.y), clip.y);
      const int bottom = std::min(FirstCovered(high.y), clip.y + clip.h);
      for (int y = top; y < bottom; ++y) Span(y, low.x, high.x);
      return;
    }
  }
  AddOutline(points);
  FillEdges(FillRule::EvenOdd);
}

void SoftwareRaster::FillRing(std::span<const glm::vec2> outer, std::span<const glm::vec2> inner, Color color) {
  if (outer.size() < 3 || !Begin(color)) return;
  AddOutline(outer);
  if (inner.size() >= 3) AddOutline(inner);
  FillEdges(FillRule::EvenOdd);
}

void SoftwareRaster::FillTriangles(std::span<const glm::vec2> vertices, Color color) {
  if (!Begin(color)) return;
  for (std::size_t i = 0; i + 3 <= vertices.size(); i += 3) {
    glm::vec2 a = Snap(vertices[i]), b = Snap(vertices[i + 1]);
    const glm::vec2 c = Snap(vertices[i + 2]);
    // Every triangle turned the same way, so that where two overlap their windings add up
    // rather than cancel; flat ones (and those with a corner that is not a number) cover nothing.
    const float turn = Cross(a, b, c);
    if (!(turn > 0.0f || turn < 0.0f)) continue;
    if (turn < 0.0f) std::swap(a, b);
    AddEdge(a, b);
    AddEdge(b, c);
    AddEdge(c, a);
  }
  FillEdges(FillRule::NonZero);
}

}  // namespace Orvane::Engine::Render
