#pragma once
// The place frames are drawn: an SDL window with a renderer (resizable, high-DPI aware, drawn at
// its full pixel size, vsync on), or, headless, a software renderer drawing into an offscreen
// surface of a fixed size. Headless needs no video driver at all, so it runs anywhere.
// A window that gets only SDL's software renderer paints like the headless frame: into a frame in
// memory (the span fills, with SDL's software renderer on that surface for images), which
// Present copies into one streaming texture of the window's renderer. The frame is made once, as
// large as the largest display, and a resize paints its top-left part.
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/PixelBuffer.h"
#include "engine/render/SdlEventTranslator.h"
#include "engine/render/WindowEvent.h"

namespace Orvane::Engine::Render {

struct WindowSettings {
  std::string title = "Orvane";
  int width = 540;
  int height = 960;
  bool headless = false;
  bool vsync = true;
  bool resizable = true;
};

class Window {
 public:
  // Throws std::runtime_error naming what SDL could not create, with SDL's reason.
  explicit Window(const WindowSettings& settings = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool IsHeadless() const { return headless; }
  // What drawing draws with: the window's renderer, or the in-memory frame's.
  SDL_Renderer* Renderer() const { return renderer; }
  // Null when headless.
  SDL_Window* SdlWindow() const { return window; }
  // The frame painted in memory (headless, or a window on SDL's software renderer); null when
  // the window's renderer draws. Its top-left FrameSize() pixels are the frame.
  SDL_Surface* OffscreenSurface() const { return offscreen; }
  // The in-memory frame's part that is shown: PixelSize(), within the surface.
  glm::ivec2 FrameSize() const { return frameSize; }

  // The window's size in points (headless: the surface's size).
  glm::ivec2 Size() const;
  // The render output size in pixels: what screen coordinates measure.
  glm::ivec2 PixelSize() const;
  // Output pixels per window point (2 on a typical high-DPI screen).
  float PixelDensity() const;

  // Reads every pending SDL event into the returned list (valid until the next poll).
  const std::vector<WindowEvent>& PollEvents();
  // Raw SDL events go here too before translation (the editor's interface reads them).
  void SetRawEventHook(std::function<void(const SDL_Event&)> hook) { rawEventHook = std::move(hook); }
  // Called at once, from inside SDL as the event arrives, when the app is leaving the screen: sent
  // to the background (phones), its window hidden (a browser page hidden), or being ended by the
  // system (a browser page unloaded). No further frame may come that would read the event from the
  // queue, so what must be kept is kept in the hook. The event is queued as well, as any other.
  void SetLeavingHook(std::function<void()> hook) { leavingHook = std::move(hook); }
  // Whether `event` is one of those.
  static bool LeavesScreen(const SDL_Event& event);

  void Present();

  // The current contents of the render target: call after drawing a frame and before Present
  // (a windowed back buffer is undefined after presenting; headless keeps the last frame).
  PixelBuffer ReadPixels() const;
  // Writes the current frame as a PNG at the window's size, encoded in memory and then written
  // through the one file writer. Logs an error naming the file and the reason and returns false
  // when it cannot.
  bool SaveScreenshot(const std::string& path) const;

 private:
  SDL_Surface* ReadSurface() const;
  static int WatchEvent(void* self, SDL_Event* event);
  // Paints the window in memory when its renderer is SDL's software one; false when it cannot.
  bool PaintInMemory();
  void UpdateFrameSize();

  bool headless;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* offscreen = nullptr;
  // A window painted in memory: its own renderer and the texture the frame is copied into.
  SDL_Renderer* windowRenderer = nullptr;
  SDL_Texture* frameTexture = nullptr;
  glm::ivec2 frameSize{0};
  Uint32 initialisedSystems = 0;
  SdlEventTranslator translator;
  std::vector<WindowEvent> events;
  std::function<void(const SDL_Event&)> rawEventHook;
  std::function<void()> leavingHook;
};

}  // namespace Orvane::Engine::Render
