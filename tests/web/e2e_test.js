// The web release end to end in headless Chromium, one case per run:
//   node tests/web/e2e_test.js ZIP CASE
// ZIP is the release (build-web/zizidi-<version>-web.zip), unpacked and served here on
// 127.0.0.1. Run from the repository root; the frames and fit cases need ZIZIDI_CAPTURE (the
// native capture, on an X display), the log case ZIZIDI_SHOW (the native show, on an X display,
// sound to SDL's dummy).
'use strict';
const assert = require('assert/strict');
const { spawn, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { Browser } = require('./browser.js');
const { temporaryFolder } = require('./private_servers.js');
const { framesMatchCapture, psnr, unpackedRelease } = require('./release_frames.js');
const { start } = require('../../scripts/web_serve.js');

const [release, caseName] = process.argv.slice(2);

const sleep = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));
const page = (expression) => `window.zizidiPage.${expression}`;

async function withPage(folder, address, run, { beforePage = '' } = {}) {
  const server = await start(folder, 0);
  const browser = await Browser.launch();
  try {
    await browser.page('Emulation.setDeviceMetricsOverride',
                       { width: 800, height: 600, deviceScaleFactor: 1, mobile: false });
    if (beforePage)
      await browser.page('Page.addScriptToEvaluateOnNewDocument', { source: beforePage });
    const errors = [];
    browser.on('Runtime.exceptionThrown', (event) => errors.push(event.exceptionDetails.text));
    await browser.navigate(`http://127.0.0.1:${server.address().port}/${address}`);
    await run(browser, errors);
  } finally {
    await browser.close();
    server.close();
  }
}

async function startShow(browser) {
  await browser.waitFor(page('phase === "ready" || window.zizidiPage.phase === "error"'), 60);
  assert.equal(await browser.evaluate(page('error')), '');
  await browser.click(400, 300);
  await browser.waitFor(page('phase === "playing"'), 5);
}

// Seconds of music played per second of page time over a while, and frames shown meanwhile.
async function progressOver(browser, seconds) {
  const before = await browser.evaluate(`[${page('audioFramesPlayed')}, ${page('framesShown')}]`);
  await sleep(seconds);
  const after = await browser.evaluate(`[${page('audioFramesPlayed')}, ${page('framesShown')}]`);
  return { music: (after[0] - before[0]) / 44100 / seconds, frames: after[1] - before[1] };
}

let site = '';

