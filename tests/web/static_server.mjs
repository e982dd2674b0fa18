// A static file server on 127.0.0.1 for the browser tests: a page folder on
// a free port, with the types a browser insists on (a .wasm not served as
// application/wasm cannot be compiled while it downloads). The folder can
// be switched (a new build deployed), the server can drop every request
// (the network gone), and it notes what it served and how many bytes. With
// `revalidate` it answers as a static host does, with an ETag and 304 Not
// Modified for a copy the browser already has (bench/ measures with it);
// without, nothing may be cached.
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

export async function startServer(firstFolder, { revalidate = false } = {}) {
  let folder = firstFolder;
  let offline = false;
  const served = [];  // { name, bytes, status }
  const server = http.createServer((request, response) => {
    if (offline) {
      request.socket.destroy();
      return;
    }
    const name = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(folder + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      const headers = { 'Content-Type': Types[path.extname(file)] || 'application/octet-stream' };
      if (revalidate) {
        headers.ETag = `"${crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 16)}"`;
        headers['Cache-Control'] = 'no-cache';
        if (request.headers['if-none-match'] === headers.ETag) {
          served.push({ name: path.basename(file), bytes: 0, status: 304, file });
          response.writeHead(304, headers).end();
          return;
        }
      } else {
        headers['Cache-Control'] = 'no-store';
      }
      served.push({ name: path.basename(file), bytes: bytes.length, status: 200, file });
      response.writeHead(200, headers);
      response.end(bytes);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    serve: (another) => { folder = another; },
    setOffline: (gone) => {
      offline = gone;
      if (gone) server.closeAllConnections();
    },
    served,
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}
