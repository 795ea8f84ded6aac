// The browser build in headless Chromium on a phone's screen, played by one finger: the notice
// is accepted by a tap, a miner is bought and dragged onto the first cell, the tunnel he digs is
// tapped, the mine bought and its first pile collected by taps, the game's own state says so at
// each step, and a reload keeps the answer to the notice and the game, even a miner hired just
// before it. Needs build-web/ (scripts/web --build-only).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { mkdir } from "node:fs/promises";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "./serve.mjs";
import { launch, waitForFrames, dump, pointOf, sleep, touchDrag } from "./browser.mjs";

const ROOT = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const PAGE = process.env.ORVANE_WEB_BUILD ?? join(ROOT, "build-web");
const OUT = process.env.ORVANE_WEB_OUT ?? join(PAGE, "test-out");
const PHONE = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const CONSENT_ACCEPT = "UiRoot/Canvas/Screens/PlayerConsentPopup/Body/AcceptButton";
const SPAWN_BUTTON = "UiRoot/Canvas/SpawnButton";
const FIRST_CELL = "Level/Cells/Cell_0_4";  // the cell just below the storehouse

let server, chromium, page;
const problems = [];

before(async () => {
  assert.ok(existsSync(join(PAGE, "index.html")), `${PAGE}/index.html is missing: run scripts/web --build-only`);
  await mkdir(OUT, { recursive: true });
  server = await serve(PAGE);
  chromium = await launch();
  page = await chromium.browser.newPage();
  await page.setViewport(PHONE);
  page.on("console", (message) => { if (message.type() === "error") problems.push(`console: ${message.text()}`); });
  page.on("pageerror", (error) => problems.push(`page: ${error.message}`));
  page.on("requestfailed", (request) => problems.push(`request: ${request.url()} ${request.failure()?.errorText}`));
});

after(async () => {
  await chromium?.close();
  await server?.close();
});

test("the page starts the game by itself and fills the phone's screen in portrait", async () => {
  await page.goto(server.url, { waitUntil: "load" });
  await waitForFrames(page, 10);
  const box = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  // 540 x 960 fits a 360 x 640 screen exactly.
  assert.equal(Math.round(box.width), 360);
  assert.equal(Math.round(box.height), 640);
  assert.ok(Math.abs(box.width / box.height - 540 / 960) < 0.01);
  const state = await dump(page);
  assert.ok(state.screens.includes("PlayerConsentPopup"), `screens: ${JSON.stringify(state.screens)}`);
  assert.deepEqual(problems, []);
});

test("a tap accepts the notice, and a miner is bought and dragged onto the first cell by touch", async () => {
  await page.touchscreen.tap(...Object.values(await pointOf(page, CONSENT_ACCEPT)));
  await sleep(1500);
  let state = await dump(page);
  assert.ok(!state.screens.includes("PlayerConsentPopup"), `screens: ${JSON.stringify(state.screens)}`);
  const goldBefore = state.gold;
  assert.equal(state.workers.length, 0);

  await page.touchscreen.tap(...Object.values(await pointOf(page, SPAWN_BUTTON)));
  await sleep(1000);
  state = await dump(page);
  assert.equal(state.workers.length, 1, "one miner bought");
  assert.ok(state.gold < goldBefore, `the miner cost gold: ${goldBefore} -> ${state.gold}`);
  const worker = state.workers[0].path;

  await touchDrag(page, await pointOf(page, worker), await pointOf(page, FIRST_CELL));
  await sleep(1500);
  state = await dump(page);
  assert.equal(state.workers[0].cell, FIRST_CELL, `the worker: ${JSON.stringify(state.workers[0])}`);
  const cell = state.cells.find((c) => c.path === FIRST_CELL);
  assert.ok(cell.workers.includes(worker), `the cell's workers: ${JSON.stringify(cell.workers)}`);
  await page.screenshot({ path: join(OUT, "played.png") });
  assert.deepEqual(problems, []);
});

