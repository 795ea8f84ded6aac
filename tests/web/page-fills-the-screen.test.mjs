// The canvas is the whole screen, drawn at the screen's device pixels, and follows the screen
// when the phone is turned: the game is told the new size and lays itself out for it.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { start, openGame, waitForState } from "./browser.mjs";

const TALL_PHONE = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
let run;
after(async () => { await run?.close(); });

const canvasBox = (page) => page.evaluate(() => {
  const r = Module.canvas.getBoundingClientRect();
  return { css: [Math.round(r.width), Math.round(r.height)], pixels: [Module.canvas.width, Module.canvas.height] };
});

test("on a tall phone the canvas fills the screen at device pixels, upright and turned", async () => {
  run = await start({ viewport: TALL_PHONE });
  const page = run.page;
  await openGame(page, run.server.url);
  for (const [width, height] of [[412, 915], [915, 412], [412, 915]]) {
    await page.setViewport({ ...TALL_PHONE, width, height, isLandscape: width > height });
    const pixels = [Math.floor(width * TALL_PHONE.deviceScaleFactor), Math.floor(height * TALL_PHONE.deviceScaleFactor)];
    const state = await waitForState(page, (s) => s.layout.screen[0] === pixels[0] && s.layout.screen[1] === pixels[1],
                                     `the game laid out for ${width} x ${height}`);
    assert.deepEqual(state.layout.screen, pixels);
    const box = await canvasBox(page);
    assert.deepEqual(box.css, [width, height]);
    assert.deepEqual(box.pixels, pixels);
  }
  assert.deepEqual(run.problems, []);
});
