// The page around the show: it downloads the module and the data with a real progress bar, hands
// each file to the show when the show opens it, holds the start until the viewer's click or key
// (browsers start sound only then), pauses music and clock together in a background tab, keeps
// the log, and says so on the page when something is missing or damaged. In the single-file
// release (zizidi.html) the files come from the page itself instead of the server.
'use strict';

(function () {
  const query = new URLSearchParams(location.search);
  const byId = (id) => document.getElementById(id);
  const canvas = byId('canvas');
  // Emscripten's errno for a file that is not there.
  const noSuchFile = 44;
  // zizidi.html's files, base64 by the address each has beside index.html, and their list.
  const packedElement = byId('zizidiPacked');
  const packed = packedElement ? JSON.parse(packedElement.textContent) : null;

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

  // A page inside another site's frame may go full screen only when the frame allows it.
  function fullScreenAllowed() {
    return document.fullscreenEnabled !== false && document.webkitFullscreenEnabled !== false;
  }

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
    if (fullScreen && fullScreenAllowed() && !query.has('windowed')) {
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

  const reasonOf = (error) => String((error && error.message) || error);

  function unpackedBase64(text) {
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let at = 0; at < binary.length; ++at)
      bytes[at] = binary.charCodeAt(at);
    return bytes;
  }

  // The server's answer to url, checked: a web page in a file's place (a site that answers every
  // address with its front page) is not taken for the file.
  async function answerFor(url) {
    let response;
    try {
      response = await fetch(url);
    } catch (error) {
      throw new Error(`${url} could not be downloaded (${reasonOf(error)})`);
    }
    if (!response.ok)
      throw new Error(`${url} could not be downloaded: ${response.status} ${response.statusText}`
        .trim());
    const type = response.headers.get('Content-Type') || '';
    if (/^text\/html\b/i.test(type) && !/\.html?$/.test(url))
      throw new Error(`${url} could not be downloaded: the server answered with a web page ` +
                      `(${type}) instead of the file`);
    return response;
  }

  async function download(url) {
    if (packed) {
      if (!(url in packed.files))
        throw new Error(`${url} is not inside this page`);
      const bytes = unpackedBase64(packed.files[url]);
      receivedBytes += bytes.length;
      showProgress();
      return bytes;
    }
    const response = await answerFor(url);
    const chunks = [];
    let length = 0;
    const reader = response.body.getReader();
    for (;;) {
      let part;
      try {
        part = await reader.read();
      } catch (error) {
        throw new Error(`${url} broke off after ${length} bytes (${reasonOf(error)})`);
      }
      if (part.done)
        break;
      chunks.push(part.value);
      length += part.value.length;
      receivedBytes += part.value.length;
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
    try {
      return new Uint8Array(await new Response(stream).arrayBuffer());
    } catch (error) {
      throw new Error(`${url} is damaged: its gzip data is cut short or corrupt (${reasonOf(error)})`);
    }
  }

  // The first bytes of a file, as a reason to show.
  function beginningOf(bytes) {
    const text = Array.from(bytes.subarray(0, 8), (byte) =>
      (byte >= 0x20 && byte < 0x7f ? String.fromCharCode(byte) : '.')).join('');
    return `it begins with "${text}"`;
  }
  const wasmMagic = [0x00, 0x61, 0x73, 0x6d];
  function checkedModule(url, bytes) {
    if (bytes.length < 8 || wasmMagic.some((byte, at) => bytes[at] !== byte))
      throw new Error(`${url} is not a WebAssembly module: ${beginningOf(bytes)}`);
    return bytes;
  }

  // A few files at a time, started in the order the show opens them: the first ones it needs come
  // first, and on a slow link a request's wait is spent beside the other files' bytes.
  let freeDownloads = 4;
  const waitingDownloads = [];
  const downloadTurn = () => (freeDownloads > 0 ? Promise.resolve(--freeDownloads)
    : new Promise((resolve) => waitingDownloads.push(resolve)));
  const endOfDownload = () => (waitingDownloads.length ? waitingDownloads.shift()()
    : ++freeDownloads);
  function startDownloads(files, moduleName) {
    totalBytes = files.reduce((sum, file) => sum + file.bytes, 0);
    for (const file of files) {
      const entry = { written: false };
      entry.bytes = downloadTurn().then(() => download(file.url).finally(endOfDownload))
        .then((bytes) => unpacked(file.url, bytes))
        .then((bytes) => (file.name === moduleName ? checkedModule(file.url, bytes) : bytes));
      entry.bytes.catch((error) => showError(error.message));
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

  // The first is the loading screen's picture, which has its own bar: the page's poster and bar
  // give way to it.
  function frameShown() {
    if (!state.framesShown) {
      state.firstPictureAt = performance.now();
      document.body.dataset.drawn = '';
    }
    ++state.framesShown;
  }

  // The show's error output.
  const errorLines = [];

  // The list of the files to download, checked before anything is downloaded.
  async function fileList() {
    if (packed)
      return packed.manifest;
    let response;
    try {
      response = await answerFor('files.json');
    } catch (error) {
      // A page opened from a folder on disk may not download anything beside it.
      if (location.protocol === 'file:')
        throw new Error('Opened from a folder on disk, this page cannot load its files: open ' +
                        'zizidi.html beside it instead, or put the folder on a web server.');
      throw error;
    }
    let manifest;
    try {
      manifest = JSON.parse(await response.text());
    } catch (error) {
      throw new Error(`files.json is not JSON (${reasonOf(error)})`);
    }
    const named = (value) => typeof value === 'string' && value !== '';
    if (!manifest || !Array.isArray(manifest.files) || !named(manifest.module) ||
        !named(manifest.script) || !manifest.files.every((file) => file && named(file.name) &&
          named(file.url) && Number.isFinite(file.bytes)))
      throw new Error('files.json is not the list of the intro\'s files: it lacks "script", ' +
                      '"module" or a name, address or size of a file');
    return manifest;
  }

  async function run() {
    let manifest;
    try {
      manifest = await fileList();
    } catch (error) {
      showError(error.message);
      return;
    }
    startDownloads(manifest.files, manifest.module);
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
    if (packed) {
      const packedScript = `${manifest.script}.gz`;
      script.textContent = new TextDecoder().decode(
        await unpacked(packedScript, unpackedBase64(packed.files[packedScript])));
    } else {
      script.src = manifest.script;
      script.onerror = () => showError(`${manifest.script} could not be loaded`);
    }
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
