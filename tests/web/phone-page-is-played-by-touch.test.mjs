// The browser build in headless Chromium on a phone's screen, played by one finger: the notice
// is accepted by a tap, a miner is bought and dragged onto the first cell, the tunnel he digs is
// tapped, the mine bought and its first pile collected by taps, the game's own state says so at
// each step, and a reload keeps the answer to the notice and the game. Needs build-web/
// (scripts/web --build-only).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { start, openGame, waitForFrames, waitForState, dump, pointOf, tap, touchDrag, acceptNotice, hire, OUT,
         FIRST_CELL } from "./browser.mjs";

let run, page;
const problems = () => run.problems;

before(async () => {
  run = await start();
  page = run.page;
});

after(async () => {
  await run?.close();
});

test("the page starts the game by itself and fills the phone's screen", async () => {
  await openGame(page, run.server.url);
  const box = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return { width: r.width, height: r.height, pixels: [Module.canvas.width, Module.canvas.height] };
  });
  assert.deepEqual([Math.round(box.width), Math.round(box.height)], [360, 640]);
  // Drawn at the screen's device pixels (a scale of 2).
  assert.deepEqual(box.pixels, [720, 1280]);
  const state = await dump(page);
  assert.deepEqual(state.layout.screen, [720, 1280]);
  assert.ok(state.screens.includes("PlayerConsentPopup"), `screens: ${JSON.stringify(state.screens)}`);
  assert.deepEqual(problems(), []);
});

test("a tap accepts the notice and takes the whole screen, and a miner is bought and dragged onto the first cell by touch", async () => {
  let state = await acceptNotice(page);
  assert.equal(await page.evaluate(() => document.fullscreenElement?.tagName ?? null), "HTML");
  const goldBefore = state.gold;
  assert.equal(state.workers.length, 0);

  state = await hire(page);
  assert.ok(state.gold < goldBefore, `the miner cost gold: ${goldBefore} -> ${state.gold}`);
  const worker = state.workers[0].path;

  await touchDrag(page, await pointOf(page, worker), await pointOf(page, FIRST_CELL));
  state = await waitForState(page, (s) => s.workers[0].cell === FIRST_CELL, "the miner landing on the first cell");
  assert.ok(firstCell(state).workers.includes(worker), `the cell's workers: ${JSON.stringify(firstCell(state).workers)}`);
  await page.screenshot({ path: join(OUT, "played.png") });
  assert.deepEqual(problems(), []);
});

const firstCell = (state) => state.cells.find((c) => c.path === FIRST_CELL);
const BUY_MINE_BUTTON = `${FIRST_CELL}/Widget/TunnelStateView/BuyMineButton`;

test("the dug tunnel is tapped, the mine bought and built, and its first pile collected by taps", async () => {
  await waitForState(page, (s) => firstCell(s).isReadyTunnel, "the tunnel being dug");
  await tap(page, FIRST_CELL);
  await waitForState(page, (s) => s.buttons.some((b) => b.path === BUY_MINE_BUTTON && b.visible), "the mine's offer");
  const before = (await dump(page)).gold;
  await tap(page, BUY_MINE_BUTTON);
  let state = await waitForState(page, (s) => firstCell(s).isBuyMine, "the mine's purchase");
  assert.ok(state.gold < before, `the mine cost gold: ${before} -> ${state.gold}`);
  state = await waitForState(page, (s) => firstCell(s).isMining && firstCell(s).pile > 0, "the first gold in the pile");
  const gold = state.gold;
  await tap(page, FIRST_CELL);
  state = await waitForState(page, (s) => s.gold > gold, "collecting the pile");
  assert.equal(state.hint, null, "the first road is done");
  await page.screenshot({ path: join(OUT, "collected.png") });
  assert.deepEqual(problems(), []);
});

test("a reload keeps the answer to the notice and the game", async () => {
  await page.reload({ waitUntil: "load" });
  await waitForFrames(page, 10);
  const state = await dump(page);
  assert.ok(!state.screens.includes("PlayerConsentPopup"), `screens: ${JSON.stringify(state.screens)}`);
  assert.ok(firstCell(state).isBuyMine, `the game was kept: ${JSON.stringify(firstCell(state))}`);
  await page.screenshot({ path: join(OUT, "reloaded.png") });
  assert.deepEqual(problems(), []);
});
