#pragma once
// The editor's economy tab: every mine's price, income, pile capacity and times in one table,
// the mines' and the transport's paid levels, the worker prices, the manager's and the
// storehouse's levels, each edited and saved as the
// inspector edits and saves them, with the balance tool's last report under them, so a designer
// tunes the level beside the figures it played to.
#include <string>

#include "engine/editor/SettingsTable.h"

namespace Orvane::App {

// `balanceFolder`: where `orvane balance` wrote its report (its --out, out/balance by default).
Engine::SettingsTable EconomyTable(const std::string& balanceFolder);

}  // namespace Orvane::App
