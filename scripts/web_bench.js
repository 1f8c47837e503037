// The web release's figures, a benchmark and not a test: what it weighs as served with gzip, how
// soon its first picture appears from a local server, its work per frame in headless Chromium
// (SwiftShader) at the same five show times as the native benchmark (llvmpipe): bytes handed to
// WebGL, draw calls, the page's main-thread time and frames per second, beside the native frames
// per second, and the WebAssembly memory's peak over a run; and on a slow link (1.6 Mbit/s,
// 150 ms, as DevTools emulates it) how soon the poster, the show's loading screen and the start
// screen appear. With --before, the frame figures of another web release (say, one built at the
// branch point) are measured in the same run and printed beside this one's.
// Usage, from the repository root on an X display (for the native side):
//   node scripts/web_bench.js build-web/zizidi-<version>-web [build/programs/bench/zizidi-bench]
//        [--before OTHER_SITE]
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { Browser } = require('../tests/web/browser.js');
const { start } = require('./web_serve.js');
const { framesPerTime, level, meters, nativeFramesPerSecond, showTimes } =
  require('./web_frame_meters.js');

const options = process.argv.slice(2);
const beforeAt = options.indexOf('--before');
const beforeSite = beforeAt >= 0 ? options.splice(beforeAt, 2)[1] : '';
const [site, nativeBench] = options;
const sleep = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

function sizes() {
  const rows = [];
  const walk = (folder) => {
    for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
      const file = path.join(folder, entry.name);
      if (entry.isDirectory())
        walk(file);
      else
        rows.push({ name: path.relative(site, file), raw: fs.statSync(file).size,
                    gzip: zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length });
    }
  };
  walk(site);
  const sum = (filter, key) => rows.filter(filter).reduce((total, row) => total + row[key], 0);
  const downloaded = JSON.parse(fs.readFileSync(path.join(site, 'files.json'))).files.map((file) => file.url);
  const isPage = (row) => ['index.html', 'page.js', 'zizidi.js', 'files.json', 'poster.jpg', 'favicon.png']
    .includes(row.name);
  const isModule = (row) => row.name === 'zizidi.wasm.gz';
  const isData = (row) => downloaded.includes(row.name) && !isModule(row);
  console.log('Download, as served with gzip -9 (as stored, the pictures and the module gzipped, in brackets):');
  for (const [label, filter] of [['page and scripts', isPage], ['module', isModule], ['data', isData]])
    console.log(`  ${label.padEnd(18)} ${megabytes(sum(filter, 'gzip')).padStart(9)}  (${megabytes(sum(filter, 'raw'))})`);
  const all = (row) => isPage(row) || isModule(row) || isData(row);
  console.log(`  ${'all a viewer loads'.padEnd(18)} ${megabytes(sum(all, 'gzip')).padStart(9)}  (${megabytes(sum(all, 'raw'))})`);
  for (const name of ['data/zelk-zizidi.ogg', 'zizidi.wasm.gz', 'zizidi.js'])
    console.log(`    ${name.padEnd(22)} ${megabytes(rows.find((row) => row.name === name).gzip)}`);
}

async function withPage(address, run, { from = site, beforeNavigation = async () => {} } = {}) {
  const server = await start(from, 0);
  const browser = await Browser.launch();
  try {
    await browser.page('Emulation.setDeviceMetricsOverride',
                       { width: 800, height: 600, deviceScaleFactor: 1, mobile: false });
    await beforeNavigation(browser);
    await browser.page('Page.addScriptToEvaluateOnNewDocument', { source: meters });
    await browser.page('Performance.enable');
    await browser.navigate(`http://127.0.0.1:${server.address().port}/${address}`);
    return await run(browser);
  } finally {
    await browser.close();
    server.close();
  }
}

async function firstPicture() {
  const times = [];
  for (let run = 0; run < 3; ++run) {
    times.push(await withPage('', async (browser) => {
      await browser.waitFor('window.zizidiPage.framesShown >= 1', 30);
      return browser.evaluate('window.zizidiPage.firstPictureAt');
    }));
  }
  console.log(`\nFirst picture (the loading screen) after the page's navigation, local server, 3 runs: ` +
              `median ${median(times).toFixed(0)} ms (${times.map((time) => time.toFixed(0)).join(', ')})`);
}

// Seconds from the navigation to the poster's arrival (it is painted in the next frame), the
// show's first frame and the start screen, on 1.6 Mbit/s down and up with 150 ms of
// latency; and the page as it looks 2 s in, for a look.
async function slowLink() {
  const bytesPerSecond = 1.6e6 / 8;
  const times = await withPage('', async (browser) => {
    await new Promise((resolve) => setTimeout(resolve, 2000));
    fs.writeFileSync(path.join(site, '..', 'slow-link-2s.png'), await browser.screenshot());
    await browser.waitFor('window.zizidiPage.phase === "ready"', 120);
    return browser.evaluate(`[performance.getEntriesByName(document.getElementById('poster').src)[0]
      .responseEnd, window.zizidiPage.firstPictureAt, window.zizidiPage.readyAt]`);
  }, { beforeNavigation: async (browser) => {
    await browser.page('Network.enable');
    await browser.page('Network.emulateNetworkConditions', { offline: false, latency: 150,
      downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond });
    await browser.page('Page.addScriptToEvaluateOnNewDocument', { source: `
      const watchReady = setInterval(() => {
        if (window.zizidiPage && window.zizidiPage.phase === 'ready') {
          window.zizidiPage.readyAt = performance.now();
          clearInterval(watchReady);
        }
      }, 20);` });
  } });
  const seconds = (time) => `${(time / 1000).toFixed(1)} s`;
  console.log('\nOn a slow link (1.6 Mbit/s, 150 ms latency), from the navigation: the poster ' +
              `${seconds(times[0])}, the show's loading screen ${seconds(times[1])}, the start ` +
              `screen ${seconds(times[2])} (the page 2 s in: ${path.join(site, '..', 'slow-link-2s.png')})`);
}

