/*
 * Sets up SDL with a renderer to draw on, collects events, shows frames and reads them back. There
 * are three arrangements: headless draws into an offscreen surface, an accelerated window draws
 * directly, and a software-rendered window draws into an offscreen surface that Present copies
 * across. In the last, `renderer` is the in-memory painter and `windowRenderer` the window's own;
 * elsewhere `windowRenderer` is null, and the methods branch on that and on `offscreen`. Size
 * changes seen in PollEvents update both the event translator and the part of the surface that
 * counts as the frame.
 */
#include "engine/render/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/common.hpp>

#include "engine/base/Log.h"
#include "engine/io/FileIo.h"

namespace Orvane::Engine::Render {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// An SDL stream that appends whatever is written to it to a string, so that an image is encoded
// in memory and reaches the disk only through the one file writer.
SDL_RWops* StringWriter(std::string& bytes) {
  // The stream borrows `bytes`, which must outlive it. The callbacks are plain C function pointers
  // and cannot capture, so the string travels in data1.
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &bytes;
  stream->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  // The encoder only appends; asking where it is answers the end.
  stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    // After 100 bytes, a zero offset from the current place or the end answers 100, as does an
    // absolute seek to 100; any other seek fails with -1.
    const auto size = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    if ((whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0) return size;
    if (whence == RW_SEEK_SET && offset == size) return size;
    return SDL_SetError("a screenshot in memory is written from start to end only");
  };
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // Closing frees the stream alone; the encoded bytes stay in the caller's string.
  stream->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

}  // namespace

Window::Window(const WindowSettings& settings) : headless(settings.headless) {
  if (settings.width <= 0 || settings.height <= 0)
    throw std::invalid_argument("Window size must be positive, got " + std::to_string(settings.width) + "x" +
                                std::to_string(settings.height));
  initialisedSystems = headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
  if (SDL_InitSubSystem(initialisedSystems) != 0) Fail("Could not start SDL");
  // SDL reads this hint when a texture is created, so it has to be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  if (headless) {
    offscreen = SDL_CreateRGBSurfaceWithFormat(0, settings.width, settings.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!offscreen) {
      // A constructor that throws does not run the destructor, so each failure branch from here on
      // releases what the earlier steps made, newest first.
      SDL_QuitSubSystem(initialisedSystems);
      Fail("Could not create the offscreen frame");
    }
    renderer = SDL_CreateSoftwareRenderer(offscreen);
    if (!renderer) {
      SDL_FreeSurface(offscreen);
      SDL_QuitSubSystem(initialisedSystems);
      Fail("Could not create the software renderer");
    }
  } else {
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                              settings.height, flags);
    if (!window) {
      SDL_QuitSubSystem(initialisedSystems);
      Fail("Could not create the window");
    }
    const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
    // Without an accelerated renderer, any software one will do; it is asked for without vsync.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
      SDL_DestroyWindow(window);
      SDL_QuitSubSystem(initialisedSystems);
      Fail("Could not create a renderer for the window");
    }
    SDL_RendererInfo info;
    // PaintInMemory runs only for a software renderer. If it fails, the window goes on drawing
    // through that renderer, and only then is the warning logged.
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 && !PaintInMemory())
      Log::Warning("The window is drawn through SDL's software renderer: {}", SDL_GetError());
  }
  // This must follow PaintInMemory, which may have replaced `renderer`; the mode belongs to the
  // renderer that drawing uses.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  UpdateFrameSize();
  translator.SetSizes(Size(), PixelSize());
  // Registered last, so a constructor that throws leaves no watch holding a dead pointer. The
  // class cannot be copied, so `this` stays valid until the destructor removes it.
  SDL_AddEventWatch(WatchEvent, this);
}

// Builds everything in locals and changes the members only once all three objects exist, so a
// false return leaves the window as it was.
bool Window::PaintInMemory() {
  // As large as the largest display (at the window's pixel density), so no resize outgrows it.
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  int points = 0;
  SDL_GetWindowSize(window, &points, nullptr);
  // An output 1080 pixels wide for a window of 540 points gives 2, so a display 1920 points wide
  // needs 3840 pixels. A window of zero width counts as 1.
  const float density = points > 0 ? static_cast<float>(width) / static_cast<float>(points) : 1.0f;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
    width = std::max(width, static_cast<int>(std::ceil(static_cast<float>(bounds.w) * density)));
    height = std::max(height, static_cast<int>(std::ceil(static_cast<float>(bounds.h) * density)));
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* painter = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  SDL_Texture* texture =
      painter ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height)
              : nullptr;
  if (!texture) {
    if (painter) SDL_DestroyRenderer(painter);
    if (surface) SDL_FreeSurface(surface);
    return false;
  }
  // The frame replaces the window's pixels; its alpha must not blend with what was there before.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  windowRenderer = renderer;
  renderer = painter;
  offscreen = surface;
  frameTexture = texture;
  return true;
}

void Window::UpdateFrameSize() {
  frameSize = PixelSize();
  // Keeps the rectangle used by Present and ReadSurface inside the surface even if the output
  // grows past it.
  if (offscreen) frameSize = glm::min(frameSize, glm::ivec2(offscreen->w, offscreen->h));
}

