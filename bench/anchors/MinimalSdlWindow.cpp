// The start-up benchmark's anchor: the least a windowed SDL2 game does before its first frame
// (a window, a renderer, one font opened and a line of text drawn and shown), then it quits.
// Usage: anchor_minimal_sdl_window FONT_FILE; exit code 0 once the frame was shown.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FONT_FILE\n", argv[0]);
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("anchor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  TTF_Font* font = renderer ? TTF_OpenFont(argv[1], 24) : nullptr;
  SDL_Surface* text = font ? TTF_RenderUTF8_Blended(font, "1,234 gold", SDL_Color{255, 255, 255, 255}) : nullptr;
  SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
  const bool shown = texture != nullptr;
  if (shown) {
    SDL_SetRenderDrawColor(renderer, 20, 20, 30, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect where{16, 16, text->w, text->h};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    SDL_RenderPresent(renderer);
  } else {
    std::fprintf(stderr, "the anchor's frame could not be drawn: %s\n", SDL_GetError());
  }
  if (texture) SDL_DestroyTexture(texture);
  if (text) SDL_FreeSurface(text);
  if (font) TTF_CloseFont(font);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return shown ? 0 : 1;
}
