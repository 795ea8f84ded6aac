// Lays out the browser build's page beside the linked module (orvane.js, orvane.wasm,
// orvane.data): index.html with the sizes its loading bar counts, the web app manifest and icon,
// the service worker with its file list and a version named after the files' contents, and a
// gzip and a brotli copy of every file for a server that sends them as they are (web/serve.mjs).
//   node web/finish-page.mjs WEB-SOURCE-FOLDER ICON BUILD-FOLDER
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
write("orvane.webmanifest", readFileSync(join(source, "orvane.webmanifest")));
write("orvane.svg", readFileSync(icon));

const KEPT = ["index.html", ...MODULE, "orvane.webmanifest", "orvane.svg"];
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
