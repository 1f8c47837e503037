// The web release's work per frame in each browser engine of Debian's packages (Chromium,
// Firefox ESR, WebKitGTK, driven through tests/web/engines.js), a benchmark and not a test: at
// the native benchmark's five show times, frames 10 to 60 of the "?at=" frame, the bytes handed
// to WebGL and the draw calls per frame, the page's main-thread time per frame (each animation
// frame's callback timed with performance.now() inside the page: the show's step, its WebAssembly
// and WebGL calls) and the frames shown per second, beside the native benchmark's frames per
// second. The meters (web_frame_meters.js) go into the <head> of a copy of the page, so that
// they run before its own scripts in every engine. An engine not installed is named and left
// out. With --before, another web release's frames are measured in the same run and printed
// beside this one's.
// Usage, from the repository root on an X display (for the native side):
//   node scripts/web_engines_bench.js build-web/zizidi-<version>-web
//        [build/programs/bench/zizidi-bench] [--before OTHER_SITE] [--engines firefox,webkit]
'use strict';
const fs = require('fs');
const path = require('path');
const { engineNames, missing } = require('../tests/web/engines.js');
const { temporaryFolder } = require('../tests/web/private_servers.js');
const { withServedPage } = require('../tests/web/served_page.js');
const { framesPerTime, level, meters, nativeFramesPerSecond, showTimes } =
  require('./web_frame_meters.js');

const options = process.argv.slice(2);
const take = (name) => {
  const at = options.indexOf(name);
  return at >= 0 ? options.splice(at, 2)[1] : '';
};
const beforeSite = take('--before');
const chosenEngines = take('--engines');
const engines = chosenEngines ? chosenEngines.split(',') : engineNames;
const [site, nativeBench] = options;
const skipped = 10;

// A copy of the site with the meters first in its page's <head>.
function meteredCopy(from) {
  const folder = path.join(temporaryFolder('bench'), 'site');
  fs.cpSync(from, folder, { recursive: true });
  const page = path.join(folder, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8')
    .replace(/<head>/i, `<head><script>${meters}</script>`));
  return folder;
}

// Frames skipped to frame framesPerTime at one show time in one engine: bytes and draws per
// frame, main-thread milliseconds per frame and frames shown per second.
async function webFrames(engine, folder, time) {
  const address = `?at=${time}&frames=${framesPerTime}&level=${level}`;
  return withServedPage(engine, folder, address, async (tab) => {
    const sample = '[window.zizidiWebGlCounts, window.zizidiFrameWork, ' +
      'window.zizidiPage.stillFramesAt.length]';
    await tab.waitFor(`window.zizidiPage.stillFramesAt.length >= ${skipped}`, 120);
    const [firstCounts, firstWork, firstFrames] = await tab.evaluate(sample);
    await tab.waitFor(`window.zizidiPage.stillFramesAt.length >= ${framesPerTime}`, 120);
    const [lastCounts, lastWork, lastFrames] = await tab.evaluate(sample);
    const shownAt = (await tab.evaluate('window.zizidiPage.stillFramesAt')).slice(skipped - 1);
    const frames = lastFrames - firstFrames;
    return {
      bytes: (lastCounts.bytes - firstCounts.bytes) / frames,
      draws: (lastCounts.draws - firstCounts.draws) / frames,
      mainMs: (lastWork.milliseconds - firstWork.milliseconds) / (lastWork.frames - firstWork.frames),
      fps: (shownAt.length - 1) * 1000 / (shownAt[shownAt.length - 1] - shownAt[0]),
    };
  });
}

(async () => {
  const unknown = engines.filter((engine) => !engineNames.includes(engine));
  if (!site || !fs.existsSync(path.join(site, 'files.json')) || unknown.length ||
      (beforeSite && !fs.existsSync(path.join(beforeSite, 'files.json')))) {
    console.error('usage: node scripts/web_engines_bench.js SITE [NATIVE_BENCH] ' +
                  `[--before OTHER_SITE] [--engines ${engineNames.join(',')}]   ` +
                  '(SITE from scripts/web_release.sh)');
    process.exit(2);
  }
  const sites = (beforeSite ? [beforeSite, site] : [site]).map(meteredCopy);
  const native = nativeFramesPerSecond(nativeBench);
  console.log(`Each frame at level ${level}, frames ${skipped} to ${framesPerTime} at each time, ` +
              '800 x 600, one per animation frame; main-thread ms: each animation frame\'s ' +
              'callback timed in the page; native: zizidi-bench' +
              (beforeSite ? `; before: ${beforeSite}, after: ${site}` : '') + '.');
  const width = beforeSite ? 21 : 12;
  const cell = (runs, key, digits) => runs.map((run) => run[key].toFixed(digits)).join(' → ')
    .padStart(width);
  for (const engine of engines) {
    const absent = missing(engine);
    if (absent) {
      console.log(`\n${engine}: not measured, ${absent}`);
      continue;
    }
    console.log(`\n${engine}:\n  t (s)  ` + ['bytes to WebGL', 'draw calls', 'main-thread ms',
      'frames/s'].map((title) => title.padStart(width)).join('  ') + '   native frames/s');
    for (const time of showTimes) {
      const runs = [];
      for (const folder of sites)
        runs.push(await webFrames(engine, folder, time));
      const nativeRate = native.rates && native.rates[time] !== undefined
        ? native.rates[time].toFixed(1) : '-';
      console.log(`  ${String(time).padStart(5)}  ` + [cell(runs, 'bytes', 0),
        cell(runs, 'draws', 0), cell(runs, 'mainMs', 2), cell(runs, 'fps', 1)].join('  ') +
        `   ${nativeRate.padStart(15)}`);
    }
  }
  for (const folder of sites)
    fs.rmSync(path.dirname(folder), { recursive: true, force: true });
})().catch((error) => {
  console.error(error.stack || error);
  process.exit(1);
});
