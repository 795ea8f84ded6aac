// Lays out the browser build's page beside the linked module (orvane.js, orvane.wasm,
// orvane.data): index.html with the sizes its loading bar counts, the web app manifest and its
// icons (our SVG, and PNG copies of it at the sizes a phone's home screen asks for), the service worker with its file list and a version named after the files' contents, and a
// gzip and a brotli copy of every file for a server that sends them as they are (web/serve.mjs).
//   node web/finish-page.mjs WEB-SOURCE-FOLDER ICON BUILD-FOLDER
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const [source, icon, out] = process.argv.slice(2);
if (!out) {
  console.error("usage: node web/finish-page.mjs WEB-SOURCE-FOLDER ICON BUILD-FOLDER");
  process.exit(2);
}
// A placeholder the build fills in must be there exactly once, or the page would ship unfilled.
function fill(text, placeholder, value, file) {
  const parts = text.split(placeholder);
  if (parts.length !== 2) throw new Error(`${file}: expected "${placeholder}" once, found it ${parts.length - 1} times`);
  return parts.join(value);
}
const write = (name, bytes) => writeFileSync(join(out, name), bytes);

const MODULE = ["orvane.js", "orvane.wasm", "orvane.data"];
const sizes = Object.fromEntries(MODULE.map((name) => [name, readFileSync(join(out, name)).length]));
const pageSource = join(source, "index.html");
write("index.html", fill(readFileSync(pageSource, "utf8"), "{/*page files*/}", JSON.stringify(sizes), pageSource));
const manifestSource = join(source, "orvane.webmanifest");
const manifestText = readFileSync(manifestSource, "utf8");
write("orvane.webmanifest", manifestText);
write("orvane.svg", readFileSync(icon));

// Every icon the manifest names is made here: the SVG as it is, a PNG drawn from it at its size
// (where a phone makes its home-screen icon from a PNG only).
const icons = [];
for (const { src, sizes, type } of JSON.parse(manifestText).icons ?? []) {
  icons.push(src);
  if (src === "orvane.svg") continue;
  const size = /^(\d+)x\1$/.exec(sizes ?? "")?.[1];
  if (type !== "image/png" || !size || !src.endsWith(".png"))
    throw new Error(`${manifestSource}: icon ${src}: expected orvane.svg or a square PNG with its sizes ("192x192")`);
  let png;
  try {
    png = execFileSync("rsvg-convert", ["--width", size, "--height", size, "--format", "png", icon]);
  } catch (error) {
    throw new Error(`${src}: drawing ${icon} at ${size} px with rsvg-convert failed (scripts/install-deps installs it): ${error.message}`);
  }
  write(src, png);
}

const KEPT = ["index.html", ...MODULE, "orvane.webmanifest", ...icons];
const hash = createHash("sha256");
for (const name of KEPT) hash.update(name).update(readFileSync(join(out, name)));
const workerSource = join(source, "service-worker.js");
let worker = readFileSync(workerSource, "utf8");
worker = fill(worker, "/*version*/", hash.digest("hex").slice(0, 16), workerSource);
worker = fill(worker, "[/*files*/]", JSON.stringify(["./", ...KEPT]), workerSource);
write("service-worker.js", worker);

for (const name of [...KEPT, "service-worker.js"]) {
  const bytes = readFileSync(join(out, name));
  write(`${name}.gz`, gzipSync(bytes, { level: 9 }));
  write(`${name}.br`, brotliCompressSync(bytes, { params: {
    [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
    [constants.BROTLI_PARAM_LGWIN]: constants.BROTLI_MAX_WINDOW_BITS,
    [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
  } }));
}
