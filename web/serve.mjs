// The browser build's web server: static files from one folder on the loopback address (or the
// host given), each sent as its brotli or gzip copy (made by web/finish-page.mjs) when the
// browser takes that encoding, with validators so that an unchanged file is not sent again.
//   node web/serve.mjs FOLDER [PORT]      serves until stopped (scripts/web)
//   serve(folder, { port, host, compressed }) resolves to { url, close() } once it listens;
//   compressed: false sends every file as it is (for measuring what compression saves).
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
};
// Best first: what a copy's name ends with, and its Content-Encoding.
const ENCODINGS = [[".br", "br"], [".gz", "gzip"]];

async function fileInfo(path) {
  try {
    const info = await stat(path);
    return info.isFile() ? info : null;
  } catch {
    return null;
  }
}

// The encodings the request accepts (a q of 0 refuses one).
function accepted(header) {
  const names = new Set();
  for (const part of String(header ?? "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    if (name && !(q && Number(q.slice(2)) === 0)) names.add(name);
  }
  return names;
}

export function serve(folder, { port = 0, host = "127.0.0.1", compressed = true } = {}) {
  const root = normalize(resolve(folder)) + sep;
  const server = createServer(async (request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    const original = await fileInfo(file);
    if (!original) {
      response.writeHead(404).end();
      return;
    }
    let sent = file, info = original, encoding = null;
    if (compressed) {
      const take = accepted(request.headers["accept-encoding"]);
      for (const [suffix, name] of ENCODINGS) {
        if (!take.has(name)) continue;
        const copy = await fileInfo(file + suffix);
        // A copy older than its file is from an earlier build: never sent.
        if (copy && copy.mtimeMs >= original.mtimeMs) {
          sent = file + suffix; info = copy; encoding = name;
          break;
        }
      }
    }
    const tag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}${encoding ? "-" + encoding : ""}"`;
    const headers = {
      "Content-Type": TYPES[extname(file)] ?? "application/octet-stream",
      // Always asked again, answered by 304 while unchanged: a new build is seen at once.
      "Cache-Control": "no-cache",
      ETag: tag,
      Vary: "Accept-Encoding",
    };
    if (request.headers["if-none-match"] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    try {
      const body = await readFile(sent);
      if (encoding) headers["Content-Encoding"] = encoding;
      headers["Content-Length"] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === "HEAD" ? undefined : body);
    } catch {
      response.writeHead(500).end();
    }
  });
  return new Promise((resolvePromise, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => {
      const address = server.address();
      resolvePromise({
        url: `http://${host}:${address.port}/`,
        close: () => new Promise((done) => { server.closeAllConnections?.(); server.close(done); }),
      });
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node web/serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  const { url } = await serve(folder, { port: Number(port ?? 8080) });
  console.log(`web: serving ${url} (Ctrl-C stops)`);
}
