// The web release end to end in one browser engine, one case per run:
//   node tests/web/engine_table_test.js ZIP ENGINE CASE
// ENGINE is chromium, firefox or webkit (engines.js); ZIP is the release
// (build-web/zizidi-<version>-web.zip), unpacked and served here on 127.0.0.1. Skipped (ctest's
// code 77) where the release or the engine is missing. The frames case needs ZIZIDI_CAPTURE (the
// native capture, on an X display); the whole case writes what the console said to
// ZIZIDI_CONSOLE_RECORD, which the console case judges.
'use strict';
const assert = require('assert/strict');
const fs = require('fs');
const path = require('path');
const { engineNames, missing, openPage } = require('./engines.js');
const { addProbe, audioState, audioTime } = require('./page_probe.js');
const { sleep } = require('./private_servers.js');
const { framesMatchCapture, unpackedRelease } = require('./release_frames.js');
const { start } = require('../../scripts/web_serve.js');

const [release, engine, caseName] = process.argv.slice(2);
const page = (expression) => `window.zizidiPage.${expression}`;

let site = '';

// The page at address in a fresh browser; run gets the page and the requests that failed.
async function withPage(address, run) {
  const server = await start(site, 0);
  const failedRequests = [];
  server.on('request', (request, response) => response.on('finish', () => {
    if (response.statusCode >= 400)
      failedRequests.push(`${response.statusCode} ${request.url}`);
  }));
  const tab = await openPage(engine);
  try {
    await tab.goto(`http://127.0.0.1:${server.address().port}/${address}`);
    await run(tab, failedRequests);
  } finally {
    await tab.close();
    server.close();
  }
}

async function waitUntilReady(tab) {
  await tab.waitFor(page('phase === "ready" || window.zizidiPage.phase === "error"'), 90);
  assert.equal(await tab.evaluate(page('error')), '');
}

// Per second of page time over a while: seconds of music played, of the audio context's time,
// and frames shown.
async function progressOver(tab, seconds) {
  const sample = `[${page('audioFramesPlayed')}, ${audioTime}, ${page('framesShown')}]`;
  const before = await tab.evaluate(sample);
  const startedAt = Date.now();
  await sleep(seconds);
  const after = await tab.evaluate(sample);
  const elapsed = (Date.now() - startedAt) / 1000;
  return { music: (after[0] - before[0]) / 44100 / elapsed,
           audioTime: (after[1] - before[1]) / elapsed, frames: after[2] - before[2] };
}

function assertPlaying(progress, what) {
  const shown = `${what}: ${JSON.stringify(progress)}`;
  assert.ok(progress.music > 0.8 && progress.music < 1.2, `music plays at its rate, ${shown}`);
  assert.ok(progress.audioTime > 0.8 && progress.audioTime < 1.2,
            `the audio context's time advances, ${shown}`);
  assert.ok(progress.frames > 5, `frames are shown, ${shown}`);
}

const startGestures = {
  click: (tab) => tab.click(400, 300),
  key: (tab) => tab.pressKey('a'),
};

