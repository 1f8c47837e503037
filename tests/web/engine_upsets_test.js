// What a busy phone does to the page, in one browser engine through engines.js, one case per run:
//   node tests/web/engine_upsets_test.js ZIP ENGINE CASE
// stall: a 500 ms stall of the page's thread (the test-only "?stall=S") loses no music and the
// clock catches up; contextloss: the WebGL context lost through WEBGL_lose_context and given back,
// or never given back. ZIP is the release, unpacked and served on 127.0.0.1; contextloss needs
// ZIZIDI_CAPTURE (the native capture, on an X display). Skipped (code 77) where the release or
// the engine is missing, or where the engine lacks what the case needs (an AudioWorklet to hear
// the music on the audio thread, WEBGL_lose_context).
'use strict';
const assert = require('assert/strict');
const fs = require('fs');
const path = require('path');
const { Skipped, runCase } = require('./engine_cases.js');
const { sleep } = require('./private_servers.js');
const { framesMatchCapture } = require('./release_frames.js');
const { withServedPage } = require('./served_page.js');

const page = (expression) => `window.zizidiPage.${expression}`;
const frameMilliseconds = 1000 / 60;
const musicRate = 44100;

let engine = '';
let site = '';
const withPage = (address, run) => withServedPage(engine, site, address, run);

// Thrown out of a page's run: its browser is closed on the way, and the run ends with code 77.
function skip(why) {
  throw new Skipped(why);
}

async function startShow(tab) {
  await tab.waitFor(page('phase === "ready" || window.zizidiPage.phase === "error"'), 90);
  assert.equal(await tab.evaluate(page('error')), '');
  await tab.click(400, 300);
  await tab.waitFor(page('phase === "playing"'), 5);
}

// What the page lacks of names (each a page expression that must be truthy), as a reason.
async function lacking(tab, needs) {
  const absent = [];
  for (const [name, expression] of Object.entries(needs))
    if (!await tab.evaluate(`!!(${expression})`))
      absent.push(name);
  return absent.join(', ');
}

// Put into the test's copy of the page before its own script: for every AudioContext it makes,
// an AudioWorklet beside the output that keeps each render quantum's peak of the music (every
// source of more than one frame the page connects), so that the test sees what the audio thread
// played while the page's thread stood still.
function musicRecorder() {
  const processor = `registerProcessor('peaks', class extends AudioWorkletProcessor {
    constructor() { super(); this.batch = { first: -1, peaks: [] }; }
    process([input]) {
      if (this.batch.first < 0)
        this.batch.first = currentFrame;
      this.batch.peaks.push(input.reduce((peak, channel) =>
        channel.reduce((most, value) => Math.max(most, Math.abs(value)), peak), 0));
      if (this.batch.peaks.length === 64) {
        this.port.postMessage(this.batch);
        this.batch = { first: -1, peaks: [] };
      }
      return true;
    }
  });`;
  const module = URL.createObjectURL(new Blob([processor], { type: 'text/javascript' }));
  const record = { batches: [], track: null, ready: false };
  window.zizidiHeard = record;
  const Context = window.AudioContext;
  if (!Context || !window.AudioWorkletNode)
    return;
  window.AudioContext = class extends Context {
    constructor(...options) {
      super(...options);
      this.peaksReady = this.audioWorklet.addModule(module).then(() => {
        this.peaks = new AudioWorkletNode(this, 'peaks');
        this.peaks.port.onmessage = ({ data }) => record.batches.push(data);
        this.peaks.connect(this.destination);
        record.ready = true;
      });
    }
  };
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (this instanceof AudioBufferSourceNode && this.buffer.length > 1 && this.context.peaks) {
      connect.call(this, this.context.peaks);
      record.track = this.buffer;
    }
    return connect.call(this, target, ...rest);
  };
}

function addRecorder(folder) {
  const file = path.join(folder, 'index.html');
  const html = fs.readFileSync(file, 'utf8');
  fs.writeFileSync(file, html.replace(/<head>/i, `<head><script>(${musicRecorder})();</script>`));
}

// At each animation frame: what the show's last frame read, the context's time and its output
// time stamp.
const sampling = `window.zizidiSamples = []; window.zizidiSampling = true;
  (function sample() {
    const context = window.zizidiPage.audioContext;
    const stamp = context.getOutputTimestamp ? context.getOutputTimestamp() : {};
    window.zizidiSamples.push({ now: performance.now(), frame: window.zizidiPage.frame,
                                time: context.currentTime,
                                stamp: [stamp.contextTime || 0, stamp.performanceTime || 0] });
    if (window.zizidiSampling)
      requestAnimationFrame(sample);
  })(); true`;

