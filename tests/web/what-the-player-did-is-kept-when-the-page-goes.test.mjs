// A miner hired half a second before the page is reloaded or its tab closed is there when the
// game comes back, on a phone whose CPU is four times slower than this machine's: the save made
// as the page goes is in the page's storage before the page is gone. Half a second is far inside
// the game's timed save interval, so only the save made as the page goes can keep the miner.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { start, openGame, waitForFrames, acceptNotice, hire, dump, sleep } from "./browser.mjs";

const CPU_SLOWDOWN = 4;
const runs = [];
after(async () => { for (const run of runs) await run.close(); });

const ways = [
  ["reloaded", async (run, page) => {
    await page.reload({ waitUntil: "load" });
    return page;
  }],
  ["closed and opened again", async (run, page) => {
    await page.close();
    const next = await run.open();
    await next.goto(run.server.url, { waitUntil: "load" });
    return next;
  }],
];

for (const [how, leave] of ways) {
  test(`a miner hired half a second before the page is ${how} is kept, with the CPU ${CPU_SLOWDOWN} times slower`, async () => {
    const run = await start({ cpuSlowdown: CPU_SLOWDOWN });
    runs.push(run);
    let page = run.page;
    await openGame(page, run.server.url);
    await acceptNotice(page);
    const hired = await hire(page);
    assert.equal(hired.workers.length, 1);
    await sleep(500);
    page = await leave(run, page);
    await waitForFrames(page, 5);
    const back = await dump(page);
    assert.equal(back.workers.length, 1, "the miners after the page came back");
    assert.equal(back.gold, hired.gold, "the gold after the page came back");
    assert.ok(!back.screens.includes("PlayerConsentPopup"), "the answer to the notice was kept");
    assert.deepEqual(run.problems, []);
  });
}
