#pragma once
// Fonts by size and rendered text textures. Rendering a label is the expensive part of a frame,
// so each distinct (text, size, weight) is rendered once, in white, and tinted when drawn; a
// steady frame of unchanged labels renders nothing. The least recently used textures are
// dropped once more than `capacity` are kept. A cache that keeps coverage also holds each
// label's alpha mask in memory, for drawing that writes pixels itself.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/DataFolders.h"

namespace Orvane::Engine::Render {

// DejaVu: the copy the game ships with when there is one, else the system's.
struct FontSettings {
  static constexpr const char* DEFAULT_FONT_FILE = "DejaVuSans.ttf";
  static constexpr const char* DEFAULT_BOLD_FONT_FILE = "DejaVuSans-Bold.ttf";
  std::string regularPath = Platform::FontPath(DEFAULT_FONT_FILE);
  std::string boldPath = Platform::FontPath(DEFAULT_BOLD_FONT_FILE);
};

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  // The white text's alpha, row by row (width × height); empty unless the cache keeps coverage.
  std::vector<std::uint8_t> coverage;
};

class TextCache {
 public:
  static constexpr std::size_t DEFAULT_CAPACITY = 512;
  // A font file larger than this is refused (DejaVu's are under 1 MB).
  static constexpr std::size_t MAX_FONT_FILE_BYTES = std::size_t{64} * 1024 * 1024;
  // A line is rendered and measured up to this many bytes (cut at a character): far wider than
  // any screen, while a line as long as a level file allows would take gigabytes to render.
  static constexpr std::size_t MAX_LINE_BYTES = 1024;
  // `text` cut to at most `limit` bytes, at the start of a UTF-8 character.
  static std::string_view DrawnPart(std::string_view text, std::size_t limit = MAX_LINE_BYTES);

  TextCache(SDL_Renderer* renderer, FontSettings fonts, std::size_t capacity = DEFAULT_CAPACITY);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The font at a pixel size; null when its file cannot be opened (warned once per file).
  TTF_Font* Font(int pixelSize, bool bold);
  // The white texture of `text` (no mark-up); null for empty text or a missing font. The
  // pointer stays valid until the next Trim.
  const TextTexture* Get(std::string_view text, int pixelSize, bool bold);
  // Width and height of `text` (no mark-up) in pixels; each distinct text is shaped once (the
  // interface lays out and fits its labels every frame).
  glm::ivec2 Measure(std::string_view text, int pixelSize, bool bold);
  // Drops least recently used textures while more than the capacity are kept.
  void Trim();
  // Whether textures rendered from now on keep their coverage too.
  void KeepCoverage(bool keep) { keepCoverage = keep; }

  std::size_t Count() const { return entries.size(); }
  std::size_t Capacity() const { return capacity; }
  // How many textures were rendered so far (cache misses).
  std::uint64_t RenderCount() const { return renders; }

 private:
  struct Key {
    std::string text;
    int size;
    bool bold;
  };
  struct KeyView {
    std::string_view text;
    int size;
    bool bold;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& key) const noexcept;
    std::size_t operator()(const Key& key) const noexcept { return (*this)(KeyView{key.text, key.size, key.bold}); }
  };
  struct KeyEqual {
    using is_transparent = void;
    static KeyView View(const Key& key) { return {key.text, key.size, key.bold}; }
    static KeyView View(const KeyView& key) { return key; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const noexcept {
      const KeyView x = View(a), y = View(b);
      return x.size == y.size && x.bold == y.bold && x.text == y.text;
    }
  };
  struct Entry {
    TextTexture texture;
    std::uint64_t lastUse = 0;
  };

  const char* Terminated(std::string_view text);

  SDL_Renderer* renderer;
  FontSettings fonts;
  std::size_t capacity;
  std::map<std::pair<int, bool>, TTF_Font*> openFonts;
  // Each font file's bytes, read once: every size of a face opens from memory, where opening it
  // from its file again read the file anew in thousands of small reads.
  std::map<std::string, std::string> fontFiles;
  std::set<std::string> warnedFonts;
  std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries;
  std::unordered_map<Key, glm::ivec2, KeyHash, KeyEqual> measured;
  std::uint64_t useClock = 0;
  std::uint64_t renders = 0;
  std::string scratch;
  bool ttfStarted = false;
  bool keepCoverage = false;
};

}  // namespace Orvane::Engine::Render
