// Serves a folder on 127.0.0.1 as a web server would serve the release: gzip where the browser
// takes it, the right types, 404 for what is not there, never a file outside the folder.
// Usage: node scripts/web_serve.js FOLDER [PORT]   (0 or none: a free port; prints the address)
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.json': 'application/json', '.bmp': 'image/bmp', '.ogg': 'audio/ogg', '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.txt': 'text/plain; charset=utf-8', '.nfo': 'text/plain; charset=utf-8', '.gz': 'application/gzip',
};
// Compressed once per file and kept, as a server with precompressed files would.
const gzipped = new Map();

function serve(root, request, response) {
  const url = new URL(request.url, 'http://127.0.0.1');
  let name = decodeURIComponent(url.pathname);
  if (name.endsWith('/'))
    name += 'index.html';
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404, { 'Content-Type': 'text/plain' });
    response.end('not found\n');
    return;
  }
  const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                    'Cache-Control': 'no-cache' };
  let body = fs.readFileSync(file);
  // Files already compressed go as they are, as web servers send them.
  if (!/\.(gz|ogg|png|jpg)$/.test(file) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
    const key = `${file}:${fs.statSync(file).mtimeMs}`;
    if (!gzipped.has(key))
      gzipped.set(key, zlib.gzipSync(body, { level: 9 }));
    body = gzipped.get(key);
    headers['Content-Encoding'] = 'gzip';
  }
  headers['Content-Length'] = body.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : body);
}

function start(root, port) {
  const folder = path.resolve(root);
  const server = http.createServer((request, response) => serve(folder, request, response));
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (require.main === module) {
  const [root, port] = process.argv.slice(2);
  if (!root) {
    console.error('usage: node scripts/web_serve.js FOLDER [PORT]');
    process.exit(2);
  }
  start(root, Number(port || 0)).then((server) => {
    console.log(`http://127.0.0.1:${server.address().port}/`);
  });
}

module.exports = { start };