// What stands for the music as heard, as [context time, performance time] at each step it
// moved: the output time stamp where the engine puts it on the page's time base (Chromium,
// Firefox), the context's time where not (WebKitGTK's stamp is on another base and it reports no
// output latency: there the rendered sound stands for the heard). The page carries each step on
// until the next, so its reading may be off by up to the largest step beyond what it heard.
function heardSteps(samples) {
  const stamped = samples.filter((sample) => sample.stamp[0] > 0);
  const apart = stamped.map((sample) => Math.abs(sample.stamp[1] - sample.now)).sort((a, b) => a - b);
  const onPageTime = stamped.length > 10 && apart[Math.floor(apart.length / 2)] < 1000;
  const points = onPageTime ? stamped.map((sample) => sample.stamp)
    : samples.filter((sample) => sample.time > 0).map((sample) => [sample.time, sample.now]);
  const steps = points.filter((point, index) => index === 0 || point[0] !== points[index - 1][0]);
  const gaps = steps.slice(1).map((point, index) => point[1] - steps[index][1]);
  // A gap across the stall is the stall's, not a step of the engine's.
  const largestStep = Math.max(0, ...gaps.filter((gap) => gap < 400));
  return { reference: onPageTime ? 'output time stamp' : 'context time', steps, largestStep };
}

// The context time heard at performance time at, between the steps either side of it.
function heardAt(steps, at) {
  const before = steps.filter((step) => step[1] <= at).pop() || steps[0];
  const next = steps.find((step) => step[1] > at && step[0] > before[0]);
  if (!next)
    return before[0] + (at - before[1]) / 1000;
  return before[0] + (next[0] - before[0]) * (at - before[1]) / (next[1] - before[1]);
}

// The recorded quanta against the track from the context time it started at: how many sounded,
// how many of those were silent, how many differ from the track, and the span of the track heard.
const comparedWithTrack = (start) => `(() => {
  const { batches, track } = window.zizidiHeard;
  const channels = [track.getChannelData(0), track.getChannelData(1)];
  const from = Math.round(${start} * window.zizidiPage.audioContext.sampleRate);
  const result = { sounding: 0, silent: 0, differing: 0, largest: 0, span: [Infinity, 0] };
  for (const { first, peaks } of batches)
    peaks.forEach((peak, index) => {
      const offset = first + 128 * index - from;
      if (offset < 0 || offset + 128 > channels[0].length)
        return;
      let expected = 0;
      for (const channel of channels)
        for (let frame = offset; frame < offset + 128; ++frame)
          expected = Math.max(expected, Math.abs(channel[frame]));
      result.span = [Math.min(result.span[0], offset), Math.max(result.span[1], offset + 128)];
      result.largest = Math.max(result.largest, Math.abs(peak - expected));
      if (Math.abs(peak - expected) > 0.001)
        ++result.differing;
      if (expected >= 0.001) {
        ++result.sounding;
        if (peak < 0.0001)
          ++result.silent;
      }
    });
  return result;
})()`;

const lose = `(window.zizidiLoss = document.getElementById('canvas').getContext('webgl2')
  .getExtension('WEBGL_lose_context'), window.zizidiLoss.loseContext(), 0)`;
const restore = 'window.zizidiLoss.restoreContext(), 0';
const restored = page('logText.includes("WebGL: the context is back")');
const loseNeeds = { WEBGL_lose_context:
  'document.getElementById("canvas").getContext("webgl2").getExtension("WEBGL_lose_context")' };

// Per second of page time over a while: seconds of music heard, and frames shown.
async function progressOver(tab, seconds) {
  const read = `[${page('audioFramesPlayed')}, ${page('framesShown')}]`;
  const before = await tab.evaluate(read);
  const startedAt = Date.now();
  await sleep(seconds);
  const after = await tab.evaluate(read);
  const elapsed = (Date.now() - startedAt) / 1000;
  return { music: (after[0] - before[0]) / musicRate / elapsed, frames: after[1] - before[1] };
}

// Where a case has got to, so that a run that hangs says where.
const begunAt = Date.now();
function reached(what) {
  console.log(`${((Date.now() - begunAt) / 1000).toFixed(1).padStart(6)} s  ${what}`);
}

async function pageErrors(tab) {
  return (await tab.consoleMessages()).filter(({ level }) => level === 'error');
}