const cases = {
  // On a desktop viewport a click and a key each start the show with its music: the audio
  // context runs and its time advances with the music the show mixes, and frames are drawn.
  async start() {
    for (const [gesture, startShow] of Object.entries(startGestures)) {
      await withPage('', async (tab) => {
        await waitUntilReady(tab);
        assert.equal(await tab.evaluate(page('audioFramesPlayed')), 0, 'no sound before the start');
        await startShow(tab);
        const startedAt = Date.now();
        await tab.waitFor(page('phase === "playing"'), 5);
        // Measured once the music has surely begun: how late it begins is another row's.
        await tab.waitFor(`${audioState} === "running" && ${page('audioFramesPlayed')} > 22050`, 10)
          .catch(async () => assert.fail(`after a ${gesture} the audio context is ` +
                                         `${await tab.evaluate(audioState)} at ` +
                                         `${await tab.evaluate(audioTime)} s`));
        const heardAfter = (Date.now() - startedAt) / 1000;
        assertPlaying(await progressOver(tab, 2), `after a ${gesture}`);
        console.log(`${gesture}: starts the show with its music (0.5 s of it played ` +
                    `${heardAfter.toFixed(2)} s after the ${gesture})`);
      });
    }
  },

  // A whole run ends by itself under "watch again", which plays it from the start. What the
  // console said from load to the end is kept for the console case.
  async whole() {
    const record = process.env.ZIZIDI_CONSOLE_RECORD;
    if (record)
      fs.rmSync(record, { force: true });
    await withPage('', async (tab, failedRequests) => {
      await waitUntilReady(tab);
      await tab.click(400, 300);
      await tab.waitFor(page('phase === "playing"'), 5);
      await tab.waitFor(page('phase === "ended" || window.zizidiPage.phase === "error"'), 150);
      assert.equal(await tab.evaluate(page('error')), '');
      assert.equal(await tab.evaluate('document.getElementById("ended").hidden'), false);
      const ended = await progressOver(tab, 1);
      assert.equal(ended.frames, 0, 'nothing is drawn after the end');
      const messages = await tab.consoleMessages();
      await tab.evaluate('document.getElementById("again").click()');
      assertPlaying(await progressOver(tab, 2), 'watch again');
      const unpausing = (log) => log.split('FMOD: Unpausing...').length - 1;
      assert.equal(unpausing(await tab.evaluate(page('logText'))), 2, 'the music from its start');
      if (record)
        fs.writeFileSync(record, JSON.stringify({ messages, failedRequests }, null, 1));
    });
  },

  // From load to the end of a whole run (the whole case's record) the console has no warning
  // and no error, and no request failed.
  async console() {
    const record = process.env.ZIZIDI_CONSOLE_RECORD;
    assert.ok(record && fs.existsSync(record),
              `the whole case's console record (ZIZIDI_CONSOLE_RECORD): ${record}`);
    const { messages, failedRequests } = JSON.parse(fs.readFileSync(record, 'utf8'));
    const unclean = messages.filter(({ level }) => level === 'warning' || level === 'error');
    console.log(`${engine}'s console from load to the end (${messages.length} messages):`);
    for (const { level, text } of messages)
      console.log(`  ${level.padEnd(7)} ${text}`);
    console.log(`failed requests: ${failedRequests.join(', ') || 'none'}`);
    assert.deepEqual({ failedRequests, unclean }, { failedRequests: [], unclean: [] },
                     'no request fails, no warning or error on the console');
  },

  // The page's frame at a few moments against the native capture's at the same moments.
  async frames() {
    await framesMatchCapture([3, 24.25, 58, 93], (second, shot) =>
      withPage(`?at=${second}`, async (tab) => {
        await tab.waitFor(page('phase === "frame" || window.zizidiPage.phase === "error"'), 90);
        assert.equal(await tab.evaluate(page('error')), '');
        fs.writeFileSync(shot, await tab.screenshot());
      }));
  },
};

(async () => {
  if (!cases[caseName] || !engineNames.includes(engine) || !release) {
    console.error(`usage: node tests/web/engine_table_test.js ZIP ENGINE CASE ` +
                  `(ENGINE: ${engineNames.join(', ')}; CASE: ${Object.keys(cases).join(', ')});` +
                  ' ZIP from scripts/web_release.sh');
    process.exit(2);
  }
  if (!fs.existsSync(release)) {
    console.log(`${release} is not there: run scripts/web_release.sh first`);
    process.exit(77);
  }
  const lacking = missing(engine);
  if (lacking) {
    console.log(`${engine} cannot run here: ${lacking}`);
    process.exit(77);
  }
  site = unpackedRelease(release);
  addProbe(site);
  await cases[caseName]();
  fs.rmSync(path.dirname(site), { recursive: true, force: true });
  console.log(`${engine} ${caseName}: passed`);
})().catch((error) => {
  console.error(error.stack || error);
  process.exit(1);
});
