// Debian's Chromium, headless, driven over the DevTools protocol; the page of the browser build
// with helpers to wait for its frames, read its state and touch its objects.
import puppeteer from "puppeteer-core";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";

export const CHROMIUM = process.env.ORVANE_CHROMIUM ?? "/usr/bin/chromium";

export async function launch() {
  const profile = await mkdtemp(join(tmpdir(), "orvane-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    // Root in CI has no sandbox; WebGL runs on the CPU (SwiftShader) without a GPU.
    args: ["--no-sandbox", "--disable-dev-shm-usage", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
           "--disable-background-timer-throttling", "--disable-renderer-backgrounding"],
  });
  return {
    browser,
    async close() {
      await browser.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

// Resolves once the game has drawn `count` more frames than it had (reading the stats resets
// the page's frame timings, not its count).
export async function waitForFrames(page, count, timeout = 30000) {
  const frames = () => window.Module?.orvaneFrameStats?.()?.frames ?? 0;
  const start = await page.evaluate(frames);
  await page.waitForFunction(
    (target) => (window.Module?.orvaneFrameStats?.()?.frames ?? 0) >= target, { timeout, polling: 50 }, start + count);
}

export const dump = (page) => page.evaluate(() => Module.orvaneDump());

// The page (CSS) point of the object at `path`, from its canvas pixels.
export async function pointOf(page, path) {
  const point = await page.evaluate((p) => {
    const at = Module.orvaneScreenPoint(p);
    if (!at) return null;
    const rect = Module.canvas.getBoundingClientRect();
    return { x: rect.left + (at[0] * rect.width) / Module.canvas.width,
             y: rect.top + (at[1] * rect.height) / Module.canvas.height };
  }, path);
  if (!point) throw new Error(`no object at ${path} on the page`);
  return point;
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// One finger from `from` to `to` in `steps` moves over `ms` milliseconds.
export async function touchDrag(page, from, to, steps = 20, ms = 600) {
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= steps; ++i) {
    await sleep(ms / steps);
    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
  }
  await sleep(100);
  await page.touchscreen.touchEnd();
}