// The watch goes first, so no event reaches a half-destroyed window. Renderers go before the
// surface or window they draw to, and the frame texture is freed with the window renderer that
// created it.
Window::~Window() {
  SDL_DelEventWatch(WatchEvent, this);
  SDL_DestroyRenderer(renderer);
  if (windowRenderer) SDL_DestroyRenderer(windowRenderer);
  if (window) SDL_DestroyWindow(window);
  if (offscreen) SDL_FreeSurface(offscreen);
  SDL_QuitSubSystem(initialisedSystems);
}

glm::ivec2 Window::Size() const {
  if (headless) return {offscreen->w, offscreen->h};
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  // The in-memory painter would report its whole surface, sized for the largest display, so the
  // window's own renderer is asked. If the query fails, the size in points stands in.
  if (SDL_GetRendererOutputSize(windowRenderer ? windowRenderer : renderer, &size.x, &size.y) != 0) return Size();
  return size;
}

float Window::PixelDensity() const {
  const glm::ivec2 points = Size();
  return points.x > 0 ? static_cast<float>(PixelSize().x) / points.x : 1.0f;
}

const std::vector<WindowEvent>& Window::PollEvents() {
  events.clear();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (rawEventHook) rawEventHook(event);
    // The sizes are refreshed before Translate, so this event and those after it are translated
    // with the new ones.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      translator.SetSizes(Size(), PixelSize());
      UpdateFrameSize();
    }
    if (auto translated = translator.Translate(event)) {
      if (translated->type == WindowEventType::Resized) translated->size = PixelSize();
      events.push_back(*translated);
    }
  }
  return events;
}

bool Window::LeavesScreen(const SDL_Event& event) {
  switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_TERMINATING: return true;
    case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_HIDDEN;
    default: return false;
  }
}

// SDL calls this while the event is being added, possibly on another thread, before PollEvents
// sees it. The result of an event watch is ignored.
int Window::WatchEvent(void* self, SDL_Event* event) {
  auto* window = static_cast<Window*>(self);
  if (window->leavingHook && LeavesScreen(*event)) window->leavingHook();
  return 0;
}

void Window::Present() {
  if (!windowRenderer) return SDL_RenderPresent(renderer);
  // The frame's drawing is queued in its renderer until flushed; then its pixels go to the window.
  SDL_RenderFlush(renderer);
  const SDL_Rect shown{0, 0, frameSize.x, frameSize.y};
  // The pitch is the full surface's, so rows step correctly although only the top-left frame is
  // uploaded. The copy below uses one rectangle for source and target, so nothing is scaled.
  SDL_UpdateTexture(frameTexture, &shown, offscreen->pixels, offscreen->pitch);
  SDL_RenderCopy(windowRenderer, frameTexture, &shown, &shown);
  SDL_RenderPresent(windowRenderer);
}

// The caller frees the returned surface. RGBA32 means the bytes R, G, B, A in memory order on
// either endianness, which ReadPixels relies on when it copies them unchanged.
SDL_Surface* Window::ReadSurface() const {
  const glm::ivec2 size = offscreen ? frameSize : PixelSize();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  const SDL_Rect whole{0, 0, size.x, size.y};
  if (SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

PixelBuffer Window::ReadPixels() const {
  PixelBuffer buffer;
  SDL_Surface* surface = ReadSurface();
  if (!surface) {
    Log::Error("Could not read the frame's pixels: {}", SDL_GetError());
    return buffer;
  }
  buffer.width = surface->w;
  buffer.height = surface->h;
  buffer.rgba.resize(static_cast<std::size_t>(surface->w) * surface->h * 4);
  const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
  // Copies row by row because the surface's pitch may exceed width times 4, while the buffer is
  // packed. On failure above, the buffer is returned as constructed.
  for (int row = 0; row < surface->h; ++row)
    std::copy_n(source + static_cast<std::size_t>(row) * surface->pitch, surface->w * 4,
                buffer.rgba.data() + static_cast<std::size_t>(row) * surface->w * 4);
  SDL_FreeSurface(surface);
  return buffer;
}

bool Window::SaveScreenshot(const std::string& path) const {
  SDL_Surface* frame = ReadSurface();
  if (!frame) {
    Log::Error("Could not write the screenshot '{}': the frame could not be read ({})", path, SDL_GetError());
    return false;
  }
  const glm::ivec2 size = Size();
  // On a high-DPI screen a frame of 1080x1920 is scaled to a window of 540x960. If the scaled
  // surface cannot be made, the frame is saved at its full pixel size.
  if (frame->w != size.x || frame->h != size.y) {
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (scaled) {
      // Without this the blit would blend by alpha over the new surface instead of copying the
      // pixels as they are.
      SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
      SDL_BlitScaled(frame, nullptr, scaled, nullptr);
      SDL_FreeSurface(frame);
      frame = scaled;
    }
  }
  std::string png;
  SDL_RWops* stream = StringWriter(png);
  // The 1 makes the encoder close the stream, which frees it; `png` outlives it and holds the
  // encoded image.
  const bool encoded = stream && IMG_SavePNG_RW(frame, stream, 1) == 0;
  SDL_FreeSurface(frame);
  if (!encoded) {
    Log::Error("Could not write the screenshot '{}': encoding it as PNG failed ({})", path, IMG_GetError());
    return false;
  }
  // A returned value is the error text; none means the file was written.
  if (const auto error = Io::WriteFileAtomic(path, png)) {
    Log::Error("Could not write the screenshot: {}", *error);
    return false;
  }
  return true;
}

}  // namespace Orvane::Engine::Render