// The frames at one show time, from the tenth on (the first ones compile shaders and upload the
// pictures): buffer bytes and draw calls per frame, the main thread's busy time per frame (every
// task of the page's renderer: the show's step in WebAssembly, its WebGL calls, the page's
// scripts) and the frames shown per second.
async function webFrames(time, from) {
  const skipped = 10;
  return withPage(`?at=${time}&frames=${framesPerTime}&level=${level}`, async (browser) => {
    const sample = async () => {
      const { metrics } = await browser.page('Performance.getMetrics');
      const [counts, frames] = await browser.evaluate(
        '[window.zizidiWebGlCounts, window.zizidiPage.stillFramesAt.length]');
      return { ...counts, frames, busy: metrics.find((metric) => metric.name === 'TaskDuration').value };
    };
    await browser.waitFor(`window.zizidiPage.stillFramesAt.length >= ${skipped}`, 120);
    const first = await sample();
    await browser.waitFor(`window.zizidiPage.stillFramesAt.length >= ${framesPerTime}`, 120);
    const last = await sample();
    const shownAt = await browser.evaluate('window.zizidiPage.stillFramesAt');
    const frames = last.frames - first.frames;
    const shown = shownAt.slice(skipped - 1);
    return {
      bytes: (last.bytes - first.bytes) / frames,
      draws: (last.draws - first.draws) / frames,
      mainMs: (last.busy - first.busy) * 1000 / frames,
      fps: (shown.length - 1) * 1000 / (shown[shown.length - 1] - shown[0]),
    };
  }, { from });
}

async function heapPeak() {
  return withPage('', async (browser) => {
    await browser.waitFor('window.zizidiPage.phase === "ready"', 60);
    await browser.click(400, 300);
    await browser.waitFor('window.zizidiPage.phase === "ended"', 150);
    return browser.evaluate('window.Module.HEAP8.length');
  });
}

(async () => {
  if (!site || !fs.existsSync(path.join(site, 'files.json')) ||
      (beforeSite && !fs.existsSync(path.join(beforeSite, 'files.json')))) {
    console.error('usage: node scripts/web_bench.js SITE [NATIVE_BENCH] [--before OTHER_SITE]   ' +
                  '(SITE from scripts/web_release.sh)');
    process.exit(2);
  }
  sizes();
  await firstPicture();
  await slowLink();
  const native = nativeFramesPerSecond(nativeBench);
  console.log(`\nEach frame at level ${level}, frames 10 to ${framesPerTime} at each time, 800 x 600; ` +
              'web: headless Chromium (SwiftShader), frames shown one per animation frame; ' +
              'native: zizidi-bench (llvmpipe)' +
              (beforeSite ? `; before: ${beforeSite}, after: ${site}` : '') + ':');
  const columns = beforeSite ? ['before', 'after'] : ['web'];
  const cell = (values, format) => values.map(format).join(' → ').padStart(beforeSite ? 21 : 12);
  console.log(`  t (s)  ${['bytes to WebGL', 'draw calls', 'main-thread ms', 'frames/s']
    .map((title) => title.padStart(beforeSite ? 21 : 12)).join('  ')}   native frames/s` +
    (beforeSite ? `\n         (${columns.join(' → ')} in each column)` : ''));
  for (const time of showTimes) {
    const runs = [];
    if (beforeSite)
      runs.push(await webFrames(time, beforeSite));
    runs.push(await webFrames(time, site));
    const nativeRate = native.rates && native.rates[time] !== undefined ? native.rates[time].toFixed(1) : '-';
    console.log(`  ${String(time).padStart(5)}  ` + [
      cell(runs.map((run) => run.bytes), (value) => value.toFixed(0)),
      cell(runs.map((run) => run.draws), (value) => value.toFixed(0)),
      cell(runs.map((run) => run.mainMs), (value) => value.toFixed(2)),
      cell(runs.map((run) => run.fps), (value) => value.toFixed(1)),
    ].join('  ') + `   ${nativeRate.padStart(15)}`);
  }
  if (native.memory)
    console.log(`  native peak resident memory: ${native.memory}`);
  console.log(`\nWebAssembly memory after a whole run (it only grows, so this is its peak): ` +
              `${megabytes(await heapPeak())}`);
})().catch((error) => {
  console.error(error.stack || error);
  process.exit(1);
});
