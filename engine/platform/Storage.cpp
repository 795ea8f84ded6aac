#include "engine/platform/Storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Orvane::Engine::Platform {

void FileWritten(const std::filesystem::path&) {
#ifdef __EMSCRIPTEN__
  // The page defines orvaneStorage (see web/index.html): it mounts the data folder and syncs it.
  EM_ASM({
    if (Module.orvaneStorage) Module.orvaneStorage.flush();
  });
#endif
}

}  // namespace Orvane::Engine::Platform
