// The browser build's figures in headless Chromium at 540 x 960: page load to the first frame,
// on this machine's loopback and on a slow mobile link with a phone's slower CPU (both throttled
// by the DevTools protocol), with the files sent compressed and as they are; the game's own frame
// time (update plus drawing, measured inside the page) and the frame rate over a minute of play;
// and the size of what a phone downloads, compressed.
//   node bench/web/page-frame-time.mjs [SECONDS] [--report-only]
// (default 60 seconds; needs build-web/ and tests/web's packages). Prints one line per figure and
// a JSON summary; exits non-zero when a figure misses its bound, unless --report-only.
import { readFile } from "node:fs/promises";
import { brotliDecompressSync } from "node:zlib";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "../../web/serve.mjs";
import { launch, waitForFrames, dump, pointOf, sleep, touchDrag } from "../../tests/web/browser.mjs";

const ROOT = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const PAGE = process.env.ORVANE_WEB_BUILD ?? join(ROOT, "build-web");
const REPORT_ONLY = process.argv.includes("--report-only");
const SECONDS = Number(process.argv.slice(2).find((a) => !a.startsWith("--")) ?? 60);
const BOUNDS = { medianWorkMs: 8, fps: 59, compressedMB: 5, firstFrameMs: 2000, slowLinkFirstFrameMs: 15000 };
// A slow mobile link (DevTools' "Fast 3G": 1.44 Mbit/s down, 562 ms round trips) and a phone's
// CPU, four times slower than this machine's.
const SLOW_LINK = { download: 180000, upload: 84375, latency: 562.5 };
const PHONE_CPU_SLOWDOWN = 4;
const MODULE = ["orvane.wasm", "orvane.data", "orvane.js", "index.html"];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
};
const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))] : NaN;
};

// What goes over the wire: the brotli copies the server sends (checked to be the files).
let compressed = 0;
for (const file of MODULE) {
  const copy = await readFile(join(PAGE, `${file}.br`));
  if (!brotliDecompressSync(copy).equals(await readFile(join(PAGE, file)))) throw new Error(`${file}.br is not ${file}`);
  compressed += copy.length;
}

// Navigation to the first frame over a slow link with a slow CPU, in a fresh browser each time.
async function slowLinkFirstFrame(sendCompressed) {
  const server = await serve(PAGE, { compressed: sendCompressed });
  const chromium = await launch();
  try {
    const page = await chromium.browser.newPage();
    await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
    await page.emulateNetworkConditions(SLOW_LINK);
    await page.emulateCPUThrottling(PHONE_CPU_SLOWDOWN);
    await page.goto(server.url, { waitUntil: "load" });
    await waitForFrames(page, 1, 600);
    return await page.evaluate(() => Module.orvaneFrameStats().firstFrameMs);
  } finally {
    await chromium.close();
    await server.close();
  }
}
const figures = {};
figures.slowLinkFirstFrameMs = await slowLinkFirstFrame(true);
figures.slowLinkUncompressedFirstFrameMs = await slowLinkFirstFrame(false);

const server = await serve(PAGE);
const chromium = await launch();
try {
  const page = await chromium.browser.newPage();
  await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
  await page.goto(server.url, { waitUntil: "load" });
  await waitForFrames(page, 1);
  figures.firstFrameMs = await page.evaluate(() => Module.orvaneFrameStats().firstFrameMs);

  // The opening of the first road, so the minute is of a game being played.
  await page.touchscreen.tap(...Object.values(await pointOf(page, "UiRoot/Canvas/Screens/PlayerConsentPopup/Body/AcceptButton")));
  await sleep(1000);
  await page.touchscreen.tap(...Object.values(await pointOf(page, "UiRoot/Canvas/SpawnButton")));
  await sleep(1000);
  const worker = (await dump(page)).workers[0]?.path;
  if (worker) await touchDrag(page, await pointOf(page, worker), await pointOf(page, "Level/Cells/Cell_0_4"));

  // The page's display frames, counted by requestAnimationFrame beside the game's own loop.
  await page.evaluate(() => {
    window.orvaneBench = { intervals: [], last: 0 };
    const tick = (now) => {
      if (orvaneBench.last) orvaneBench.intervals.push(now - orvaneBench.last);
      orvaneBench.last = now;
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
    Module.orvaneFrameStats();  // starts the game's timings afresh
  });
  const work = [];
  const start = await page.evaluate(() => ({ t: performance.now(), frames: Module.orvaneFrameStats().frames }));
  for (let second = 0; second < SECONDS; ++second) {
    await sleep(1000);
    // A tap on the cell now and then, as a player would.
    if (second % 5 === 4) await page.touchscreen.tap(...Object.values(await pointOf(page, "Level/Cells/Cell_0_4")));
    work.push(...(await page.evaluate(() => Module.orvaneFrameStats().workMs)));
  }
  const end = await page.evaluate(() => ({ t: performance.now(), frames: Module.orvaneFrameStats().frames,
                                          intervals: orvaneBench.intervals }));
  figures.seconds = (end.t - start.t) / 1000;
  figures.frames = end.frames - start.frames;
  figures.fps = figures.frames / figures.seconds;
  figures.medianWorkMs = median(work);
  figures.p95WorkMs = percentile(work, 0.95);
  figures.maxWorkMs = Math.max(...work);
  figures.longFrames = end.intervals.filter((ms) => ms > 1000 / 60 * 1.5).length;
  figures.compressedMB = compressed / 1e6;
} finally {
  await chromium.close();
  await server.close();
}

const line = (name, value, unit, bound, ok) =>
  console.log(`${name.padEnd(34)} ${value.toFixed(2).padStart(9)} ${unit.padEnd(3)} (bound ${bound}) ${ok ? "ok" : "MISSED"}`);
const checks = [
  ["page load to first frame", figures.firstFrameMs, "ms", `<= ${BOUNDS.firstFrameMs}`, figures.firstFrameMs <= BOUNDS.firstFrameMs],
  ["frame time (update+draw) median", figures.medianWorkMs, "ms", `<= ${BOUNDS.medianWorkMs}`, figures.medianWorkMs <= BOUNDS.medianWorkMs],
  ["frames a second", figures.fps, "fps", `>= ${BOUNDS.fps}`, figures.fps >= BOUNDS.fps],
  [".wasm + data + js + html, brotli", figures.compressedMB, "MB", `<= ${BOUNDS.compressedMB}`, figures.compressedMB <= BOUNDS.compressedMB],
  ["first frame, slow link, compressed", figures.slowLinkFirstFrameMs, "ms", `<= ${BOUNDS.slowLinkFirstFrameMs}`,
   figures.slowLinkFirstFrameMs <= BOUNDS.slowLinkFirstFrameMs],
];
for (const check of checks) line(...check);
console.log(`first frame on the slow link with every file sent as it is: ${figures.slowLinkUncompressedFirstFrameMs.toFixed(0)} ms`);
console.log(`frame time p95 ${figures.p95WorkMs.toFixed(2)} ms, max ${figures.maxWorkMs.toFixed(2)} ms; ` +
            `${figures.longFrames} display frames over 25 ms in ${figures.seconds.toFixed(1)} s`);
console.log(JSON.stringify(figures));
process.exit(REPORT_ONLY || checks.every((check) => check[4]) ? 0 : 1);
