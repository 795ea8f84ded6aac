#include "engine/platform/Storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Orvane::Engine::Platform {

std::optional<std::string> FileWritten(const std::filesystem::path&) {
#ifdef __EMSCRIPTEN__
  // The page defines orvaneStorage (see web/index.html): it holds the data folder's lock among
  // tabs and keeps the folder in the page's storage. Its answers: 0 kept, 1 blocked, 2 full,
  // 3 another tab owns the folder.
  const int answer = EM_ASM_INT({ return Module.orvaneStorage ? Module.orvaneStorage.keep() : 0; });
  switch (answer) {
    case 0: return std::nullopt;
    case 1: return "the browser does not let this page keep anything (its storage is blocked)";
    case 2: return "the browser's storage for this page is full";
    default: return "the game is open in another tab, which keeps it";
  }
#else
  return std::nullopt;
#endif
}

std::optional<std::string> DataFolderNotKept() {
#ifdef __EMSCRIPTEN__
  // 0: this tab keeps the folder; 1: the page's storage is blocked; 3: another tab owns it.
  const int answer = EM_ASM_INT({ return Module.orvaneStorage ? Module.orvaneStorage.notKept() : 0; });
  if (answer == 1) return "this browser does not let the page keep anything";
  if (answer == 3) return "the game is open in another tab, which keeps it";
#endif
  return std::nullopt;
}

}  // namespace Orvane::Engine::Platform
