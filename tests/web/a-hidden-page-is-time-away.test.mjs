// A tab left in the background for a minute is credited when it comes back, as a closed one is:
// the browser draws no frame of a hidden page, and the time it was hidden is played through with
// the away popup.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { start, openGame, acceptNotice, dump, waitForState, sleep } from "./browser.mjs";

let run;
after(async () => { await run?.close(); });

test("a page hidden for a minute plays that minute through on its return and shows the away popup", async () => {
  run = await start();
  const page = run.page;
  await openGame(page, run.server.url);
  await acceptNotice(page);
  const before = await dump(page);

  const other = await run.open();
  await other.bringToFront();
  assert.equal(await page.evaluate(() => document.visibilityState), "hidden");
  await sleep(62000);
  await page.bringToFront();

  const back = await waitForState(page, (s) => s.screens.includes("AwayPopup"), "the away popup");
  assert.ok(back.time - before.time >= 60, `game time ${before.time} s before, ${back.time} s after`);
  assert.deepEqual(run.problems, []);
});