const cases = {
  // The loading screen, the start screen with the party's name and dates, a synthetic click that
  // starts music and show (and asks for full screen), then neither a key nor a click restarts
  // it, and a hidden page holds music and clock together.
  async start() {
    await withPage(site, '', async (browser, errors) => {
      await browser.waitFor(page('framesShown >= 1'), 30);
      await browser.waitFor(page('phase === "ready"'), 60);
      const startText = await browser.evaluate('document.getElementById("start").innerText');
      for (const words of ['click or press a key to start', 'moirafest 05', '21 - 23 october 2005'])
        assert.ok(startText.includes(words), `the start screen says "${words}": ${startText}`);
      assert.equal(await browser.evaluate(page('audioFramesPlayed')), 0,
                   'no sound before the click');
      const link = await browser.evaluate(`(() => { const box = document.getElementById('logLink')
        .getBoundingClientRect(); return [box.x + box.width / 2, box.y + box.height / 2]; })()`);
      await browser.click(link[0], link[1]);
      await browser.pressKey('Escape', 'Escape', 27);
      await sleep(0.5);
      assert.equal(await browser.evaluate(page('phase')), 'ready',
                   'neither the log link nor Escape starts it');
      assert.equal(await browser.evaluate('document.getElementById("logView").hidden'), false);
      await startShow(browser);
      assert.equal(await browser.evaluate('document.getElementById("start").hidden'), true);
      const fullScreen = 'document.fullscreenElement === document.documentElement';
      assert.equal(await browser.evaluate(fullScreen), true, 'full screen asked for at the click');
      const playing = await progressOver(browser, 2);
      assert.ok(playing.music > 0.8 && playing.music < 1.2,
                `music plays at its rate: ${playing.music}`);
      assert.ok(playing.frames > 5, `frames are shown: ${playing.frames}`);

      const log = await browser.evaluate(page('logText'));
      await browser.pressKey('a', 'KeyA', 65);
      await browser.click(200, 200);
      await sleep(1);
      assert.equal(await browser.evaluate(page('logText')), log,
                   'a key or a click does not restart the show');
      assert.equal(await browser.evaluate(page('phase')), 'playing');

      const setHidden = (hidden) => browser.evaluate(`Object.defineProperty(document, 'hidden',
        { configurable: true, get: () => ${hidden} });
        document.dispatchEvent(new Event('visibilitychange'))`);
      const clock = 'window.Module.zizidi.clock.now()';
      await setHidden(true);
      await sleep(0.5);
      const clockHidden = await browser.evaluate(clock);
      const hidden = await progressOver(browser, 1.5);
      assert.equal(hidden.music, 0, 'no music while hidden');
      assert.equal(await browser.evaluate(clock), clockHidden, 'the clock stands while hidden');
      await setHidden(false);
      const back = await progressOver(browser, 1.5);
      assert.ok(back.music > 0.8, `music goes on when shown again: ${back.music}`);
      assert.ok(await browser.evaluate(clock) > clockHidden + 1, 'and the clock with it');
      assert.deepEqual(errors, []);
    });
  },

  // The page's log holds the desktop show's lines, the sound driver's name aside.
  async log() {
    const folder = temporaryFolder('web');
    fs.symlinkSync(path.resolve('data'), path.join(folder, 'data'));
    const desktop = spawn(path.resolve(process.env.ZIZIDI_SHOW), ['--window'],
                          { cwd: folder, stdio: 'ignore',
                            env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
    const logFile = path.join(folder, 'demo.log');
    const readLog = () => (fs.existsSync(logFile) ? fs.readFileSync(logFile, 'latin1') : '');
    for (let waited = 0; !readLog().includes('FMOD: Unpausing...') && waited < 60; waited += 0.2)
      await sleep(0.2);
    desktop.kill('SIGTERM');
    await new Promise((resolve) => desktop.on('exit', resolve));
    const desktopLog = readLog().split('FMOD: Stream is openning... waiting 80ms\n').join('');
    fs.rmSync(folder, { recursive: true, force: true });
    assert.ok(desktopLog.startsWith('FMOD: Using dummy\n'), `the desktop's log: ${desktopLog}`);

    await withPage(site, '', async (browser) => {
      await startShow(browser);
      await sleep(2);
      const pageLog = await browser.evaluate(page('logText'));
      assert.equal(pageLog.replace(/^FMOD: Using Web Audio\n/, 'FMOD: Using dummy\n'), desktopLog);
      await browser.evaluate('document.getElementById("logLink").click()');
      const shownLog = await browser.evaluate('document.getElementById("logView").textContent');
      assert.equal(shownLog, pageLog, 'the "log" link shows the same lines');
    });
  },

  // The page's frame at a few moments against the native capture's at the same moments.
  async frames() {
    await framesMatchCapture([3, 24.25, 58, 93], (second, shot) =>
      withPage(site, `?at=${second}`, async (browser) => {
        await browser.waitFor(page('phase === "frame" || window.zizidiPage.phase === "error"'), 60);
        assert.equal(await browser.evaluate(page('error')), '');
        fs.writeFileSync(shot, await browser.screenshot());
      }));
  },

  // Resized to a wide window at twice the pixels, the page fits the picture again: 4:3 between
  // black bars in the screen's real pixels, as the capture draws that size (600 lines high, where
  // the capture's captions are the shipped pictures, as the show's are).
  async fit() {
    const folder = temporaryFolder('web');
    const second = 24.25;
    const capture = spawnSync(path.resolve(process.env.ZIZIDI_CAPTURE),
      ['--frames', '--size', '1066x600', '--from', String(second), '--to', String(second + 0.01),
       '--out', folder],
      { encoding: 'utf8' });
    assert.equal(capture.status, 0, `the capture: ${capture.stderr}`);
    await withPage(site, `?at=${second}&frames=100000`, async (browser) => {
      await browser.waitFor(page('stillFramesAt.length >= 2'), 60);
      await browser.page('Emulation.setDeviceMetricsOverride',
                         { width: 533, height: 300, deviceScaleFactor: 2, mobile: false });
      const resizedAt = await browser.evaluate(page('stillFramesAt.length'));
      await browser.waitFor(page(`stillFramesAt.length >= ${resizedAt + 3}`), 30);
      assert.equal(await browser.evaluate('[canvas.width, canvas.height].join("x")'), '1066x600');
      const shot = path.join(folder, 'page.png');
      fs.writeFileSync(shot, await browser.screenshot());
      const decibels = psnr(shot, path.join(folder, 'frame_000000.png'));
      console.log(`1066 x 600 at ${second} s  PSNR ${decibels.toFixed(2)} dB`);
      assert.ok(decibels >= 35, `the refitted frame matches the capture's: ${decibels} dB`);
    });
    fs.rmSync(folder, { recursive: true, force: true });
  },

  // A release with a caption missing says so on the page instead of starting.
  async missing() {
    const folder = temporaryFolder('web');
    fs.cpSync(site, folder, { recursive: true });
    fs.rmSync(path.join(folder, 'data', 'text5.bmp.gz'));
    await withPage(folder, '', async (browser) => {
      await browser.waitFor(page('phase === "error"'), 60);
      // The show, which goes on without the picture as on the desktop, reaches its end of loading.
      await browser.waitFor(page('logText.includes("FMOD: Unpausing...")'), 60);
      const error = 'document.getElementById("error")';
      const shown = await browser.evaluate(`${error}.hidden ? "" : ${error}.innerText`);
      assert.ok(/data\/text5\.bmp/.test(shown) && /404/.test(shown),
                `the error on the page: ${shown}`);
      assert.equal(await browser.evaluate('document.getElementById("start").hidden'), true,
                   'no start offered');
    });
    fs.rmSync(folder, { recursive: true, force: true });
  },

  // A browser that lacks what the show needs: its fatal end, as on a desktop without a sound
  // device or a GL window, is on the page with the show's reason.
  async unsupported() {
    const table = [
      { lacking: 'delete window.AudioContext; delete window.webkitAudioContext;',
        says: ['FMOD: Init Error!', 'this browser has no Web Audio'] },
      { lacking: 'HTMLCanvasElement.prototype.getContext = function () { return null; };',
        says: ['Error: cannot draw on the page', 'WebGL 2'] },
    ];
    for (const { lacking, says } of table) {
      await withPage(site, '', async (browser) => {
        await browser.waitFor(page('phase === "error"'), 60);
        const shown = await browser.evaluate('document.getElementById("error").innerText');
        for (const words of says)
          assert.ok(shown.includes(words), `without ${lacking} the page says "${words}": ${shown}`);
      }, { beforePage: lacking });
    }
  },

  // A whole run ends by itself, its last picture staying under "watch again", which plays it
  // from the start.
  async whole() {
    await withPage(site, '', async (browser) => {
      await startShow(browser);
      await browser.waitFor(page('phase === "ended"'), 140);
      assert.equal(await browser.evaluate('document.getElementById("ended").hidden'), false);
      const unpausing = (log) => log.split('FMOD: Unpausing...').length - 1;
      assert.equal(unpausing(await browser.evaluate(page('logText'))), 1);
      const ended = await progressOver(browser, 1);
      assert.equal(ended.frames, 0, 'nothing is drawn after the end');
      await browser.evaluate('document.getElementById("again").click()');
      const again = await progressOver(browser, 2);
      assert.ok(again.frames > 5 && again.music > 0.8,
                `watch again plays: ${JSON.stringify(again)}`);
      assert.equal(unpausing(await browser.evaluate(page('logText'))), 2,
                   'the music from its start');
    });
  },

  // "?loop" starts the show again when it ends, as --loop does.
  async loop() {
    await withPage(site, '?loop', async (browser) => {
      await startShow(browser);
      await browser.waitFor(page('logText.split("FMOD: Unpausing...").length === 3'), 140);
      const playing = await progressOver(browser, 2);
      assert.ok(playing.frames > 5 && playing.music > 0.8,
                `the second pass plays: ${JSON.stringify(playing)}`);
      assert.equal(await browser.evaluate(page('phase')), 'playing');
    });
  },
};

(async () => {
  if (!cases[caseName] || !release) {
    console.error(`usage: node tests/web/e2e_test.js ZIP CASE (${Object.keys(cases).join(', ')});` +
                  ' ZIP from scripts/web_release.sh');
    process.exit(2);
  }
  // Skipped (ctest's code 77) until the release is made.
  if (!fs.existsSync(release)) {
    console.log(`${release} is not there: run scripts/web_release.sh first`);
    process.exit(77);
  }
  site = unpackedRelease(release);
  await cases[caseName]();
  fs.rmSync(path.dirname(site), { recursive: true, force: true });
  console.log(`${caseName}: passed`);
})().catch((error) => {
  console.error(error.stack || error);
  process.exit(1);
});
