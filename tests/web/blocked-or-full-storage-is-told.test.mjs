// A browser that keeps nothing for the page (every site's storage blocked) or whose storage for
// it is full: the game plays, and tells the player on its notice line that it is not
// being kept.
import { test } from "node:test";
import assert from "node:assert/strict";
import { start, openGame, acceptNotice, waitForState, gameNotices } from "./browser.mjs";

// Fills the page's localStorage to the brim before the page's own script runs.
function fillStorage() {
  try {
    if (localStorage.getItem("filler-0") !== null) return;
    let size = 1 << 20;
    for (let i = 0; size >= 16; ++i) {
      try {
        localStorage.setItem(`filler-${i}`, "x".repeat(size));
      } catch {
        size >>= 1;
      }
    }
  } catch {}
}

const cases = [
  ["every site's storage is blocked", { preferences: { profile: { default_content_setting_values: { cookies: 2 } } } },
   null, /progress will not be kept: this browser does not let the page keep anything/],
  ["the page's storage is full", {}, fillStorage, /could not be saved/],
];

for (const [what, options, prepare, told] of cases) {
  test(`when ${what}, the game plays and the player is told it is not kept`, async () => {
    const run = await start(options);
    try {
      if (prepare) await run.page.evaluateOnNewDocument(prepare);
      await openGame(run.page, run.server.url);
      // Answering the notice is the first thing the game keeps; a save follows within seconds.
      await acceptNotice(run.page);
      const state = await waitForState(run.page, (s) => gameNotices(s).some((line) => told.test(line)),
                                       `the notice ${told}`);
      assert.equal(state.screens.includes("PlayerConsentPopup"), false, "the game plays on");
    } finally {
      await run.close();
    }
  });
}
