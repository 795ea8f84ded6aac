#pragma once
// What a player can buy in the running level, each with its price and the presses that buy it,
// so that a strategy chooses among offers instead of knowing every kind of purchase. A new kind
// of purchase is one more offer here; every strategy that buys by offers then buys it too.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Orvane::App::Balance {

class BalanceGame;

enum class PurchaseKind { Mine, StorehouseUpgrade, Worker, MineLevel, TransportLevel };

struct PurchaseOption {
  PurchaseKind kind = PurchaseKind::Worker;
  // For the report: "mine Cell_0_4", "storehouse level 2", "worker 3", "Cell_0_4 level 12",
  // "cart 3", "boots 2".
  std::string what;
  std::int64_t price = 0;
  // The scene path of the object it is bought on (the cell, the storehouse, the spawner).
  std::string object;
  // The player's presses; true when the purchase was made. Call at most once, before the next frame.
  std::function<bool()> buy;
};

// Everything on offer now, in the order a player meets it on the screen: the mines whose tunnel
// is ready and that are not bought yet (in the scene's order), the storehouse's next level (free),
// the next worker, then, where the level has them, the next level of each producing mine (in the
// scene's order) and the transport's next cart and boots. The price is what the game would take; whether it can be paid is the
// strategy's question (a mine's purchase itself does not check the balance).
std::vector<PurchaseOption> PurchaseOptions(BalanceGame& game);

// Puts every worker who has no cell yet where a mine still has to be opened, the cell with the
// fewest workers first; once every mine produces, into the first cell that takes him. A player's
// drag does the same; buying a worker is the offer, placing him is the habit that follows.
void PlaceNewWorkers(BalanceGame& game);

}  // namespace Orvane::App::Balance
