/*
 * Runs one level without a display and keeps the totals a balance run is judged by. SetUp builds
 * the systems, settings, world and session, PrepareScene runs the set-up frame, and WatchGold then
 * subscribes to the storage. View caches raw pointers into the scene, so whatever rebuilds or
 * clears the scene must also drop the cache and the subscription; StartOver, Reopen and TearDown
 * do this. The counters `second`, `earned` and `byTap` belong to the game object and carry on
 * across a reopening or a fresh start.
 */
#include "app/balance/BalanceGame.h"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>

#include "app/AwayPlay.h"
#include "app/FreshStartRebuild.h"
#include "app/GameSaving.h"
#include "app/SceneSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/persist/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/fresh_start/FreshStart.h"
#include "game/player_consent/PlayerConsentManager.h"
#include "game/resources_system/ResourcesStorage.h"
#include "game/save_game/GameSaver.h"
#include "game/save_game/GameSnapshot.h"
#include "game/save_game/LevelIdentity.h"
#include "game/work_cells/WorkingCell.h"
#include "game/work_cells/storehouse_cell/StorehouseCell.h"
#include "game/work_cells/working_cells/MiningState.h"
#include "game/workers/Worker.h"
#include "game/workers/WorkersSpawner.h"
#include "ui/widgets/FreshStartOffer.h"