const cases = {
  // A 500 ms stall of the page's thread mid-show: what the audio thread plays through it is the
  // track, not one quantum of silence nor a skip, and after it the show's clock and play position
  // are on the heard music again (within a frame, plus the engine's largest step of what stands
  // for the heard music where that is not Chromium's exact stamp).
  async stall() {
    addRecorder(site);
    await withPage('?stall=3', async (tab) => {
      reached('page open');
      await tab.waitFor(page('phase === "ready" || window.zizidiPage.phase === "error"'), 90);
      const absent = await lacking(tab, { AudioWorkletNode: 'window.AudioWorkletNode',
                                          'the recorder': 'window.zizidiHeard.ready' });
      if (absent)
        skip(`no music can be recorded on the audio thread: the page lacks ${absent}`);
      await startShow(tab);
      await tab.waitFor(page('musicStartedAt > 0'), 10);
      await tab.evaluate(sampling);
      await tab.waitFor(page('stalledAt'), 15);
      reached('stalled');
      await sleep(1.5);
      const samples = await tab.evaluate('window.zizidiSampling = false; window.zizidiSamples');
      const stalled = await tab.evaluate(page('stalledAt'));
      const start = await tab.evaluate(page('musicStartedAt'));
      const { reference, steps, largestStep } = heardSteps(samples);
      // Chromium's stamp is exact, so its first frame after the stall is judged; where the heard
      // music is known only in coarse steps (a loaded Firefox's stamp lags by a few of them), the
      // first frame half a second on, by when the desktop's clock too has been taken back.
      const settle = engine === 'chromium' ? 0 : 500;
      const after = samples.find((sample) => sample.frame &&
                                 sample.frame.at > stalled.to + settle).frame;
      const clockOff = (after.time - 0.1 - (heardAt(steps, after.clockReadAt) - start)) * 1000;
      const positionOff = (after.playPosition / musicRate - (heardAt(steps, after.at) - start)) *
        1000;
      const heard = await tab.evaluate(comparedWithTrack(start));
      const slack = engine === 'chromium' ? 0 : largestStep;
      console.table({
        'stall (ms)': stalled.to - stalled.from, 'heard music from': reference,
        'its largest step (ms)': largestStep, 'judged after the stall (ms)': settle,
        'clock - heard music after it (ms)': clockOff,
        'position - heard music after it (ms)': positionOff, 'music quanta heard': heard.sounding,
        'of them silent': heard.silent, 'quanta not the track': heard.differing,
        'largest peak difference': heard.largest,
      });
      assert.ok(stalled.to - stalled.from >= 500, 'the page stalled');
      assert.ok(heard.span[0] < 128 && heard.span[1] / musicRate > stalled.clock + 1,
                `the record covers the music from its start to past the stall: ${heard.span}`);
      assert.equal(heard.silent, 0, 'no silence in the heard music');
      assert.equal(heard.differing, 0, 'the heard music is the track, nothing skipped');
      assert.ok(Math.abs(clockOff) < frameMilliseconds + slack,
                `the clock caught up: ${clockOff} ms`);
      assert.ok(Math.abs(positionOff) < frameMilliseconds + slack,
                `the position moved on by the stall: ${positionOff} ms`);
      assert.deepEqual(await pageErrors(tab), [], 'no error on the page');
    });
  },

  // The WebGL context lost mid-show: frames and music go on; given back, the page makes
  // everything again and plays on; lost again and kept, the page says so and offers to start
  // again. Then, on the capture's frame, lost and given back: the frame drawn again matches the
  // capture's.
  async contextloss() {
    await withPage('', async (tab) => {
      reached('page open');
      await startShow(tab);
      reached('show started');
      const absent = await lacking(tab, loseNeeds);
      if (absent)
        skip(`the context cannot be taken away: the page lacks ${absent}`);
      // Once the music is surely heard: Firefox's starts a second or two after the click.
      await tab.waitFor(`${page('audioFramesPlayed')} > ${musicRate / 2}`, 10);
      await tab.evaluate(lose);
      await tab.waitFor(page('contextLosses === 1'), 5);
      reached('context lost');
      const lost = await progressOver(tab, 2);
      await tab.evaluate(restore);
      await tab.waitFor(restored, 30);
      reached('context back');
      const back = await progressOver(tab, 2);
      console.table({ 'while lost': lost, 'once back': back });
      assert.ok(lost.frames > 5 && lost.music > 0.8, `the show goes on while the context is lost`);
      assert.ok(back.frames > 5 && back.music > 0.8, 'and once it is back');
      assert.equal(await tab.evaluate(page('phase')), 'playing');
      await tab.evaluate(lose);
      reached('context lost again, not to be given back');
      await tab.waitFor(page('phase === "error"'), 15);
      const shown = await tab.evaluate('document.getElementById("error").innerText');
      assert.ok(/did not give it back/.test(shown) && /start again/.test(shown),
                `kept from it, the page says so and offers to start again: ${shown}`);
      const errors = (await pageErrors(tab)).filter(({ text }) => !text.includes('did not give'));
      assert.deepEqual(errors, [], 'no other error on the page');
    });
    await framesMatchCapture([24.25], (second, shot) =>
      withPage(`?at=${second}&frames=100000`, async (tab) => {
        reached('capture\'s frame open');
        await tab.waitFor(page('stillFramesAt.length >= 3'), 90);
        await tab.evaluate(lose);
        await tab.waitFor(page('contextLosses === 1'), 5);
        await sleep(0.5);
        await tab.evaluate(restore);
        await tab.waitFor(restored, 30);
        reached('context lost and back');
        const drawn = await tab.evaluate(page('stillFramesAt.length'));
        await tab.waitFor(page(`stillFramesAt.length >= ${drawn + 3}`), 30);
        fs.writeFileSync(shot, await tab.screenshot());
        assert.deepEqual(await pageErrors(tab), [], 'no error on the page');
      }));
  },
};

runCase('tests/web/engine_upsets_test.js', cases, (chosen, folder) => {
  engine = chosen;
  site = folder;
});
