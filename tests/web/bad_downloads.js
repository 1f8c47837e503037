// The bad-input table's wrong downloads, for the engine table: each row changes a copy of the
// release (change) or has the server answer a web page for one file (htmlFor), and says what the
// page must show, or the desktop's log line where the show refuses a picture and goes on.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const { start } = require('../../scripts/web_serve.js');

// The folder served on 127.0.0.1, its address to the run.
async function withServer(folder, run) {
  const server = await start(folder, 0);
  try {
    await run(`http://127.0.0.1:${server.address().port}/`);
  } finally {
    server.close();
  }
}

// Like the release's server, except that it answers a web page for one file, as a site that
// answers every address it does not know with its front page.
async function withServerAnsweringHtmlFor(folder, name, run) {
  await withServer(folder, async (address) => {
    const server = http.createServer((request, response) => {
      if (request.url === `/${name}`) {
        response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
        response.end('<!doctype html><title>Not here</title><p>Welcome to our party!</p>\n');
        return;
      }
      http.get(new URL(request.url, address), { headers: request.headers }, (answer) => {
        response.writeHead(answer.statusCode, answer.headers);
        answer.pipe(response);
      });
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    try {
      await run(`http://127.0.0.1:${server.address().port}/`);
    } finally {
      server.close();
    }
  });
}

// A whole 1-bit BMP of that many pixels a side (4 MB per 8192 x 8192, gzipped to a few KB): what
// the image layer would decode to four bytes a pixel unless the header check refuses it first.
function blackBmp(side) {
  const rowBytes = Math.ceil(side / 32) * 4;
  const pixelsAt = 14 + 40 + 8;
  const file = Buffer.alloc(pixelsAt + rowBytes * side);
  file.write('BM', 0, 'latin1');
  file.writeUInt32LE(file.length, 2);
  file.writeUInt32LE(pixelsAt, 10);
  file.writeUInt32LE(40, 14);
  file.writeInt32LE(side, 18);
  file.writeInt32LE(side, 22);
  file.writeUInt16LE(1, 26);
  file.writeUInt16LE(1, 28);
  file.writeUInt32LE(0x00ffffff, 58);
  return file;
}

const gzipped = (bytes) => zlib.gzipSync(bytes, { level: 9 });

const badDownloads = [
  { what: 'a whole 16384 x 16384 picture',
    change: (folder) => fs.writeFileSync(path.join(folder, 'data/text5.bmp.gz'),
                                         gzipped(blackBmp(16384))),
    logLine: 'ERROR: picture too large ./data/text5.bmp\r\n' },
  { what: 'a cut .gz picture',
    change: (folder) => {
      const file = path.join(folder, 'data/text5.bmp.gz');
      fs.writeFileSync(file, fs.readFileSync(file).subarray(0, 5000));
    },
    says: ['data/text5.bmp.gz is damaged', 'cut short or corrupt'] },
  { what: 'a module that is not WebAssembly',
    change: (folder) => fs.writeFileSync(path.join(folder, 'zizidi.wasm.gz'),
                                         gzipped(Buffer.from('#!/bin/sh\necho hello\n'))),
    says: ['zizidi.wasm.gz is not a WebAssembly module', 'it begins with "#!/bin/s"'] },
  { what: 'a files.json that is not JSON',
    change: (folder) => fs.writeFileSync(path.join(folder, 'files.json'), '{"files": [\n'),
    says: ['files.json is not JSON'] },
  { what: 'a files.json of something else',
    change: (folder) => fs.writeFileSync(path.join(folder, 'files.json'), '{"files": 3}\n'),
    says: ['files.json is not the list of the intro\'s files'] },
  { what: 'a server answering a web page for a picture', htmlFor: 'data/text9.bmp.gz',
    says: ['data/text9.bmp.gz could not be downloaded',
           'the server answered with a web page (text/html; charset=utf-8)'] },
  { what: 'a server answering a web page for files.json', htmlFor: 'files.json',
    says: ['files.json could not be downloaded', 'the server answered with a web page'] },
];

// The row's release, a changed copy of site in folder, served; its address to the run.
function serveWrongDownload(row, site, folder, run) {
  fs.cpSync(site, folder, { recursive: true });
  if (row.change)
    row.change(folder);
  return row.htmlFor ? withServerAnsweringHtmlFor(folder, row.htmlFor, run)
    : withServer(folder, run);
}

module.exports = { badDownloads, serveWrongDownload, withServer };
