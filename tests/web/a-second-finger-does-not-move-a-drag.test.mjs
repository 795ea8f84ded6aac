// A miner dragged by one finger lands where that finger lifts, whatever a second finger that
// touches the screen during the drag does: lifted before the first, or still down and moving
// after the first has let go.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { start, openGame, acceptNotice, hire, pointOf, waitForState, sleep, FIRST_CELL } from "./browser.mjs";

const runs = [];
after(async () => { for (const run of runs) await run.close(); });

const cases = [
  ["lifted before the first finger", true],
  ["still down and moving after the first finger lifts", false],
];

for (const [what, secondLiftsFirst] of cases) {
  test(`a second finger ${what} does not move the dragged miner's landing point`, async () => {
    const run = await start();
    runs.push(run);
    const page = run.page;
    await openGame(page, run.server.url);
    await acceptNotice(page);
    const worker = (await hire(page)).workers[0].path;
    const from = await pointOf(page, worker);
    const to = await pointOf(page, FIRST_CELL);
    const other = { x: 40, y: 120 };  // the sky, far from the cell
    const session = await page.createCDPSession();
    // Every touch event lists the fingers down after it; a finger left out has lifted.
    const touch = (type, points) => session.send("Input.dispatchTouchEvent", { type, touchPoints: points });
    const finger = (p, id) => ({ x: p.x, y: p.y, id, radiusX: 1, radiusY: 1, force: 1 });
    const between = (a, b, t) => ({ x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t });
    const away = (i) => finger({ x: other.x + i * 10, y: other.y + i * 5 }, 1);

    await touch("touchStart", [finger(from, 0)]);
    for (let i = 1; i <= 10; ++i) {
      await sleep(30);
      await touch("touchMove", [finger(between(from, to, i / 20), 0)]);
    }
    await touch("touchStart", [finger(between(from, to, 0.5), 0), away(0)]);
    if (secondLiftsFirst) {
      for (let i = 1; i <= 5; ++i) {
        await sleep(30);
        await touch("touchMove", [finger(between(from, to, 0.5), 0), away(i)]);
      }
      await touch("touchMove", [finger(between(from, to, 0.5), 0)]);
    }
    for (let i = 11; i <= 20; ++i) {
      await sleep(30);
      await touch("touchMove", secondLiftsFirst ? [finger(between(from, to, i / 20), 0)]
                                                : [finger(between(from, to, i / 20), 0), away(i - 10)]);
    }
    await sleep(100);
    if (!secondLiftsFirst) {
      await touch("touchMove", [away(11)]);  // the first finger lifts at the cell
      for (let i = 12; i <= 20; ++i) {
        await sleep(30);
        await touch("touchMove", [away(i)]);
      }
    }
    await touch("touchEnd", []);

    const state = await waitForState(page, (s) => s.workers[0].cell != null, "the miner landing");
    assert.equal(state.workers[0].cell, FIRST_CELL, `the miner: ${JSON.stringify(state.workers[0])}`);
  });
}
