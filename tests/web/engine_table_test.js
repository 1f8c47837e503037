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
const { badDownloads, serveWrongDownload } = require('./bad_downloads.js');
const { engineNames, missing, openPage, withOneRetryOnHang } = require('./engines.js');
const { addProbe, audioState, audioTime } = require('./page_probe.js');
const { sleep, temporaryFolder } = require('./private_servers.js');
const { framesMatchCapture, unpackedRelease } = require('./release_frames.js');
const { start } = require('../../scripts/web_serve.js');

const [release, engine, caseName] = process.argv.slice(2);
const page = (expression) => `window.zizidiPage.${expression}`;

let site = '';

// The page at url in a fresh browser opened with options (engines.js's openPage).
async function withUrl(url, run, options) {
  const tab = await openPage(engine, options);
  try {
    await tab.goto(url);
    await run(tab);
  } finally {
    await tab.close();
  }
}

// The page at address of the served release in a fresh browser; run gets the page and the
// requests that failed.
async function withPage(address, run, options = {}) {
  const server = await start(site, 0);
  const failedRequests = [];
  server.on('request', (request, response) => response.on('finish', () => {
    if (response.statusCode >= 400)
      failedRequests.push(`${response.statusCode} ${request.url}`);
  }));
  try {
    await withUrl(`http://127.0.0.1:${server.address().port}/${address}`,
                  (tab) => run(tab, failedRequests), options);
  } finally {
    server.close();
  }
}

async function waitUntilReady(tab) {
  await tab.waitFor(page('phase === "ready" || window.zizidiPage.phase === "error"'), 90);
  assert.equal(await tab.evaluate(page('error')), '');
}

// Per second of page time over a while: seconds of music played, of the audio context's time,
// and frames shown. A page without the probe (zizidi.html) is asked for its context itself.
async function progressOver(tab, seconds, contextTime = audioTime) {
  const sample = `[${page('audioFramesPlayed')}, ${contextTime}, ${page('framesShown')}]`;
  const before = await tab.evaluate(sample);
  const startedAt = Date.now();
  await sleep(seconds);
  const after = await tab.evaluate(sample);
  const elapsed = (Date.now() - startedAt) / 1000;
  return { music: (after[0] - before[0]) / 44100 / elapsed,
           audioTime: (after[1] - before[1]) / elapsed, frames: after[2] - before[2] };
}

// Frames are few on a loaded machine drawing a phone's pixels in software: the tap asks for fewer.
function assertPlaying(progress, what, fewestFrames = 6) {
  const shown = `${what}: ${JSON.stringify(progress)}`;
  assert.ok(progress.music > 0.8 && progress.music < 1.2, `music plays at its rate, ${shown}`);
  assert.ok(progress.audioTime > 0.8 && progress.audioTime < 1.2,
            `the audio context's time advances, ${shown}`);
  assert.ok(progress.frames >= fewestFrames, `frames are shown, ${shown}`);
}

// After the gesture: the show playing, the audio context running with half a second of music
// played (how late it began is the sync case's).
async function waitForMusic(tab, gesture, state = audioState, time = audioTime) {
  await tab.waitFor(page('phase === "playing"'), 5);
  await tab.waitFor(`${state} === "running" && ${page('audioFramesPlayed')} > 22050`, 10)
    .catch(async () => assert.fail(`after a ${gesture} the audio context is ` +
                                   `${await tab.evaluate(state)} at ` +
                                   `${await tab.evaluate(time)} s`));
}

// A phone in portrait: its screen in CSS pixels.
const phone = { width: 390, height: 844 };
const frameMilliseconds = 1000 / 60;

function skip(why) {
  console.log(`${engine} ${caseName}: skipped: ${why}`);
  process.exit(77);
}

