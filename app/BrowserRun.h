#pragma once
// The game as a web page's module: the browser owns the loop and calls one frame per display
// frame, so the page stays responsive. The page reads the game's state and frame timings through
// the functions exported from BrowserRun.cpp (see web/index.html).
#include "app/CommandLine.h"

namespace Orvane::App {

// Starts the game and hands its frames to the browser; returns only when the game cannot start
// (with its exit code). The game lives as long as the page.
int RunInBrowser(const Options& options);

}  // namespace Orvane::App
