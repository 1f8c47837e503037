// What the end-to-end tests share about the release and its pictures: the zip unpacked as a
// viewer unpacks it, and the page's frames against the native capture's (ffmpeg's PSNR).
'use strict';
const assert = require('assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { temporaryFolder } = require('./private_servers.js');

// The release as a viewer gets it: the zip unpacked into a folder of its own, served as it is.
function unpackedRelease(zip) {
  const folder = temporaryFolder('web');
  const unpack = spawnSync('cmake', ['-E', 'tar', 'xf', path.resolve(zip)],
                           { cwd: folder, encoding: 'utf8' });
  assert.equal(unpack.status, 0, `unpacking ${zip}: ${unpack.stderr}`);
  const [top] = fs.readdirSync(folder);
  return path.join(folder, top);
}

function psnr(first, second) {
  const run = spawnSync('ffmpeg', ['-hide_banner', '-i', first, '-i', second, '-lavfi', 'psnr',
                                   '-f', 'null', '-'], { encoding: 'utf8' });
  const found = /average:([0-9.]+|inf)/.exec(run.stderr);
  assert.ok(found, `ffmpeg's PSNR of ${first} and ${second}: ${run.stderr.slice(-500)}`);
  return found[1] === 'inf' ? Infinity : Number(found[1]);
}

// The page's frame at each of seconds, which shoot(second, file) writes as a PNG, against the
// frame ZIZIDI_CAPTURE makes of that moment: at least 35 dB apart each.
async function framesMatchCapture(seconds, shoot) {
  const folder = temporaryFolder('frames');
  const results = [];
  for (const second of seconds) {
    const frames = path.join(folder, `capture-${second}`);
    const capture = spawnSync(path.resolve(process.env.ZIZIDI_CAPTURE),
      ['--frames', '--from', String(second), '--to', String(second + 0.01), '--out', frames],
      { encoding: 'utf8' });
    assert.equal(capture.status, 0, `the capture at ${second} s: ${capture.stderr}`);
    const shot = path.join(folder, `page-${second}.png`);
    await shoot(second, shot);
    results.push({ second, psnr: psnr(shot, path.join(frames, 'frame_000000.png')) });
  }
  for (const { second, psnr: decibels } of results)
    console.log(`${String(second).padStart(6)} s  PSNR ${decibels.toFixed(2)} dB`);
  for (const { second, psnr: decibels } of results)
    assert.ok(decibels >= 35,
              `the page's frame at ${second} s matches the capture's: ${decibels} dB`);
  fs.rmSync(folder, { recursive: true, force: true });
}

module.exports = { framesMatchCapture, psnr, unpackedRelease };