namespace Orvane::App::Balance {
namespace {

using Game::ResourcesSystem::ResourceChangeInfo;
using Game::ResourcesSystem::ResourcesStorage;

// Frames of the away play's step make one game second.
constexpr int FRAMES_A_SECOND = 10;
// PlaySecond adds exactly 1 to `second` for this many frames, so their steps must sum to one
// second within a thousandth, or the count would drift from the scene's time.
static_assert(FRAMES_A_SECOND * AWAY_STEP_SECONDS > 0.999 && FRAMES_A_SECOND * AWAY_STEP_SECONDS < 1.001);

// Walks depth first, parent before children. Cells and workers are all gathered, while for the
// single parts the first one met wins. An inactive object hides its whole subtree.
void Collect(Engine::GameObject& object, GameView& view) {
  if (!object.ActiveInHierarchy()) return;
  if (auto* cell = object.GetComponent<Game::WorkCells::WorkingCell>()) view.cells.push_back(cell);
  if (auto* worker = object.GetComponent<Game::Workers::Worker>()) view.workers.push_back(worker);
  if (auto* spawner = object.GetComponent<Game::Workers::WorkersSpawner>(); spawner && !view.spawner)
    view.spawner = spawner;
  if (auto* storage = object.GetComponent<ResourcesStorage>(); storage && !view.storage) view.storage = storage;
  if (auto* storehouse = object.GetComponent<Game::WorkCells::StorehouseCell::StorehouseCell>();
      storehouse && !view.storehouse)
    view.storehouse = storehouse;
  if (auto* freshStart = object.GetComponent<Game::FreshStart::FreshStart>(); freshStart && !view.freshStart)
    view.freshStart = freshStart;
  if (auto* offer = object.GetComponent<UI::Widgets::FreshStartOffer>(); offer && !view.freshStartOffer)
    view.freshStartOffer = offer;
  for (const auto& child : object.Children()) Collect(*child, view);
}

// The cheaper walk View uses when only the list of workers is out of date.
void CollectWorkers(Engine::GameObject& object, std::vector<Game::Workers::Worker*>& workers) {
  if (!object.ActiveInHierarchy()) return;
  if (auto* worker = object.GetComponent<Game::Workers::Worker>()) workers.push_back(worker);
  for (const auto& child : object.Children()) CollectWorkers(*child, workers);
}

// Each game of the process has a folder of its own, so games run one after another never share one.
std::filesystem::path ScratchFolder() {
  // The process id keeps processes running side by side apart, the counter the games within one
  // process.
  static std::atomic<int> count{0};
  return std::filesystem::temp_directory_path() /
         ("orvane-balance-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
}

}  // namespace

BalanceGame::BalanceGame(const Options& options) : options(options), dataFolder(ScratchFolder()) {}

BalanceGame::~BalanceGame() {
  // The settings store works in `dataFolder`, so it is closed before the folder is removed. The
  // error code overload keeps a failed removal from throwing out of the destructor.
  TearDown();
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder, ignored);
}

std::unique_ptr<BalanceGame> BalanceGame::Start(const Options& options) {
  // The constructor is private, which std::make_unique cannot reach. On a null return below, the
  // destructor still tears down and removes the scratch folder.
  std::unique_ptr<BalanceGame> game(new BalanceGame(options));
  if (!game->SetUp()) return nullptr;
  game->WatchGold();
  return game;
}

std::unique_ptr<BalanceGame> BalanceGame::Resume(const Options& options, const Game::SaveGame::SavedGame& saved) {
  std::unique_ptr<BalanceGame> game(new BalanceGame(options));
  if (!game->SetUp()) return nullptr;
  if (const auto problem = Game::SaveGame::RestoreGame(*game->scene, saved)) {
    std::fprintf(stderr, "orvane: balance: the saved game does not fit %s: %s\n", options.level.c_str(),
                 problem->c_str());
    return nullptr;
  }
  // Subscribed only after the restore, so that whatever restoring does to the balance is not
  // counted as earned.
  game->WatchGold();
  return game;
}

bool BalanceGame::SetUp() {
  systems = std::make_unique<HeadlessSystems>(options.size);
  settings = std::make_unique<Engine::SettingsStore>(dataFolder);
  world = std::make_unique<Engine::World>();
  scene = &world->GetScene();
  // The time scale is static and outlives a single game, so each set-up puts it back to normal
  // speed.
  Engine::Time::SetTimeScale(1.0f);
  SceneServices services{systems->Window(), systems->Canvas(), systems->Pointer(), *settings};
  session = SetUpScene(*scene, options, services);
  if (!session) {
    TearDown();
    return false;
  }
  // Nothing is drawn and no pointer is read: the players act on the game's classes.
  PrepareScene();
  return true;
}

void BalanceGame::PrepareScene() {
  scene->inputPhase = nullptr;
  scene->drawPhase = nullptr;
  scene->SetPresentationPaused(true);
  // Every behaviour has its first update (its set-up) before anyone acts or a save is restored.
  scene->RunFrame(0.0f);
  // The set-up frame may have added objects, so the next View has to search again.
  viewFresh = false;
}

bool BalanceGame::StartOver() {
  // Done while the old storage still stands. View is called rather than reading `view`, because
  // Refind may have marked the cached pointers as stale.
  if (goldWatch != 0)
    if (ResourcesStorage* storage = View().storage) storage->GoldValueChanged.Unsubscribe(goldWatch);
  goldWatch = 0;
  // The old objects are about to go, so no pointer to them may stay in the cache.
  view = {};
  viewFresh = false;
  SceneServices services{systems->Window(), systems->Canvas(), systems->Pointer(), *settings};
  if (const auto problem = StartLevelOver(*scene, options, services, session)) {
    std::fprintf(stderr, "orvane: balance: the fresh start failed: %s\n", problem->c_str());
    // Without a session no level is left to watch. With one the game can go on, so its gold is
    // counted again even though the fresh start failed.
    if (!session) return false;
    WatchGold();
    return false;
  }
  PrepareScene();
  WatchGold();
  return true;
}

// Goes through a half-built or already cleared game without harm, since SetUp calls it on failure
// and the destructor calls it again.
void BalanceGame::TearDown() {
  // The cached storage is used only while the view is fresh; a stale pointer might lead to an
  // object that is gone.
  if (goldWatch != 0 && view.storage && viewFresh) view.storage->GoldValueChanged.Unsubscribe(goldWatch);
  goldWatch = 0;
  view = {};
  viewFresh = false;
  workersFoundAt = -1;
  // The scene's objects go before the session, which owns the templates they came from, and both
  // go before the world that holds the scene.
  if (scene) scene->Clear();
  session.reset();
  scene = nullptr;
  world.reset();
  settings.reset();
  systems.reset();
}

void BalanceGame::WatchGold() {
  ResourcesStorage* storage = View().storage;
  if (!storage) return;
  goldWatch = storage->GoldValueChanged.Subscribe([this](ResourceChangeInfo change) {
    // Both values are widened before subtracting, so the difference cannot overflow a narrower
    // type. Only rises count: 100 to 150 adds 50 to `earned`, and spending from 150 to 120 leaves
    // it alone.
    const std::int64_t added = static_cast<std::int64_t>(change.NewValue) - static_cast<std::int64_t>(change.OldValue);
    if (added > 0) earned += added;
  });
}

const GameView& BalanceGame::View() {
  if (!scene) return view;
  // Walking the whole scene for every kind is most of a run's cost: the level's parts are found
  // once, the workers again only after a purchase of one.
  if (!viewFresh) {
    // The lists are rebuilt in place, so pointers and iterators into an earlier result do not
    // outlast a later call that searches again.
    view = {};
    for (const auto& root : scene->Roots()) Collect(*root, view);
    viewFresh = true;
  } else if (view.spawner && view.spawner->PurchaseCount() != workersFoundAt) {
    view.workers.clear();
    for (const auto& root : scene->Roots()) CollectWorkers(*root, view.workers);
  }
  // Recorded after either kind of search. Found at 2 purchases, the workers are searched again
  // when the count reads 3, and not before.
  if (view.spawner) workersFoundAt = view.spawner->PurchaseCount();
  return view;
}

void BalanceGame::PlaySecond() {
  for (int frame = 0; frame < FRAMES_A_SECOND; ++frame) scene->RunFrame(static_cast<float>(AWAY_STEP_SECONDS));
  ++second;
}

void BalanceGame::PlayAway(double seconds) {
  // Rounded to the nearest second rather than cut off: 599.6 counts as 600.
  PlayAwayTime(*scene, seconds);
  // The away play puts back what it found: no input, nothing drawn, presentation paused.
  second += static_cast<int>(std::lround(seconds));
}

std::int64_t BalanceGame::Gold() {
  const ResourcesStorage* storage = View().storage;
  return storage ? storage->GetGoldValue() : 0;
}

std::int64_t BalanceGame::TapPiles(const Game::WorkCells::WorkingCell* only) {
  std::int64_t taken = 0;
  for (Game::WorkCells::WorkingCell* cell : View().cells) {
    if ((only && cell != only) || !cell->MiningState().IsActive()) continue;
    // The pile is read before the click and again after it, so only what really left it counts: 40
    // before and 10 after give 30.
    const std::int64_t pile = cell->MiningState().CurrentGoldAmount();
    if (pile <= 0) continue;
    cell->OnPointerClick();
    taken += pile - cell->MiningState().CurrentGoldAmount();
  }
  byTap += taken;
  return taken;
}

Game::SaveGame::SavedGame BalanceGame::Capture() {
  Game::SaveGame::SavedGame saved;
  Game::SaveGame::CaptureGame(*scene, saved);
  return saved;
}

bool BalanceGame::Reopen() {
  // Through the save's own text, as the game reads it back on its next start.
  std::string text;
  // The game is captured and parsed back while the scene still stands, since TearDown destroys
  // what Capture reads. `dataFolder` stays, so the new settings store opens on the same folder.
  Game::SaveGame::WriteSavedGame(Capture(), text);
  const Game::SaveGame::SaveParseResult parsed = Game::SaveGame::ParseSavedGame(text);
  TearDown();
  // From here the old game is gone. When this check or SetUp fails, no scene is left and Scene()
  // must not be called, while View and Gold still answer with an empty view and 0.
  if (!parsed.Ok()) {
    std::fprintf(stderr, "orvane: balance: the game's save cannot be read back: %s\n", parsed.error.c_str());
    return false;
  }
  if (!SetUp()) return false;
  if (const auto problem = Game::SaveGame::RestoreGame(*scene, parsed.game)) {
    std::fprintf(stderr, "orvane: balance: the game's save does not fit %s: %s\n", options.level.c_str(),
                 problem->c_str());
    return false;
  }
  WatchGold();
  return true;
}

bool BalanceGame::Keep(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // This check decides, not the error of the creation before it, so a folder that already exists
  // is accepted.
  if (!std::filesystem::is_directory(folder, error)) {
    std::fprintf(stderr, "orvane: --keep: %s is not a folder that can be made\n", folder.string().c_str());
    return false;
  }
  Engine::SettingsStore kept(folder);
  if (!kept.IsPersistent() || !kept.SetInt(Game::PlayerConsent::PlayerConsentManager::PLAYER_CONSENT_KEY, 1) ||
      !kept.Save()) {
    std::fprintf(stderr, "orvane: --keep: cannot write the settings in %s\n", folder.string().c_str());
    return false;
  }
  Game::SaveGame::GameSaver saver(folder, Game::SaveGame::IdentifyLevel(options.level));
  // Called before Save, so that a saved game already in the folder is set aside first.
  saver.StartOver();
  if (!saver.Save(*scene, WallClockSeconds())) {
    std::fprintf(stderr, "orvane: --keep: cannot write %s\n", saver.FilePath().string().c_str());
    return false;
  }
  return true;
}

}  // namespace Orvane::App::Balance
