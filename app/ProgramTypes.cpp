#include "app/ProgramTypes.h"

#include <mutex>

#include "app/AppTypes.h"
#include "engine/persist/DumpSections.h"
#include "engine/EngineTypes.h"
#include "game/GameDumpSections.h"
#include "game/GameTypes.h"
#include "ui/UiDumpSections.h"
#include "ui/UiTypes.h"
#include "utils/UtilsTypes.h"

namespace Orvane::App {

void RegisterProgramTypes() {
  static std::once_flag registered;
  std::call_once(registered, [] {
    Engine::RegisterEngineTypes();
    Utils::RegisterUtilsTypes();
    Game::RegisterGameTypes();
    UI::RegisterUiTypes();
    RegisterAppTypes();
    // The dump's sections in the order it has always written them: the views', the game's,
    // then the engine's.
    UI::RegisterUiDumpSections();
    Game::RegisterGameDumpSections();
    Engine::RegisterEngineDumpSections();
  });
}

}  // namespace Orvane::App
