// A static file server on 127.0.0.1 for the browser tests: a page folder on
// a free port, with the types a browser insists on (a .wasm not served as
// application/wasm cannot be compiled while it downloads). The folder can
// be switched (a new build deployed), the server can drop every request
// (the network gone), and it notes what it served and how many bytes.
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

export async function startServer(firstFolder) {
  let folder = firstFolder;
  let offline = false;
  const served = [];  // { name, bytes }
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
      served.push({ name: path.basename(file), bytes: bytes.length });
      response.writeHead(200, {
        'Content-Type': Types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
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