// Polls the game's state until `holds` is true of it; fails after `seconds` naming `what`.
async function waitForState(holds, what, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const state = await dump(page);
    if (holds(state)) return state;
    if (Date.now() > end) assert.fail(`${what} did not happen within ${seconds} s: ${JSON.stringify(firstCell(state))}`);
    await sleep(250);
  }
}

const firstCell = (state) => state.cells.find((c) => c.path === FIRST_CELL);
const BUY_MINE_BUTTON = `${FIRST_CELL}/Widget/TunnelStateView/BuyMineButton`;

test("the dug tunnel is tapped, the mine bought and built, and its first pile collected by taps", async () => {
  await waitForState((s) => firstCell(s).isReadyTunnel, "the tunnel being dug", 60);
  await page.touchscreen.tap(...Object.values(await pointOf(page, FIRST_CELL)));
  await waitForState((s) => s.buttons.some((b) => b.path === BUY_MINE_BUTTON && b.visible), "the mine's offer", 10);
  const before = (await dump(page)).gold;
  await page.touchscreen.tap(...Object.values(await pointOf(page, BUY_MINE_BUTTON)));
  let state = await waitForState((s) => firstCell(s).isBuyMine, "the mine's purchase", 10);
  assert.ok(state.gold < before, `the mine cost gold: ${before} -> ${state.gold}`);
  state = await waitForState((s) => firstCell(s).isMining && firstCell(s).pile > 0, "the first gold in the pile", 60);
  const gold = state.gold;
  await page.touchscreen.tap(...Object.values(await pointOf(page, FIRST_CELL)));
  state = await waitForState((s) => s.gold > gold, "collecting the pile", 10);
  assert.equal(state.hint, null, "the first road is done");
  await page.screenshot({ path: join(OUT, "collected.png") });
  assert.deepEqual(problems, []);
});

test("a reload keeps the answer to the notice and the game", async () => {
  // The answer reached the page's storage before the reload.
  await page.waitForFunction(() => Module.orvaneStorage.idle, { timeout: 10000 });
  await page.reload({ waitUntil: "load" });
  await waitForFrames(page, 10);
  const state = await dump(page);
  assert.ok(!state.screens.includes("PlayerConsentPopup"), `screens: ${JSON.stringify(state.screens)}`);
  assert.ok(firstCell(state).isBuyMine, `the game was kept: ${JSON.stringify(firstCell(state))}`);
  await page.screenshot({ path: join(OUT, "reloaded.png") });
  assert.deepEqual(problems, []);
});

test("a miner hired less than a save's interval before a reload is kept", async () => {
  let state = await waitForState((s) => s.gold + firstCell(s).pile >= s.spawner.cost, "gold for a second miner", 90);
  if (state.gold < state.spawner.cost) {
    await page.touchscreen.tap(...Object.values(await pointOf(page, FIRST_CELL)));
    state = await waitForState((s) => s.gold >= s.spawner.cost, "collecting the pile", 10);
  }
  // Right after a timed save has reached the page's storage, so the next one is seconds away.
  await page.evaluate(() => new Promise((resolve) => {
    const previous = Module.onStorageFlushed;
    Module.onStorageFlushed = () => { Module.onStorageFlushed = previous; resolve(); };
  }));
  const saved = Date.now();
  const miners = (await dump(page)).workers.length;
  await page.touchscreen.tap(...Object.values(await pointOf(page, SPAWN_BUTTON)));
  await waitForState((s) => s.workers.length === miners + 1, "hiring a miner", 5);
  const sinceSave = Date.now() - saved;
  assert.ok(sinceSave < 4000, `the hire came ${sinceSave} ms after the last timed save, too late to tell`);
  await page.reload({ waitUntil: "load" });
  await waitForFrames(page, 10);
  state = await dump(page);
  assert.equal(state.workers.length, miners + 1, `the miners after the reload: ${JSON.stringify(state.workers)}`);
  assert.deepEqual(problems, []);
});
