// The web release end to end in headless Chromium, the cases beside the engine table's (which
// runs the start gestures, the whole run, frames, disk and bad input in every engine), one case
// per run:
//   node tests/web/e2e_test.js ZIP CASE
// ZIP is the release (build-web/zizidi-<version>-web.zip), unpacked and served here on
// 127.0.0.1. Run from the repository root; the fit and contextloss cases need ZIZIDI_CAPTURE (the
// native capture, on an X display), the log case ZIZIDI_SHOW (the native show, on an X display,
// sound to SDL's dummy).
'use strict';
const assert = require('assert/strict');
const { spawn, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { Browser } = require('./browser.js');
const { temporaryFolder } = require('./private_servers.js');
const { psnr, unpackedRelease } = require('./release_frames.js');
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

// Seconds of music heard per second of page time over a while, frames shown meanwhile and how
// far the show's clock moved.
async function progressOver(browser, seconds) {
  const read = `[${page('audioFramesPlayed')}, ${page('framesShown')},
                 window.Module.zizidi.clock.now()]`;
  const before = await browser.evaluate(read);
  await sleep(seconds);
  const after = await browser.evaluate(read);
  return { music: (after[0] - before[0]) / 44100 / seconds, frames: after[1] - before[1],
           clock: after[2] - before[2] };
}

// Records on the audio thread, for each render quantum of the context, the peak of what the
// page's music sends to the speakers, so that a test sees what was heard: an AudioWorklet beside
// the output, fed by every source the page connects to it.
const heardRecorder = `(() => {
  const processor = \`class Recorder extends AudioWorkletProcessor {
    constructor() { super(); this.peaks = []; this.first = -1; }
    process(inputs) {
      let peak = 0;
      for (const channel of inputs[0])
        for (const value of channel)
          peak = Math.max(peak, Math.abs(value));
      if (this.first < 0)
        this.first = currentFrame;
      this.peaks.push(peak);
      if (this.peaks.length === 32) {
        this.port.postMessage([this.first, this.peaks]);
        this.peaks = [];
        this.first = -1;
      }
      return true;
    }
  }
  registerProcessor('recorder', Recorder);\`;
  const url = URL.createObjectURL(new Blob([processor], { type: 'text/javascript' }));
  window.heard = { quanta: [], track: null };
  const Context = window.AudioContext;
  window.AudioContext = class extends Context {
    constructor(...options) {
      super(...options);
      this.audioWorklet.addModule(url).then(() => {
        this.recorder = new AudioWorkletNode(this, 'recorder');
        this.recorder.port.onmessage = ({ data }) => window.heard.quanta.push(data);
        this.recorder.connect(this.destination);
      });
    }
  };
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (this instanceof AudioBufferSourceNode && this.buffer.length > 1 && this.context.recorder) {
      connect.call(this, this.context.recorder);
      window.heard.track = this.buffer;
    }
    return connect.call(this, target, ...rest);
  };
})();`;

// The page's frames over a while, each with the show's readings and the output's time stamp
// sampled then: [performance.now(), what the show's frame read (time, play position, and the
// heard time the page followed), context time at the speakers, at performance time, and the
// latencies the context reports].
async function sampleFrames(browser, seconds) {
  await browser.evaluate(`window.samples = []; window.sampling = true;
    (function sample() {
      const context = window.zizidiPage.audioContext;
      const stamp = context.getOutputTimestamp();
      window.samples.push({ now: performance.now(), frame: window.zizidiPage.frame,
                            stamp: [stamp.contextTime, stamp.performanceTime],
                            latency: [context.outputLatency || 0, context.baseLatency || 0],
                            state: context.state });
      if (window.sampling)
        requestAnimationFrame(sample);
    })(); true`);
  await sleep(seconds);
  return browser.evaluate('window.sampling = false; window.samples');
}

// The context time heard at performance time at: between the sampled time stamps either side of
// it, or carried on from the last one before it.
function heardAt(samples, at) {
  const stamps = samples.map((sample) => sample.stamp).filter((stamp) => stamp[1] > 0);
  const before = stamps.filter((stamp) => stamp[1] <= at).pop() || stamps[0];
  const next = stamps.find((stamp) => stamp[1] > at && stamp[0] > before[0]);
  if (!next || next[1] === before[1])
    return before[0] + (at - before[1]) / 1000;
  return before[0] + (next[0] - before[0]) * (at - before[1]) / (next[1] - before[1]);
}

const frameMilliseconds = 1000 / 60;
const musicRate = 44100;

let site = '';

const cases = {
  // Picture and music start together and stay together: over the first 3 s the show's clock is
  // the heard music's time (the context's time at the speakers, from its output time stamp), the
  // clock never jumps, and the play position the show draws from is that of the sound heard, the
  // output's latency behind what the context renders. Also when the browser's audio starts a
  // second after the gesture, as Firefox's does.
  async sync() {
    const table = [
      { audio: 'starting at once', beforePage: '' },
      // A context held suspended until a second after it was first asked to resume (Chromium
      // also resumes one as a source starts in it after the gesture).
      { audio: 'starting 1 s late', beforePage: `(() => {
          const Context = window.AudioContext;
          const resume = Context.prototype.resume;
          const start = AudioBufferSourceNode.prototype.start;
          const held = (context) => !(performance.now() >= context.allowedAt);
          window.AudioContext = class extends Context {
            resume() {
              if (this.allowedAt === undefined) {
                this.allowedAt = performance.now() + 1000;
                setTimeout(() => resume.call(this), 1000);
              }
              return held(this) ? Promise.resolve() : resume.call(this);
            }
          };
          AudioBufferSourceNode.prototype.start = function (...when) {
            start.apply(this, when);
            if (held(this.context))
              this.context.suspend();
          };
        })();` },
    ];
    const results = [];
    for (const { audio, beforePage } of table) {
      await withPage(site, '', async (browser) => {
        await browser.waitFor(page('phase === "ready"'), 60);
        const sampling = sampleFrames(browser, 4.5);
        await browser.click(400, 300);
        const samples = await sampling;
        const start = await browser.evaluate(page('musicStartedAt'));
        const heardFrom = samples.find((sample) => sample.stamp[0] >= start);
        assert.ok(heardFrom, 'the music is heard');
        const musicHeardAt = heardFrom.stamp[1] - (heardFrom.stamp[0] - start) * 1000;
        // Each frame once; the clock's reading at the music's start is a float's 0.1.
        const shown = samples.map((sample) => sample.frame)
          .filter((frame, index, all) => frame &&
                  (!all[index - 1] || frame.at !== all[index - 1].at));
        const firstMoving = shown.findIndex((frame) => frame.time > 0.1 + 1e-6);
        assert.ok(firstMoving > 0, 'frames before the music and with it');
        const frames = shown.slice(firstMoving);
        const pictureStartsAt = frames[0].at;
        const frameBefore = shown[firstMoving - 1].at;
        let drift = 0;
        let position = 0;
        let jump = 0;
        for (let index = 0; index < frames.length; ++index) {
          const frame = frames[index];
          const heardAtClock = heardAt(samples, frame.clockReadAt) - start;
          drift = Math.max(drift, Math.abs(frame.time - 0.1 - heardAtClock));
          const heardAtPosition = heardAt(samples, frame.at) - start;
          position = Math.max(position, Math.abs(frame.playPosition / musicRate - heardAtPosition));
          const previous = frames[index - 1];
          if (previous)
            jump = Math.max(jump, Math.abs((frame.time - previous.time) -
                                           (frame.clockReadAt - previous.clockReadAt) / 1000));
        }
        const last = frames[frames.length - 1];
        const rendered = last.rendered - last.heard;
        const [outputLatency, baseLatency] = samples[samples.length - 1].latency;
        const figures = {
          'picture after music (ms)': pictureStartsAt - musicHeardAt,
          'frame interval there (ms)': pictureStartsAt - frameBefore,
          'largest clock - heard music (ms)': drift * 1000,
          'largest clock jump (ms)': jump * 1000,
          'largest position - heard music (ms)': position * 1000,
          'rendered - heard (ms)': rendered * 1000,
          'outputLatency + baseLatency (ms)': (outputLatency + baseLatency) * 1000,
          frames: frames.length,
        };
        const clickedAt = await browser.evaluate(page('startedAt'));
        results.push({ audio, 'heard after the click (ms)': musicHeardAt - clickedAt, ...figures });
        assert.ok(frames.length > 20, `frames over 3 s: ${frames.length}`);
        // The picture moves from the first frame read after the music is heard, the frame before
        // it held still.
        assert.ok(frameBefore <= musicHeardAt + 1 && pictureStartsAt >= musicHeardAt - 1,
                  'the picture starts at the frame after the music: ' +
                  `${frameBefore} ${musicHeardAt} ${pictureStartsAt}`);
        assert.ok(drift * 1000 < frameMilliseconds, `clock on the heard music: ${drift}`);
        assert.ok(jump * 1000 < 2, `no clock jump: ${jump}`);
        assert.ok(position * 1000 < frameMilliseconds,
                  `the position is the heard sound's: ${position}`);
        assert.ok(rendered > 0, 'the output latency is taken off what the context renders');
      }, { beforePage });
    }
    console.table(results);
  },

  // A 500 ms stall of the page's thread mid-show loses no music: what the speakers get through it
  // is the track, not a frame of silence, the play position moves on by the stall, and the
  // show's clock is on the heard music again at the first frame after it.
  async stall() {
    await withPage(site, '?stall=3', async (browser) => {
      await startShow(browser);
      await browser.waitFor(page('stalledAt'), 10);
      const samples = await sampleFrames(browser, 1.5);
      const stalled = await browser.evaluate(page('stalledAt'));
      const start = await browser.evaluate(page('musicStartedAt'));
      const after = samples.find((sample) => sample.frame && sample.frame.at > stalled.to).frame;
      const heardMusic = heardAt(samples, after.clockReadAt) - start;
      const heardAtPosition = heardAt(samples, after.at) - start;
      const quanta = await browser.evaluate(`(() => {
        const left = window.heard.track.getChannelData(0);
        const right = window.heard.track.getChannelData(1);
        const from = Math.round(${start} * sampleRate());
        function sampleRate() { return window.zizidiPage.audioContext.sampleRate; }
        let silent = 0, sounding = 0, differing = 0, heardSpan = [Infinity, 0], largest = 0;
        for (const [first, peaks] of window.heard.quanta)
          peaks.forEach((peak, index) => {
            const offset = first + 128 * index - from;
            if (offset < 0 || offset + 128 > left.length)
              return;
            let expected = 0;
            for (let frame = offset; frame < offset + 128; ++frame)
              expected = Math.max(expected, Math.abs(left[frame]), Math.abs(right[frame]));
            heardSpan = [Math.min(heardSpan[0], offset), Math.max(heardSpan[1], offset + 128)];
            largest = Math.max(largest, Math.abs(peak - expected));
            if (Math.abs(peak - expected) > 0.001)
              ++differing;
            if (expected < 0.001)
              return;
            ++sounding;
            if (peak < 0.0001)
              ++silent;
          });
        return { silent, sounding, differing, heardSpan, largest };
      })()`);
      const figures = {
        'stall (ms)': stalled.to - stalled.from,
        'clock - heard music after it (ms)': (after.time - 0.1 - heardMusic) * 1000,
        'position - heard music after it (ms)':
          (after.playPosition / musicRate - heardAtPosition) * 1000,
        'music quanta heard': quanta.sounding,
        'of them silent': quanta.silent,
        'quanta not the track': quanta.differing,
        'largest peak difference': quanta.largest,
      };
      console.table(figures);
      assert.ok(stalled.to - stalled.from >= 500, 'the page stalled');
      assert.ok(quanta.heardSpan[0] < 128 && quanta.heardSpan[1] / musicRate > stalled.clock + 1,
                'the record covers the music from its start to past the stall: ' +
                `${quanta.heardSpan}`);
      assert.equal(quanta.silent, 0, 'no silence in the heard music');
      assert.equal(quanta.differing, 0, 'the heard music is the track, nothing skipped');
      assert.ok(Math.abs(after.time - 0.1 - heardMusic) * 1000 < frameMilliseconds,
                `the clock caught up: ${after.time - 0.1 - heardMusic}`);
      assert.ok(Math.abs(after.playPosition / musicRate - heardAtPosition) * 1000 <
                frameMilliseconds,
                `the position moved on by the stall: ${after.playPosition}`);
    }, { beforePage: heardRecorder });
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

  // A WebGL context the browser takes away (WEBGL_lose_context does what a phone does in the
  // background): the show goes on, frames and music, without an exception; given the context
  // back, the page makes everything again and draws the capture's frame again; kept from it, the
  // page says so and offers to start again.
  async contextloss() {
    const folder = temporaryFolder();
    const second = 24.25;
    const capture = spawnSync(path.resolve(process.env.ZIZIDI_CAPTURE),
      ['--frames', '--from', String(second), '--to', String(second + 0.01), '--out', folder],
      { encoding: 'utf8' });
    assert.equal(capture.status, 0, `the capture: ${capture.stderr}`);
    const lose = `(window.zizidiLoss = document.getElementById('canvas').getContext('webgl2')
      .getExtension('WEBGL_lose_context'), window.zizidiLoss.loseContext(), 0)`;
    const restore = 'window.zizidiLoss.restoreContext(), 0';
    const restored = page('logText.includes("WebGL: the context is back")');

    await withPage(site, '', async (browser, errors) => {
      await startShow(browser);
      await sleep(1);
      await browser.evaluate(lose);
      await browser.waitFor(page('contextLosses === 1'), 5);
      const lost = await progressOver(browser, 2);
      assert.ok(lost.frames > 5 && lost.music > 0.8,
                `the show goes on while the context is lost: ${JSON.stringify(lost)}`);
      await browser.evaluate(restore);
      await browser.waitFor(restored, 30);
      const back = await progressOver(browser, 2);
      assert.ok(back.frames > 5 && back.music > 0.8,
                `and once it is back: ${JSON.stringify(back)}`);
      assert.equal(await browser.evaluate(page('phase')), 'playing');
      assert.deepEqual(errors, [], 'no exception on the page');
    });

    await withPage(site, `?at=${second}&frames=100000`, async (browser, errors) => {
      await browser.waitFor(page('stillFramesAt.length >= 3'), 60);
      await browser.evaluate(lose);
      await browser.waitFor(page('contextLosses === 1'), 5);
      await sleep(0.5);
      await browser.evaluate(restore);
      await browser.waitFor(restored, 30);
      const drawn = await browser.evaluate(page('stillFramesAt.length'));
      await browser.waitFor(page(`stillFramesAt.length >= ${drawn + 3}`), 30);
      const shot = path.join(folder, 'page.png');
      fs.writeFileSync(shot, await browser.screenshot());
      const decibels = psnr(shot, path.join(folder, 'frame_000000.png'));
      console.log(`after the context came back, ${second} s  PSNR ${decibels.toFixed(2)} dB`);
      assert.ok(decibels >= 35, `the frame made again matches the capture's: ${decibels} dB`);
      assert.deepEqual(errors, [], 'no exception on the page');
    });

    await withPage(site, '', async (browser) => {
      await startShow(browser);
      await browser.evaluate(lose);
      await browser.waitFor(page('phase === "error"'), 15);
      const shown = await browser.evaluate('document.getElementById("error").innerText');
      assert.ok(/did not give it back/.test(shown) && /start again/.test(shown),
                `the page says so and offers to start again: ${shown}`);
    });
    fs.rmSync(folder, { recursive: true, force: true });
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

// What comes around the show: a phone, another site's frame, link previews, wrong downloads.
Object.assign(cases, require('./page_cases.js')({ temporaryFolder, site: () => site }));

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