// Started in the page: at each animation frame, what the show's last frame read (its clock, the
// heard time the page followed) with the audio context's time and output time stamp then.
const sampleFrames = `window.zizidiSamples = []; window.zizidiSampling = true;
  (function sample() {
    const context = window.zizidiPage.audioContext;
    const stamp = context && context.getOutputTimestamp ? context.getOutputTimestamp() : {};
    window.zizidiSamples.push({ now: performance.now(), frame: window.zizidiPage.frame,
                                time: context ? context.currentTime : 0,
                                stamp: [stamp.contextTime || 0, stamp.performanceTime || 0] });
    if (window.zizidiSampling)
      requestAnimationFrame(sample);
  })(); true`;

// The music as heard, as the engine can show it: [context time, performance time] pairs. Where
// the output time stamp is on the page's time base (Chromium, Firefox) it is what the speakers
// get; WebKitGTK's stamp is on another base and it reports no output latency, so there the
// context's time as sampled stands for it, which is the rendered sound, the latency unknown.
// Each engine moves its time in steps (Chromium's stamp 10-23 ms, headless Firefox's every
// 110-170 ms, WebKit's time by its buffer): between steps the page can only carry the last one
// on, so a start or a clock reading may be off by up to the largest step seen beyond a frame.
function heardReference(samples, start) {
  const distinct = (points) =>
    points.filter((point, index) => index === 0 || point[0] !== points[index - 1][0]);
  const stamped = samples.filter((sample) => sample.stamp[0] > 0);
  const offsets = stamped.map((sample) => Math.abs(sample.stamp[1] - sample.now))
    .sort((a, b) => a - b);
  const stampSteps = distinct(stamped.map((sample) => sample.stamp));
  // A loaded Firefox may give no stamp until seconds after the music began: then its context
  // time stands for the heard music too.
  const onPageTime = stamped.length > 10 && offsets[Math.floor(offsets.length / 2)] < 1000 &&
    stampSteps[0][0] < start;
  const steps = onPageTime ? stampSteps
    : distinct(samples.filter((sample) => sample.time > 0)
      .map((sample) => [sample.time, sample.now]));
  const gaps = steps.slice(2).map((point, index) => point[1] - steps[index + 1][1]);
  return { reference: onPageTime ? 'the output time stamp' : 'the context time',
           steps, largestStep: Math.max(0, ...gaps) };
}

// The context time heard at performance time at: between the steps either side of it, or
// carried on from the last one before it.
function heardAt(steps, at) {
  const before = steps.filter((step) => step[1] <= at).pop() || steps[0];
  const next = steps.find((step) => step[1] > at && step[0] > before[0]);
  if (!next || next[1] === before[1])
    return before[0] + (at - before[1]) / 1000;
  return before[0] + (next[0] - before[0]) * (at - before[1]) / (next[1] - before[1]);
}

// The performance time at which the context time reaches seconds.
function heardWhen(steps, seconds) {
  const after = steps.findIndex((step) => step[0] >= seconds);
  assert.ok(after > 0, `the music is heard: ${seconds} s in ${JSON.stringify(steps.slice(-3))}`);
  const [from, to] = [steps[after - 1], steps[after]];
  return from[1] + (to[1] - from[1]) * (seconds - from[0]) / (to[0] - from[0]);
}

// The figures of the start: when the picture moves against when the music is heard, the clock's
// largest distance from the heard music and its largest jump over the first 3 s. The clock's
// reading at the music's start is a float's 0.1. Chromium's stamp is exact between its steps, so
// its slack is none; elsewhere it is the largest step of what stands for the heard music.
function syncFigures(samples, start, clickedAt) {
  const { reference, steps, largestStep } = heardReference(samples, start);
  const musicHeardAt = heardWhen(steps, start);
  const shown = samples.map((sample) => sample.frame)
    .filter((frame, index, all) => frame && (!all[index - 1] || frame.at !== all[index - 1].at));
  const firstMoving = shown.findIndex((frame) => frame.time > 0.1 + 1e-6);
  assert.ok(firstMoving > 0, 'frames before the music and with it');
  const frames = shown.slice(firstMoving).filter((frame) => frame.at < musicHeardAt + 3000);
  let drift = 0;
  let jump = 0;
  frames.forEach((frame, index) => {
    const heardMusic = heardAt(steps, frame.clockReadAt) - start;
    drift = Math.max(drift, Math.abs(frame.time - 0.1 - heardMusic));
    const previous = frames[index - 1];
    if (previous)
      jump = Math.max(jump, Math.abs((frame.time - previous.time) -
                                     (frame.clockReadAt - previous.clockReadAt) / 1000));
  });
  return {
    reference,
    'heard after the click (ms)': musicHeardAt - clickedAt,
    'picture after music (ms)': frames[0].at - musicHeardAt,
    'frame interval there (ms)': frames[0].at - shown[firstMoving - 1].at,
    'largest clock - heard music (ms)': drift * 1000,
    'largest clock jump (ms)': jump * 1000,
    'largest step of the reference (ms)': largestStep,
    slack: engine === 'chromium' ? 0 : largestStep,
    frames: frames.length,
  };
}

