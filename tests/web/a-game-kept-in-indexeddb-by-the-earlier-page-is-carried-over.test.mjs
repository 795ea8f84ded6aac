// A player of the earlier page has his data folder in IndexedDB, where emscripten's IDBFS kept it
// (the database named after the data folder, its "FILE_DATA" store of records keyed by path). The
// page carries those files over to localStorage on its first start and the game goes on from
// them; the old store is left as it was.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { start, launch, openGame, acceptNotice, hire, dump, waitForFrames, PATIENCE_SECONDS } from "./browser.mjs";

const closing = [];
after(async () => { for (const close of closing.reverse()) await close(); });

// The data folder as IDBFS writes it: a record for the folder and one per file, each with its
// mode and time, the file's bytes as a Uint8Array.
async function seedEarlierStore(page, files) {
  await page.evaluate((files) => new Promise((resolve, reject) => {
    const request = indexedDB.open("/data", 21);
    request.onupgradeneeded = () => {
      const store = request.result.createObjectStore("FILE_DATA");
      store.createIndex("timestamp", "timestamp", { unique: false });
    };
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const transaction = db.transaction(["FILE_DATA"], "readwrite");
      const store = transaction.objectStore("FILE_DATA");
      const now = new Date();
      store.put({ timestamp: now, mode: 0o40777 }, "/data");
      for (const [name, text] of Object.entries(files)) {
        const bytes = Uint8Array.from(text, (c) => c.charCodeAt(0));
        store.put({ timestamp: now, mode: 0o100666, contents: bytes }, `/data/${name}`);
      }
      transaction.oncomplete = () => { db.close(); resolve(); };
      transaction.onerror = () => reject(transaction.error);
    };
  }), files);
}

const earlierStoreNames = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const request = indexedDB.open("/data");
  request.onerror = () => reject(request.error);
  request.onsuccess = () => {
    const keys = request.result.transaction(["FILE_DATA"]).objectStore("FILE_DATA").getAllKeys();
    keys.onsuccess = () => { request.result.close(); resolve(keys.result.sort()); };
    keys.onerror = () => reject(keys.error);
  };
}));

test("a game the earlier page kept in IndexedDB is played on from where it was, and the old store stays", async () => {
  // A saved game with a hired miner, as the game writes it.
  const run = await start();
  closing.push(() => run.close());
  await openGame(run.page, run.server.url);
  await acceptNotice(run.page);
  const saved = await hire(run.page);
  await run.page.evaluate(() => Module.ccall("orvane_page_hidden", null, [], []));
  await run.page.waitForFunction(() => {
    const files = JSON.parse(localStorage.getItem("orvane-data-folder") ?? "{}");
    return Object.keys(files).some((name) => name.startsWith("savegame"));
  }, { timeout: PATIENCE_SECONDS * 1000, polling: 100 });
  const files = await run.page.evaluate(() => JSON.parse(localStorage.getItem("orvane-data-folder")));

  // A fresh profile whose only data folder is the earlier page's IndexedDB store.
  const earlier = await launch();
  closing.push(() => earlier.close());
  const page = await earlier.browser.newPage();
  // Any file of the page's origin that does not start the game (its favicon is asked for and
  // missing, so the page's problems are collected from the game's start on).
  await page.goto(new URL("orvane.webmanifest", run.server.url).href);
  await seedEarlierStore(page, files);
  const seeded = await earlierStoreNames(page);
  assert.equal(await page.evaluate(() => localStorage.getItem("orvane-data-folder")), null);
  const problems = [];
  page.on("console", (message) => { if (message.type() === "error") problems.push(`console: ${message.text()}`); });
  page.on("pageerror", (error) => problems.push(`page: ${error.message}`));

  await openGame(page, run.server.url);
  await waitForFrames(page, 5);
  const back = await dump(page);
  assert.equal(back.workers.length, saved.workers.length, "the miners after the carry-over");
  assert.ok(back.gold >= saved.gold, `the gold after the carry-over: ${back.gold}, saved ${saved.gold}`);
  assert.ok(!back.screens.includes("PlayerConsentPopup"), "the answer to the notice was carried over");

  const carried = await page.evaluate(() => JSON.parse(localStorage.getItem("orvane-data-folder") ?? "{}"));
  for (const name of Object.keys(files)) assert.ok(name in carried, `${name} is kept in localStorage`);
  assert.deepEqual(await earlierStoreNames(page), seeded, "the old store is left as it was");

  // From now on the page plays what localStorage keeps: a reload still has the miner.
  await page.reload({ waitUntil: "load" });
  await waitForFrames(page, 5);
  assert.equal((await dump(page)).workers.length, saved.workers.length, "the miners after a reload");
  assert.deepEqual(problems, []);
  assert.deepEqual(run.problems, []);
});
