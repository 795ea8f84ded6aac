// The game's library always has at least this translation unit.
namespace Orvane::Game {
const char* GameName() { return "Orvane"; }
}  // namespace Orvane::Game