// The start screen names the party and its dates and says what to do; neither its log link nor
// Escape starts the show.
async function startScreen(tab) {
  const startText = await tab.evaluate('document.getElementById("start").innerText');
  for (const words of ['click or press a key to start', 'moirafest 05', '21 - 23 october 2005'])
    assert.ok(startText.includes(words), `the start screen says "${words}": ${startText}`);
  const link = await tab.evaluate(`(() => { const box = document.getElementById('logLink')
    .getBoundingClientRect(); return [box.x + box.width / 2, box.y + box.height / 2]; })()`);
  await tab.click(link[0], link[1]);
  await tab.pressKey('Escape');
  await sleep(0.5);
  assert.equal(await tab.evaluate(page('phase')), 'ready',
               'neither the log link nor Escape starts it');
  assert.equal(await tab.evaluate('document.getElementById("logView").hidden'), false);
}

// Once it plays, neither a key nor a click restarts it, and a hidden page holds music and clock.
async function whilePlaying(tab) {
  const log = await tab.evaluate(page('logText'));
  await tab.pressKey('a');
  await tab.click(200, 200);
  await sleep(1);
  assert.equal(await tab.evaluate(page('logText')), log, 'a key or a click does not restart it');
  assert.equal(await tab.evaluate(page('phase')), 'playing');

  const setHidden = (hidden) => tab.evaluate(`Object.defineProperty(document, 'hidden',
    { configurable: true, get: () => ${hidden} });
    document.dispatchEvent(new Event('visibilitychange')); true`);
  const clock = 'window.Module.zizidi.clock.now()';
  await setHidden(true);
  await sleep(0.5);
  const clockHidden = await tab.evaluate(clock);
  const hidden = await progressOver(tab, 1.5);
  assert.equal(hidden.music, 0, 'no music while hidden');
  assert.equal(await tab.evaluate(clock), clockHidden, 'the clock stands while hidden');
  await setHidden(false);
  // The context resumes as slowly as it first started (Firefox's takes 1-2 s here).
  const shownAt = Date.now();
  const played = await tab.evaluate(page('audioFramesPlayed'));
  await tab.waitFor(`${page('audioFramesPlayed')} > ${played}`, 5);
  console.log(`music again ${((Date.now() - shownAt) / 1000).toFixed(2)} s after it is shown`);
  const back = await progressOver(tab, 1.5);
  assert.ok(back.music > 0.8, `music goes on when shown again: ${back.music}`);
  assert.ok(await tab.evaluate(clock) > clockHidden + 1, 'and the clock with it');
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
        await tab.waitFor(page('framesShown >= 1'), 30);
        await waitUntilReady(tab);
        assert.equal(await tab.evaluate(page('audioFramesPlayed')), 0, 'no sound before the start');
        if (gesture === 'click')
          await startScreen(tab);
        await startShow(tab);
        const startedAt = Date.now();
        await waitForMusic(tab, gesture);
        const heardAfter = (Date.now() - startedAt) / 1000;
        assert.equal(await tab.evaluate('document.getElementById("start").hidden'), true);
        assert.deepEqual(await tab.evaluate('window.zizidiProbe.fullScreenAsked'),
                         [{ inGesture: true }], `full screen asked for in the ${gesture}`);
        // Headless Firefox has no window to fill: it answers every request with fullscreenerror.
        if (engine !== 'firefox')
          assert.equal(await tab.evaluate('document.fullscreenElement === ' +
                                          'document.documentElement'),
                       true, `full screen after the ${gesture}`);
        assertPlaying(await progressOver(tab, 2), `after a ${gesture}`);
        if (gesture === 'click')
          await whilePlaying(tab);
        const errors = (await tab.consoleMessages()).filter(({ level }) => level === 'error');
        assert.deepEqual(errors, [], 'no error on the page');
        console.log(`${gesture}: starts the show with its music (0.5 s of it played ` +
                    `${heardAfter.toFixed(2)} s after the ${gesture})`);
      });
    }
  },

  // On a phone-sized touch screen the start panel says "tap to start", and one tap starts the
  // show with its music and asks for full screen: the touch's end is the user activation that
  // lets the context run.
  async tap() {
    if (engine === 'webkit')
      skip('WebKit\'s driver turns touch into mouse events and MiniBrowser\'s window is at least ' +
           '447 pixels wide, so a tap on a phone is tried in Chromium and Firefox only');
    await withPage('', async (tab) => {
      await waitUntilReady(tab);
      const text = await tab.evaluate('document.getElementById("start").innerText');
      assert.ok(text.includes('tap to start'), `the start panel says "tap to start": ${text}`);
      // Only Chromium can be given a notch: the picture keeps clear of it and of the home bar.
      if (engine === 'chromium') {
        const { phoneSafeArea } = require('./engine_chromium.js');
        const box = await tab.evaluate(`(() => { const box = document.getElementById('canvas')
          .getBoundingClientRect(); return [box.y, box.height]; })()`);
        assert.deepEqual(box, [phoneSafeArea.top,
                               phone.height - phoneSafeArea.top - phoneSafeArea.bottom],
                         'the picture clear of the notch and the home bar');
      }
      await tab.tap(phone.width / 2, phone.height / 2);
      await waitForMusic(tab, 'tap');
      const clock = 'window.Module.zizidi.clock.now()';
      const clockBefore = await tab.evaluate(clock);
      const progress = await progressOver(tab, 2);
      progress.clock = (await tab.evaluate(clock) - clockBefore) / 2;
      assertPlaying(progress, 'after a tap', 3);
      assert.ok(progress.clock > 0.8, `the show's clock runs: ${JSON.stringify(progress)}`);
      assert.deepEqual(await tab.evaluate('window.zizidiProbe.fullScreenAsked'),
                       [{ inGesture: true }], 'full screen asked for in the tap');
      console.log(`a tap on a ${phone.width} x ${phone.height} touch screen starts the show ` +
                  `with its music: ${JSON.stringify(progress)}`);
    }, { ...phone, touch: true });
  },

  // Picture and music start together: over the first 3 s against the music as heard, the
  // picture moves from the first frame after the music's start is heard, the clock stays on the
  // heard music and never jumps.
  async sync() {
    await withPage('', async (tab) => {
      await waitUntilReady(tab);
      await tab.evaluate(sampleFrames);
      await tab.click(400, 300);
      await sleep(4.5);
      const samples = await tab.evaluate('window.zizidiSampling = false; window.zizidiSamples');
      const start = await tab.evaluate(page('musicStartedAt'));
      const clickedAt = await tab.evaluate(page('startedAt'));
      const figures = syncFigures(samples, start, clickedAt);
      console.log(`${engine}'s start against ${figures.reference}:`);
      console.table(figures);
      assert.ok(figures.frames > 20, `frames over 3 s: ${figures.frames}`);
      const { slack } = figures;
      assert.ok(figures['picture after music (ms)'] >= -slack - 1 &&
                figures['picture after music (ms)'] <= figures['frame interval there (ms)'] + slack,
                'the picture starts at the first frame after the music is heard');
      assert.ok(figures['largest clock - heard music (ms)'] < frameMilliseconds + slack,
                'the clock on the heard music');
      assert.ok(figures['largest clock jump (ms)'] < 2, 'no clock jump');
    });
  },

  // From a folder on disk: zizidi.html plays, music and picture, with nothing to download;
  // index.html says what to do instead, except in Firefox, which lets a page from disk read the
  // files beside it, and so plays it.
  async disk() {
    const single = path.join(site, 'zizidi.html');
    assert.ok(fs.statSync(single).size <= 4.5e6, `zizidi.html: ${fs.statSync(single).size} bytes`);
    const ownContext = page('audioContext');
    const state = `(${ownContext} ? ${ownContext}.state : "none")`;
    const time = `(${ownContext} ? ${ownContext}.currentTime : 0)`;
    const plays = async (tab, what) => {
      await waitUntilReady(tab);
      await tab.click(400, 300);
      await waitForMusic(tab, `click on ${what}`, state, time);
      const progress = await progressOver(tab, 2, time);
      assertPlaying(progress, what);
      const unclean = (await tab.consoleMessages())
        .filter(({ level }) => level === 'warning' || level === 'error');
      assert.deepEqual(unclean, [], `${what}: no warning or error on the console`);
      console.log(`${what} from disk plays: ${JSON.stringify(progress)}`);
    };
    await withUrl(`file://${single}`, (tab) => plays(tab, 'zizidi.html'));
    await withUrl(`file://${path.join(site, 'index.html')}`, async (tab) => {
      if (engine === 'firefox') {
        await plays(tab, 'index.html');
        return;
      }
      await tab.waitFor(page('phase === "error"'), 30);
      const shown = await tab.evaluate('document.getElementById("error").innerText');
      console.log(`index.html from disk says: ${JSON.stringify(shown)}`);
      assert.ok(shown.includes('open zizidi.html beside it instead, or put the folder on a web ' +
                               'server'), `index.html from disk says what to do: ${shown}`);
    });
  },

  // Each wrong download is named on the page with its file and reason, and the page does not
  // hang; a picture too large is refused by the show as on the desktop, and it starts without it.
  async badinput() {
    const shownError = '(() => { const box = document.getElementById("error");' +
      ' return box.hidden ? "" : box.innerText; })()';
    for (const row of badDownloads) {
      const folder = temporaryFolder();
      await serveWrongDownload(row, site, folder, (address) => withUrl(address, async (tab) => {
        await tab.waitFor(page('phase === "ready" || window.zizidiPage.phase === "error"'), 90);
        const shown = await tab.evaluate(shownError);
        console.log(`${row.what}: ${JSON.stringify(shown)}`);
        if (row.logLine) {
          assert.equal(shown, '', `${row.what}: no error on the page`);
          const log = await tab.evaluate(page('logText'));
          assert.ok(log.includes(row.logLine),
                    `${row.what}: the desktop's line in the log: ${log}`);
          assert.ok(log.includes('ESDevILTexture: Loading->./data/text6.bmp'),
                    `${row.what}: the loading goes on`);
          return;
        }
        for (const words of row.says)
          assert.ok(shown.includes(words), `${row.what}: the page says "${words}": ${shown}`);
        assert.equal(await tab.evaluate('document.getElementById("start").hidden'), true,
                     `${row.what}: no start offered`);
      }));
      fs.rmSync(folder, { recursive: true, force: true });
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
      const unpausing = (log) => log.split('FMOD: Unpausing...').length - 1;
      assert.equal(unpausing(await tab.evaluate(page('logText'))), 1, 'one playing');
      const ended = await progressOver(tab, 1);
      assert.equal(ended.frames, 0, 'nothing is drawn after the end');
      const messages = await tab.consoleMessages();
      await tab.evaluate('document.getElementById("again").click()');
      assertPlaying(await progressOver(tab, 2), 'watch again');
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
  await withOneRetryOnHang(cases[caseName]);
  fs.rmSync(path.dirname(site), { recursive: true, force: true });
  console.log(`${engine} ${caseName}: passed`);
})().catch((error) => {
  console.error(error.stack || error);
  process.exit(1);
});
