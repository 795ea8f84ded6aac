// On a touch-only phone the game's sound starts with the player's first tap. Chromium in a window
// keeps an audio context suspended until a user's gesture (headless Chromium does not), so this
// runs in a window on a private X display. Everything before the tap is read without a gesture
// (the usual page.evaluate counts as one and would start the sound by itself).
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { start, sleep, CONSENT_ACCEPT, PATIENCE_SECONDS } from "./browser.mjs";

let run;
after(async () => { await run?.close(); });

test("the game's sound is running after one tap on a touch screen", async () => {
  run = await start({ windowed: true });
  const page = run.page;
  const session = await page.createCDPSession();
  const read = async (expression) => (await session.send("Runtime.evaluate", {
    expression, returnByValue: true, userGesture: false,
  })).result.value;
  const until = async (expression, what) => {
    const end = Date.now() + PATIENCE_SECONDS * 1000;
    for (;;) {
      const value = await read(expression);
      if (value) return value;
      if (Date.now() > end) throw new Error(`${what} did not happen within ${PATIENCE_SECONDS} s`);
      await sleep(100);
    }
  };
  await page.goto(run.server.url, { waitUntil: "load" });
  await until("window.Module?.ready && Module.orvaneFrameStats().frames > 10 && !!Module.SDL2?.audioContext",
              "the game's first frames");
  assert.equal(await read("Module.SDL2.audioContext.state"), "suspended", "the browser holds sound back until a gesture");
  const [x, y] = await read(`(() => {
    const at = Module.orvaneScreenPoint(${JSON.stringify(CONSENT_ACCEPT)});
    const rect = Module.canvas.getBoundingClientRect();
    return [rect.left + at[0] * rect.width / Module.canvas.width, rect.top + at[1] * rect.height / Module.canvas.height];
  })()`);
  await page.touchscreen.tap(x, y);
  assert.equal(await until("Module.SDL2.audioContext.state === 'running' && 'running'", "the sound starting"), "running");
});
