// The game open in a second tab of the same browser: that tab is told on the screen that the
// first one keeps the game, and nothing it does is kept, so the first tab's game is never
// written over. Once the first tab is closed, the second offers to play the game it kept, and
// from then on keeps it.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { start, openGame, acceptNotice, hire, dump, pointOf, touchDrag, waitForState, waitForFrames, FIRST_CELL,
         PATIENCE_SECONDS, gameNotices } from "./browser.mjs";

let run;
after(async () => { await run?.close(); });

const kept = (page) => page.evaluate(() => localStorage.getItem(Module.orvaneStorage.KEY));

test("a second tab is told that another tab keeps the game, keeps nothing, and takes the game over once that tab closes", async () => {
  run = await start();
  const first = run.page;
  await openGame(first, run.server.url);
  await acceptNotice(first);
  await hire(first);

  const second = await run.open();
  await openGame(second, run.server.url);
  // It shows the game the first tab kept, and says it keeps nothing...
  const state = await waitForState(second, (s) => gameNotices(s).some((line) => /open in another tab/.test(line)),
                                   "the second tab's notice");
  assert.deepEqual(gameNotices(await dump(first)), []);
  assert.equal(state.workers.length, 1);
  assert.ok(!state.screens.includes("PlayerConsentPopup"));
  // ...but playing it and leaving it writes nothing.
  const before = await kept(second);
  const worker = state.workers[0].path;
  await touchDrag(second, await pointOf(second, worker), await pointOf(second, FIRST_CELL));
  await waitForState(second, (s) => s.workers[0].cell === FIRST_CELL, "the miner landing in the second tab");
  await second.evaluate(() => Module.ccall("orvane_page_hidden", null, [], []));
  await waitForFrames(second, 5);
  assert.equal(await kept(second), before, "the second tab wrote the kept game");

  // The first tab closes: the second offers its game, and after the tap owns and keeps it.
  await first.close();
  await second.bringToFront();
  await second.waitForFunction(() => /was closed/.test(document.getElementById("notice").textContent),
                               { timeout: PATIENCE_SECONDS * 1000 });
  await Promise.all([second.waitForNavigation({ waitUntil: "load" }), second.click("#notice")]);
  await waitForFrames(second, 5);
  const back = await dump(second);
  assert.equal(back.workers.length, 1);
  assert.equal(back.workers[0].cell ?? null, null, `the first tab's miner, never placed: ${JSON.stringify(back.workers[0])}`);
  assert.deepEqual(gameNotices(back), []);
  assert.ok(await second.evaluate(() => Module.orvaneStorage.owned));
});
