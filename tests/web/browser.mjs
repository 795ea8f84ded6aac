// Debian's Chromium driven over the DevTools protocol, headless or in a window on a private X
// display; the page of the browser build with helpers to wait for its frames, read its state and
// touch its objects. Every wait is for something the game shows, with a limit far beyond what a
// slow machine needs, never a fixed pause that a slow machine could miss.
import puppeteer from "puppeteer-core";
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { mkdir, mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "../../web/serve.mjs";

export const CHROMIUM = process.env.ORVANE_CHROMIUM ?? "/usr/bin/chromium";
const ROOT = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const PAGE = process.env.ORVANE_WEB_BUILD ?? join(ROOT, "build-web");
export const OUT = process.env.ORVANE_WEB_OUT ?? join(PAGE, "test-out");

export const PHONE = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
export const CONSENT_ACCEPT = "UiRoot/Canvas/Screens/PlayerConsentPopup/Body/AcceptButton";
export const SPAWN_BUTTON = "UiRoot/Canvas/SpawnButton";
export const FIRST_CELL = "Level/Cells/Cell_0_4";  // the cell just below the storehouse
// Long enough for the slowest machine the tests run on; a wait ends as soon as its thing happens.
export const PATIENCE_SECONDS = Number(process.env.ORVANE_WEB_PATIENCE ?? 120);

// A private X display for a windowed browser (Xvfb picks a free number and tells it).
async function startDisplay() {
  const xvfb = spawn("Xvfb", ["-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                     { stdio: ["ignore", "pipe", "ignore"] });
  const number = await new Promise((resolve, reject) => {
    let text = "";
    xvfb.stdout.on("data", (chunk) => {
      text += chunk;
      if (text.includes("\n")) resolve(text.trim());
    });
    xvfb.once("exit", (code) => reject(new Error(`Xvfb ended (${code}) before it gave a display`)));
    xvfb.once("error", reject);
  });
  return { display: `:${number}`, stop: () => xvfb.kill() };
}

// Starts Chromium with a fresh profile. `windowed`: a real window on a private X display, where
// the browser's rules for sound hold as on a phone (headless Chromium does not enforce them).
// `preferences`: the profile's settings before the start (e.g. blocking every site's storage).
export async function launch({ windowed = false, preferences = null } = {}) {
  const profile = await mkdtemp(join(tmpdir(), "orvane-chromium-"));
  if (preferences) {
    await mkdir(join(profile, "Default"), { recursive: true });
    await writeFile(join(profile, "Default", "Preferences"), JSON.stringify(preferences));
  }
  const display = windowed ? await startDisplay() : null;
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: CHROMIUM,
      headless: !windowed,
      userDataDir: profile,
      protocolTimeout: PATIENCE_SECONDS * 1000,
      env: display ? { ...process.env, DISPLAY: display.display } : process.env,
      // Root in CI has no sandbox; WebGL runs on the CPU (SwiftShader) without a GPU.
      args: ["--no-sandbox", "--disable-dev-shm-usage", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
             "--no-first-run", "--no-default-browser-check", "--password-store=basic"],
    });
  } catch (error) {
    display?.stop();
    throw error;
  }
  return {
    browser,
    async close() {
      await browser.close();
      display?.stop();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

// A server of the build, a browser and its first page on a phone's screen, with the page's
// errors collected in `problems`. `close()` ends them all.
export async function start({ viewport = PHONE, cpuSlowdown = 1, ...options } = {}) {
  if (!existsSync(join(PAGE, "index.html"))) throw new Error(`${PAGE}/index.html is missing: run scripts/web --build-only`);
  await mkdir(OUT, { recursive: true });
  const server = await serve(PAGE);
  const chromium = await launch(options);
  const problems = [];
  const open = async () => {
    const page = await chromium.browser.newPage();
    await page.setViewport(viewport);
    if (cpuSlowdown > 1) await page.emulateCPUThrottling(cpuSlowdown);
    page.on("console", (message) => { if (message.type() === "error") problems.push(`console: ${message.text()}`); });
    page.on("pageerror", (error) => problems.push(`page: ${error.message}`));
    page.on("requestfailed", (request) => problems.push(`request: ${request.url()} ${request.failure()?.errorText}`));
    return page;
  };
  const page = await open();
  return {
    server, chromium, page, problems, open,
    async close() {
      await chromium.close();
      await server.close();
    },
  };
}

// Loads the game in `page` and waits for its first frames.
export async function openGame(page, url) {
  await page.goto(url, { waitUntil: "load" });
  await waitForFrames(page, 10);
}

// Resolves once the game has drawn `count` more frames than it had (reading the stats resets
// the page's frame timings, not its count).
export async function waitForFrames(page, count, seconds = PATIENCE_SECONDS) {
  const start = await page.evaluate(() => window.Module?.orvaneFrameStats?.()?.frames ?? 0);
  await page.waitForFunction(
    (target) => (window.Module?.orvaneFrameStats?.()?.frames ?? 0) >= target,
    { timeout: seconds * 1000, polling: 50 }, start + count);
}

export const dump = (page) => page.evaluate(() => Module.orvaneDump());

// Polls the game's state until `holds` is true of it; fails after `seconds` naming `what`.
export async function waitForState(page, holds, what, seconds = PATIENCE_SECONDS) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const state = await dump(page);
    if (state && holds(state)) return state;
    if (Date.now() > end) {
      // What the game showed instead, for the one who reads the failure.
      const name = what.replace(/[^a-z0-9]+/gi, "-");
      await page.screenshot({ path: join(OUT, `not-seen-${name}.png`) }).catch(() => {});
      await writeFile(join(OUT, `not-seen-${name}.json`), JSON.stringify(state, null, 1)).catch(() => {});
      throw new Error(`${what} did not happen within ${seconds} s (the game's state then: ${OUT}/not-seen-${name}.json)`);
    }
    await sleep(100);
  }
}

// The lines the game shows along the bottom of the screen (its notices), in a dump; a long line
// drawn in two rows is read as one.
export const gameNotices = (state) =>
  state.layout.texts.filter((text) => text.path.startsWith("Notices/")).map((text) => text.text.replaceAll("\n", " "));

// The page (CSS) point of the object at `path`, from its canvas pixels, once it is on the screen:
// the game answers nothing for an object not shown now (the hire button is held back for the
// game's first moments), and a tap is never aimed where the object is not.
export async function pointOf(page, path, seconds = PATIENCE_SECONDS) {
  const found = await page.waitForFunction((p) => {
    const at = window.Module?.orvaneScreenPoint?.(p);
    if (!at) return null;
    const rect = Module.canvas.getBoundingClientRect();
    return { x: rect.left + (at[0] * rect.width) / Module.canvas.width,
             y: rect.top + (at[1] * rect.height) / Module.canvas.height };
  }, { timeout: seconds * 1000, polling: 50 }, path).catch((error) => {
    if (error?.name === "TimeoutError") throw new Error(`no object at ${path} on the screen within ${seconds} s`);
    throw error;
  });
  return found.jsonValue();
}

export async function tap(page, path) {
  const { x, y } = await pointOf(page, path);
  await page.touchscreen.tap(x, y);
}

// Taps the notice's accept button and waits until the notice is gone.
export async function acceptNotice(page) {
  await waitForState(page, (s) => s.screens.includes("PlayerConsentPopup"), "the notice");
  await tap(page, CONSENT_ACCEPT);
  return waitForState(page, (s) => !s.screens.includes("PlayerConsentPopup"), "the notice going");
}

// Taps the hire button and waits for the new miner; one tap hires one miner, never two.
export async function hire(page) {
  const miners = (await dump(page)).workers.length;
  await tap(page, SPAWN_BUTTON);
  const state = await waitForState(page, (s) => s.workers.length > miners, "hiring a miner");
  if (state.workers.length !== miners + 1) throw new Error(`one tap hired ${state.workers.length - miners} miners`);
  return state;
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
