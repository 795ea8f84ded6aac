/*
 * Renders strings to white SDL textures and measures them, keeping both results so that a repeated
 * request costs one hash lookup. Get and Measure first cut the text, then look it up by view
 * without copying it, and both take their font from Font, which keeps opened fonts and file bytes.
 * Every use of a texture stamps it from a running counter, and Trim drops the entries with the
 * oldest stamps. Get itself drops nothing, so the owner has to call Trim, at a point where no
 * texture pointer is still held. The cache must go before its renderer, because destroying a
 * renderer frees its textures.
 */
#include "engine/render/TextCache.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FileIo.h"

namespace Orvane::Engine::Render {

// Stored keys are hashed by converting them to a view and calling this, so a Key and an equal
// KeyView hash alike, which lookup without a copy depends on.
std::size_t TextCache::KeyHash::operator()(const KeyView& key) const noexcept {
  const std::size_t h = std::hash<std::string_view>{}(key.text);
  return h ^ (static_cast<std::size_t>(key.size) * 0x9E3779B97F4A7C15ull + (key.bold ? 0x51ED27ull : 0));
}

// The floor of 16 also keeps Trim's three quarters at 12 or more, so it never selects from an
// empty tail.
TextCache::TextCache(SDL_Renderer* renderer, FontSettings fonts, std::size_t capacity)
    : renderer(renderer), fonts(std::move(fonts)), capacity(std::max<std::size_t>(capacity, 16)) {
  ttfStarted = TTF_Init() == 0;
  if (!ttfStarted) Log::Error("Could not start the font library: {}; text is not drawn", TTF_GetError());
}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries) SDL_DestroyTexture(entry.texture.texture);
  // Fonts close before TTF_Quit, while the bytes they read from still exist: members are destroyed
  // after this body. Failed fonts are stored as null.
  for (auto& [key, font] : openFonts)
    if (font) TTF_CloseFont(font);
  if (ttfStarted) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  if (!ttfStarted) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 512);
  const auto key = std::make_pair(pixelSize, bold);
  if (auto found = openFonts.find(key); found != openFonts.end()) return found->second;
  const std::string& path = bold ? fonts.boldPath : fonts.regularPath;
  // Only the first request for a path reads the file. Map nodes do not move, so the bytes stay put
  // under open fonts as other paths are added.
  auto [file, added] = fontFiles.try_emplace(path);
  std::optional<std::string> failure;
  if (added) failure = Io::ReadRegularFileReason(path, MAX_FONT_FILE_BYTES, file->second);
  TTF_Font* font = nullptr;
  if (!failure && !file->second.empty()) {
    // The bytes outlive the font: they stay in fontFiles until the cache goes.
    SDL_RWops* memory = SDL_RWFromConstMem(file->second.data(), static_cast<int>(file->second.size()));
    // The 1 hands the stream to SDL_ttf to close; the bytes remain the map's.
    font = memory ? TTF_OpenFontRW(memory, 1, pixelSize) : nullptr;
    if (!font) failure = TTF_GetError();
  }
  if (!font && warnedFonts.insert(path).second)
    Log::Warning("Font file '{}' could not be opened ({}); text in it is not drawn", path,
                 failure ? *failure : std::string("it is empty"));
  // A null is stored too, so a failed size is not tried again each frame.
  openFonts.emplace(key, font);
  return font;
}

const char* TextCache::Terminated(std::string_view text) {
  scratch.assign(text.data(), text.size());
  return scratch.c_str();
}

// Looks at the first byte dropped and steps back while it is a UTF-8 continuation byte. With bytes
// 61 C3 A9 and a limit of 2, A9 moves the end to 1, where C3 starts a character, leaving "a".
std::string_view TextCache::DrawnPart(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

const TextTexture* TextCache::Get(std::string_view text, int pixelSize, bool bold) {
  text = DrawnPart(text);
  if (text.empty()) return nullptr;
  if (auto found = entries.find(KeyView{text, pixelSize, bold}); found != entries.end()) {
    found->second.lastUse = ++useClock;
    return &found->second.texture;
  }
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, Terminated(text), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  TextTexture made{texture, surface->w, surface->h, {}};
  // Coverage is taken only at rendering time; entries already cached when it is switched on keep
  // an empty mask.
  if (texture && keepCoverage) {
    if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
      made.coverage.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
      for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch in bytes, since a surface may pad them; the mask is packed
        // without padding.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
          made.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w) + static_cast<std::size_t>(x)] =
              static_cast<std::uint8_t>(row[x] >> 24);
      }
      SDL_FreeSurface(argb);
    }
  }
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ++renders;
  // An unordered_map does not move its elements when it grows, so pointers returned earlier
  // survive this insertion.
  auto [inserted, _] = entries.emplace(Key{std::string(text), pixelSize, bold}, Entry{std::move(made), ++useClock});
  return &inserted->second.texture;
}

glm::ivec2 TextCache::Measure(std::string_view text, int pixelSize, bool bold) {
  text = DrawnPart(text);
  if (text.empty()) return {0, 0};
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return {0, 0};
  if (auto found = measured.find(KeyView{text, pixelSize, bold}); found != measured.end()) return found->second;
  glm::ivec2 size{0};
  if (TTF_SizeUTF8(font, Terminated(text), &size.x, &size.y) != 0) return {0, 0};
  // Bounded like the textures; starting over is paid once per `capacity` new texts.
  if (measured.size() >= capacity) measured.clear();
  measured.emplace(Key{std::string(text), pixelSize, bold}, size);
  return size;
}

// With a capacity of 512 and 513 entries, keep is 384: the 384th newest stamp becomes the
// threshold and the 129 older entries go. Stamps are unique, so exactly keep entries remain.
void TextCache::Trim() {
  if (entries.size() <= capacity) return;
  // Trim to three quarters so the sort is paid rarely, not on every new label past the bound.
  std::vector<std::uint64_t> uses;
  uses.reserve(entries.size());
  for (const auto& [key, entry] : entries) uses.push_back(entry.lastUse);
  const auto keep = static_cast<std::ptrdiff_t>(capacity * 3 / 4);
  std::nth_element(uses.begin(), uses.end() - keep, uses.end());
  const std::uint64_t oldestKept = *(uses.end() - keep);
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->second.lastUse < oldestKept) {
      SDL_DestroyTexture(it->second.texture.texture);
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace Orvane::Engine::Render
