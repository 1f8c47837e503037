// The page around the show: it downloads the module and the data with a real progress bar, hands
// each file to the show when the show opens it, holds the start until the viewer's click or key
// (browsers start sound only then), pauses music and clock together in a background tab, keeps
// the log, and says so on the page when something is missing.
'use strict';

(function () {
  const query = new URLSearchParams(location.search);
  const byId = (id) => document.getElementById(id);
  const canvas = byId('canvas');
  // Emscripten's errno for a file that is not there.
  const noSuchFile = 44;

  // What the end-to-end tests and the benchmark read: where the page is, the log as written,
  // when the show's first picture appeared, frames shown and music frames played.
  const state = { phase: 'loading', logText: '', error: '', firstPictureAt: 0, framesShown: 0,
                  audioFramesPlayed: 0, stillFramesAt: [] };
  window.zizidiPage = state;

  // An error stays on the page: the show goes on as it does without a file, but is not offered.
  function setPhase(phase) {
    if (state.error)
      return;
    state.phase = phase;
    document.body.dataset.phase = phase;
  }

  function showError(text) {
    if (state.error)
      return;
    setPhase('error');
    state.error = text;
    for (const id of ['loading', 'start', 'ended'])
      byId(id).hidden = true;
    byId('errorText').textContent = text;
    byId('error').hidden = false;
    console.error(text);
  }

  // The log: each line to the console, the whole text to the "log" link's view.
  let consoleLine = '';
  function log(text) {
    state.logText += text;
    byId('logView').textContent = state.logText;
    consoleLine += text;
    const lines = consoleLine.split('\n');
    consoleLine = lines.pop();
    for (const line of lines)
      console.log(line.replace(/\r$/, ''));
  }
  byId('logLink').addEventListener('click', (event) => {
    event.preventDefault();
    event.stopPropagation();
    byId('logView').hidden = !byId('logView').hidden;
  });

  // The drawing buffer covers the window in device pixels; the show fits its 4:3 picture into it.
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
  }
  window.addEventListener('resize', fitCanvas);
  fitCanvas();

  // The show's clock: seconds that stand still until the viewer starts the show and while the
  // page is hidden, as the music does.
  const clock = {
    base: 0,
    since: performance.now(),
    // From the viewer's start on.
    running: false,
    now() { return this.base + (this.running ? (performance.now() - this.since) / 1000 : 0); },
    set(seconds) { this.base = seconds; this.since = performance.now(); },
    pause() { if (this.running) { this.base = this.now(); this.running = false; } },
    resume() { if (!this.running) { this.since = performance.now(); this.running = true; } },
  };

  // Web Audio: the show's mixer fills each block of the script processor on this thread.
  let audio = null;
  function openAudio(framesPerSecond, blockFrames, mix) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context)
      return 'this browser has no Web Audio';
    try {
      audio = new Context({ sampleRate: framesPerSecond });
    } catch (error) {
      return String(error.message || error);
    }
    const processor = audio.createScriptProcessor(blockFrames, 0, 2);
    processor.onaudioprocess = (event) => {
      const left = event.outputBuffer.getChannelData(0);
      const right = event.outputBuffer.getChannelData(1);
      const samples = mix(left.length);
      state.audioFramesPlayed += left.length;
      for (let frame = 0; frame < left.length; ++frame) {
        left[frame] = samples[2 * frame] / 32768;
        right[frame] = samples[2 * frame + 1] / 32768;
      }
    };
    processor.connect(audio.destination);
    audio.processor = processor;
    return '';
  }
  function closeAudio() {
    if (audio) {
      audio.processor.disconnect();
      audio.close();
      audio = null;
    }
  }

  document.addEventListener('visibilitychange', () => {
    if (document.hidden) {
      clock.pause();
      if (audio && audio.state === 'running')
        audio.suspend();
    } else if (state.phase === 'playing') {
      if (audio)
        audio.resume();
      clock.resume();
    }
  });

  // The viewer's gesture: sound may start, and full screen is asked for where it is allowed.
  let startRequested = null;
  function waitForStart() {
    if (state.error)
      return new Promise(() => {});
    setPhase('ready');
    byId('loading').hidden = true;
    byId('start').hidden = false;
    return new Promise((resolve) => { startRequested = resolve; });
  }
  // The log's link and the browser's own keys (Escape, shortcuts) do not start it.
  function start(event) {
    const shortcut = event.ctrlKey || event.metaKey || event.altKey;
    const onLog = byId('logLink').contains(event.target) || byId('logView').contains(event.target);
    if (!startRequested || event.key === 'Escape' || shortcut || onLog)
      return;
    event.preventDefault();
    const resolve = startRequested;
    startRequested = null;
    byId('start').hidden = true;
    byId('logView').hidden = true;
    if (audio)
      audio.resume();
    clock.resume();
    const root = document.documentElement;
    const fullScreen = root.requestFullscreen || root.webkitRequestFullscreen;
    if (fullScreen && !query.has('windowed')) {
      const asked = fullScreen.call(root);
      if (asked && asked.catch)
        asked.catch(() => {});
    }
    setPhase('playing');
    resolve();
  }
  document.addEventListener('pointerdown', start);
  document.addEventListener('keydown', start);

  // "?at": the one frame alone on the page, for comparing with the capture's.
  function frameDrawn() {
    state.stillFramesAt.push(performance.now());
    byId('loading').hidden = true;
    byId('logLink').hidden = true;
    setPhase('frame');
  }

  function showEnded() {
    if (state.error)
      return;
    setPhase('ended');
    byId('ended').hidden = false;
  }
  byId('again').addEventListener('click', (event) => {
    event.stopPropagation();
    byId('ended').hidden = true;
    setPhase('playing');
    window.Module._ZizidiWatchAgain();
  });

  // Downloads, in the order the show opens the files, with the bytes counted as they arrive.
  const downloads = new Map();
  let totalBytes = 0;
  let receivedBytes = 0;
  function showProgress() {
    const fraction = totalBytes > 0 ? Math.min(1, receivedBytes / totalBytes) : 0;
    byId('barFill').style.width = `${(fraction * 100).toFixed(1)}%`;
    byId('loadingText').textContent = `loading… ${Math.floor(fraction * 100)} %`;
  }

  async function download(url) {
    let response;
    try {
      response = await fetch(url);
    } catch (error) {
      throw new Error(`${url} could not be downloaded (${error.message || error})`);
    }
    if (!response.ok)
      throw new Error(`${url} could not be downloaded: ${response.status} ${response.statusText}`
        .trim());
    const chunks = [];
    let length = 0;
    const reader = response.body.getReader();
    for (;;) {
      const { done, value } = await reader.read();
      if (done)
        break;
      chunks.push(value);
      length += value.length;
      receivedBytes += value.length;
      showProgress();
    }
    const bytes = new Uint8Array(length);
    let offset = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, offset);
      offset += chunk.length;
    }
    return bytes;
  }

  // The pictures and the module are shipped gzipped, so that they stay small from any server;
  // a server that labels the .gz files as gzip-encoded has the browser unpack them already.
  async function unpacked(url, bytes) {
    const gzipped = url.endsWith('.gz') && bytes.length >= 2 && bytes[0] === 0x1f &&
      bytes[1] === 0x8b;
    if (!gzipped)
      return bytes;
    if (!window.DecompressionStream)
      throw new Error('This browser cannot unpack the intro\'s files (no DecompressionStream).');
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  function startDownloads(files) {
    totalBytes = files.reduce((sum, file) => sum + file.bytes, 0);
    let previous = Promise.resolve();
    for (const file of files) {
      const entry = { written: false };
      // One file at a time, so the first ones the show needs come first.
      entry.bytes = previous.then(() => download(file.url))
        .then((bytes) => unpacked(file.url, bytes));
      entry.bytes.catch((error) => showError(error.message));
      previous = entry.bytes.catch(() => {});
      downloads.set(file.name, entry);
    }
  }

  // Called by the show as it opens a file: once the file is in, it is put where the show reads
  // it. 0 when it is there, the errno of a missing file when its download failed.
  async function fileReady(path) {
    const name = path.replace(/^(\.\/)+/, '');
    const entry = downloads.get(name);
    if (!entry || entry.written)
      return 0;
    let bytes;
    try {
      bytes = await entry.bytes;
    } catch (error) {
      return noSuchFile;
    }
    const FS = window.Module.FS;
    FS.mkdirTree(name.replace(/\/[^/]*$/, ''));
    FS.writeFile(name, bytes);
    entry.written = true;
    entry.bytes = null;
    return 0;
  }

  // The first is the loading screen's picture.
  function frameShown() {
    if (!state.framesShown)
      state.firstPictureAt = performance.now();
    ++state.framesShown;
  }

  // The show's error output.
  const errorLines = [];

  async function run() {
    let manifest;
    try {
      const response = await fetch('files.json');
      if (!response.ok)
        throw new Error(`files.json could not be downloaded: ${response.status} ` +
                        response.statusText);
      manifest = await response.json();
    } catch (error) {
      showError(error.message);
      return;
    }
    startDownloads(manifest.files);
    if (!window.WebGL2RenderingContext) {
      showError('This browser has no WebGL 2, which the intro needs.');
      return;
    }
    let wasmBinary;
    try {
      wasmBinary = await downloads.get(manifest.module).bytes;
    } catch (error) {
      return;
    }
    downloads.delete(manifest.module);
    window.Module = {
      canvas,
      wasmBinary,
      print: (text) => console.log(text),
      printErr: (text) => {
        errorLines.push(text);
        console.warn(text);
      },
      // A fatal end of the show: what it wrote to its error output says why, as on a desktop.
      quit: (status, toThrow) => {
        if (status !== 0)
          showError(`The intro stopped.\n${errorLines.slice(-4).join('\n')}`);
        throw toThrow;
      },
      onAbort: (what) => showError(`The intro stopped: ${what}`),
      zizidi: {
        log, fileReady, openAudio, closeAudio, waitForStart, showEnded, frameShown, clock,
        frameDrawn,
        query: (name) => (query.has(name) ? query.get(name) || '1' : ''),
      },
    };
    const script = document.createElement('script');
    script.src = manifest.script;
    script.onerror = () => showError(`${manifest.script} could not be loaded`);
    document.body.appendChild(script);
  }

  // A lost WebGL context (a phone drops it in the background or short of memory): the show draws
  // into nothing meanwhile, its clock and music going on, and makes everything again when the
  // browser gives the context back. If that does not happen within a few seconds of the page
  // being seen, the page says so and offers to start again.
  function watchContextLoss() {
    const secondsToWait = 5;
    let lost = false;
    let giveUp = null;
    const stopWaiting = () => {
      clearTimeout(giveUp);
      giveUp = null;
    };
    const wait = () => {
      if (!lost || document.hidden || giveUp)
        return;
      giveUp = setTimeout(() => {
        showError('The browser took the picture away (its WebGL context) and did not give it ' +
                  'back.');
        const again = document.createElement('button');
        again.type = 'button';
        again.textContent = 'start again';
        again.addEventListener('click', () => location.reload());
        byId('error').appendChild(again);
      }, secondsToWait * 1000);
    };
    state.contextLosses = 0;
    state.contextRestores = 0;
    canvas.addEventListener('webglcontextlost', (event) => {
      event.preventDefault();
      lost = true;
      ++state.contextLosses;
      wait();
    });
    canvas.addEventListener('webglcontextrestored', () => {
      lost = false;
      stopWaiting();
      ++state.contextRestores;
    });
    document.addEventListener('visibilitychange', () => (document.hidden ? stopWaiting() : wait()));
  }

  setPhase('loading');
  watchContextLoss();
  run();
})();
