// The page as an app: its files come compressed and the loading bar counts every one of them, its
// manifest makes it installable as a standalone portrait app with our own icon, and once played
// it plays again with the network gone.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { start, openGame, waitForFrames, dump, acceptNotice, PATIENCE_SECONDS } from "./browser.mjs";

let run, page;
const module = new Map();  // orvane.* file -> its response's Content-Encoding

before(async () => {
  run = await start();
  page = run.page;
  page.on("response", (response) => {
    const name = new URL(response.url()).pathname.slice(1);
    if (/^orvane\.(js|wasm|data)$/.test(name)) module.set(name, response.headers()["content-encoding"] ?? "identity");
  });
  // The loading bar's widths as the page sets them.
  await page.evaluateOnNewDocument(() => {
    window.barWidths = [];
    document.addEventListener("DOMContentLoaded", () => {
      const bar = document.querySelector("#bar > div");
      new MutationObserver(() => barWidths.push(bar.style.width)).observe(bar, { attributes: true });
    });
  });
  await openGame(page, run.server.url);
});

after(async () => { await run?.close(); });

test("the page's files come brotli-compressed and the loading bar counts every one of them to the end", async () => {
  const counted = await page.evaluate(() => PAGE_FILES);
  assert.deepEqual(Object.keys(counted).sort(), [...module.keys()].sort());
  for (const [name, encoding] of module) assert.equal(encoding, "br", name);
  const widths = await page.evaluate(() => barWidths);
  assert.ok(widths.length > 3, `the bar moved ${widths.length} times`);
  assert.equal(parseFloat(widths.at(-1)), 100);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("loading")).display), "none");
});

test("the manifest names the game and our icon, drawn as PNGs too, asks for a standalone portrait app, and the page is installable", async () => {
  const session = await page.createCDPSession();
  const { url, errors, data } = await session.send("Page.getAppManifest");
  assert.ok(url.endsWith("/orvane.webmanifest"), url);
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.equal(manifest.name, "Orvane");
  assert.equal(manifest.display, "standalone");
  assert.equal(manifest.orientation, "portrait");
  assert.deepEqual(manifest.icons.map((icon) => [icon.src, icon.sizes, icon.type]), [
    ["orvane.svg", "any", "image/svg+xml"], ["orvane-192.png", "192x192", "image/png"],
    ["orvane-512.png", "512x512", "image/png"]]);
  const icon = await page.evaluate(() => fetch("orvane.svg").then((r) => r.text()));
  assert.match(icon, /<svg/);
  // Each PNG is an image of the size it is listed at, drawn (not blank): the browser decodes it.
  for (const { src, sizes } of manifest.icons.filter((icon) => icon.type === "image/png")) {
    const drawn = await page.evaluate(async (src) => {
      const image = await createImageBitmap(await (await fetch(src)).blob());
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const middle = context.getImageData(image.width / 2, image.height / 2, 1, 1).data;
      return { size: `${image.width}x${image.height}`, middleAlpha: middle[3] };
    }, src);
    assert.deepEqual(drawn, { size: sizes, middleAlpha: 255 }, src);
  }
  // The service worker must be running for Chromium to call the page installable.
  await page.evaluate(() => navigator.serviceWorker.ready);
  const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
});

test("once played, a reload with the network gone plays the game", async () => {
  await acceptNotice(page);
  // The service worker has kept the files and controls the page (it claims it when ready).
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: PATIENCE_SECONDS * 1000 });
  await page.setOfflineMode(true);
  try {
    await page.reload({ waitUntil: "load" });
    await waitForFrames(page, 10);
    const state = await dump(page);
    assert.ok(!state.screens.includes("PlayerConsentPopup"), "the game kept on the device came back too");
  } finally {
    await page.setOfflineMode(false);
  }
});
