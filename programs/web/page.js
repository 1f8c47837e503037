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
  // when the show's first picture appeared, frames shown and music frames played (of the voices
  // gone, the rest counted as they are heard); when the viewer started it, the context time the
  // music's first frame is heard at, the "?stall" frame, the sound heard as the last frame began
  // and what the show drew it from, and each track's decoding.
  const state = { phase: 'loading', logText: '', error: '', firstPictureAt: 0, framesShown: 0,
                  audioFramesDone: 0, stillFramesAt: [], startedAt: 0, musicStartedAt: 0,
                  stalledAt: null, followed: null, frame: null, decodedTracks: [] };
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

  // Web Audio. Each track is decoded whole while the page loads and played by the audio graph (an
  // AudioBufferSourceNode), so the music goes on through any long frame of this thread. What the
  // show reads of it (position, level, sync points) follows the sound as heard: the context's
  // time at the speakers, from its output time stamp, behind the time it renders by the output's
  // latency.
  let audio = null;
  // The show's frames per second, of every track; the context may run at another rate.
  let trackRate = 44100;
  // The decoded tracks, kept for the whole page so that "watch again" and ?loop decode nothing.
  const tracks = [];
  // Each playing of a track: its source node once started, and the context time at which its
  // first frame reaches the speakers.
  const voices = [];
  // The context time heard last, which never goes back.
  let heardTime = 0;
  let heardTimeFollowed = 0;
  // What a start may take to reach the audio thread: the source starts that much after it is asked.
  const startLead = 0.02;
  // The output's time stamp and the context's time move in steps of its buffers (23 ms in
  // Chromium, 10 to 100 in Firefox); between two each is carried on by the page's time, by at
  // most one step, and not at all from a stamp that has gone stale (a context starting or
  // resuming). Until a second step shows its size, a step is taken to be a Chromium's.
  const firstStep = 0.025;
  const stepping = () => ({ time: 0, at: 0, step: firstStep });
  let stamped = stepping();
  let rendered = stepping();
  function carriedOn(last, time, at, now) {
    const next = time === last.time ? last
      : { time, at, step: last.time > 0 ? Math.min(0.1, time - last.time) : last.step };
    const since = (now - next.at) / 1000;
    const carry = audio.state === 'running' && time > 0 && since > 0 && since < 2 * next.step;
    return { ...next, now: time + (carry ? Math.min(since, next.step) : 0) };
  }

  // The stamp says which context time is heard when; Firefox's also counts its performance time
  // from the output latency back, which puts the heard time at the rendered one, so the heard
  // time is also kept the reported output latency behind what the context renders.
  function heardContextTime() {
    if (!audio)
      return 0;
    const now = performance.now();
    rendered = carriedOn(rendered, audio.currentTime, now, now);
    let heard = rendered.now - (audio.outputLatency || 0);
    if (audio.getOutputTimestamp) {
      const stamp = audio.getOutputTimestamp();
      stamped = carriedOn(stamped, stamp.contextTime || 0, stamp.performanceTime, now);
      heard = Math.min(heard, stamped.now);
    } else {
      heard -= audio.baseLatency || 0;
    }
    heardTime = Math.max(heardTime, Math.min(heard, audio.currentTime));
    return heardTime;
  }

  function openAudio(framesPerSecond) {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context)
      return 'this browser has no Web Audio';
    trackRate = framesPerSecond;
    try {
      try {
        audio = new Context({ sampleRate: framesPerSecond, latencyHint: 'playback' });
      } catch (error) {
        // Older Safari's webkitAudioContext takes no options; the tracks keep their own rate.
        audio = new Context();
      }
    } catch (error) {
      return String(error.message || error);
    }
    // iPhones mute Web Audio with the ring/silent switch unless the page says it plays media.
    if (navigator.audioSession)
      navigator.audioSession.type = 'playback';
    return '';
  }
  function closeAudio() {
    voices.forEach((voice, index) => stopVoice(index));
    if (audio) {
      audio.close();
      audio = null;
    }
  }

  // Tracks: planar floats as the audio graph plays them, filled from the show's 16-bit frames.
  function keptTrack(path) {
    return tracks.findIndex((track) => track && track.path === path && track.kept);
  }
  function beginTrack(path, frames) {
    tracks.push({ path, length: frames, frames: 0, kept: false, begunAt: performance.now(),
                  buffer: audio.createBuffer(2, Math.max(1, frames), trackRate) });
    return tracks.length - 1;
  }
  function addToTrack(index, samples) {
    const track = tracks[index];
    const count = Math.min(samples.length / 2, track.buffer.length - track.frames);
    const left = track.buffer.getChannelData(0);
    const right = track.buffer.getChannelData(1);
    for (let frame = 0; frame < count; ++frame) {
      left[track.frames + frame] = samples[2 * frame] / 32768;
      right[track.frames + frame] = samples[2 * frame + 1] / 32768;
    }
    track.frames += count;
  }
  // A damaged end leaves the frames decoded before it, played as a shorter track.
  function endTrack(index, keep) {
    const track = tracks[index];
    if (!keep) {
      tracks[index] = null;
      return;
    }
    if (track.frames < track.buffer.length) {
      const shorter = audio.createBuffer(2, Math.max(1, track.frames), track.buffer.sampleRate);
      for (let channel = 0; channel < 2; ++channel)
        shorter.copyToChannel(track.buffer.getChannelData(channel).subarray(0, track.frames),
                              channel);
      track.buffer = shorter;
    }
    track.kept = true;
    state.decodedTracks.push({ path: track.path, frames: track.frames,
                               milliseconds: performance.now() - track.begunAt });
  }
  const trackLength = (index) => tracks[index].length;
  const trackFrames = (index) => tracks[index].frames;
  function copyFromTrack(index, first, samples) {
    const { buffer } = tracks[index];
    const left = buffer.getChannelData(0);
    const right = buffer.getChannelData(1);
    for (let frame = 0; frame < samples.length / 2; ++frame) {
      samples[2 * frame] = Math.round(left[first + frame] * 32768);
      samples[2 * frame + 1] = Math.round(right[first + frame] * 32768);
    }
  }

  // A voice is made as the show opens its music; the show's clock stands from then until the
  // music is heard, so that picture and sound start together however late the browser's audio
  // starts.
  function newVoice(track) {
    const voice = { track, source: null, heardFrom: Infinity };
    voices.push(voice);
    clock.waitForSound(voice);
    return voices.length - 1;
  }
  function startVoice(index) {
    const voice = voices[index];
    const source = audio.createBufferSource();
    source.buffer = tracks[voice.track].buffer;
    source.connect(audio.destination);
    // Scheduled ahead on a frame of the context, so that the time its sound starts is known to
    // the sample: past the time the context renders by now, which the page's reading of it may
    // lag by a step (Firefox's can be 100 ms old; a source scheduled in the past starts late). A
    // context that has not started yet (Firefox takes about a second) starts it once it runs.
    heardContextTime();
    const ahead = Math.max(audio.currentTime, rendered.now) + rendered.step + startLead;
    voice.heardFrom = Math.ceil(ahead * audio.sampleRate) / audio.sampleRate;
    source.start(voice.heardFrom);
    voice.source = source;
    state.musicStartedAt = voice.heardFrom;
  }
  function stopVoice(index) {
    const voice = voices[index];
    if (!voice)
      return;
    if (voice.source) {
      state.audioFramesDone += heardFrames(index);
      voice.source.stop();
      voice.source.disconnect();
    }
    voices[index] = null;
    clock.soundGone(voice);
  }
  function heardFrames(index) {
    const voice = voices[index];
    const seconds = heardContextTime() - voice.heardFrom;
    return seconds > 0 ? Math.min(tracks[voice.track].frames, Math.round(seconds * trackRate)) : 0;
  }
  // For the show's frame: how far the output moved on since the last.
  function newlyHeardFrames() {
    const heard = heardContextTime();
    state.followed = { heard, rendered: audio.currentTime, at: performance.now() };
    const frames = Math.max(0, Math.round((heard - heardTimeFollowed) * trackRate));
    heardTimeFollowed = heard;
    return frames;
  }
  // For the tests: the context, to set its times against the show's.
  Object.defineProperty(state, 'audioContext', { get: () => audio });
  // Music frames heard so far, from every playing: what the tests and the benchmark read.
  Object.defineProperty(state, 'audioFramesPlayed', {
    get: () => voices.reduce((sum, voice, index) => sum + (voice && voice.source
      ? heardFrames(index) : 0), state.audioFramesDone),
  });

  // The show's clock: seconds that stand still until the viewer starts the show and while the
  // page is hidden, as the music does. While it waits for a voice's sound it stands too, and it
  // runs on from the moment that sound is heard.
  const clock = {
    base: 0,
    since: performance.now(),
    // From the viewer's start on.
    running: false,
    // The voice, or the context time, whose sound it waits for; null when it waits for none.
    awaited: null,
    // When it was read last, for the tests.
    readAt: 0,
    now() {
      this.readAt = performance.now();
      if (this.running && this.awaited && !this.soundArrived())
        this.since = this.readAt;
      return this.base + (this.running ? (this.readAt - this.since) / 1000 : 0);
    },
    // Once the sound is heard, the clock counts from the moment it was.
    soundArrived() {
      const from = this.awaited.heardFrom;
      const heard = heardContextTime();
      if (heard < from)
        return false;
      this.since = performance.now() - (heard - from) * 1000;
      this.awaited = null;
      return true;
    },
    set(seconds) {
      this.base = seconds;
      this.since = performance.now();
    },
    pause() {
      if (this.running) {
        this.base = this.now();
        this.running = false;
      }
    },
    resume() {
      if (!this.running) {
        this.since = performance.now();
        this.running = true;
      }
    },
    waitForSound(awaited) {
      this.base = this.now();
      this.since = performance.now();
      this.awaited = awaited;
    },
    soundGone(voice) {
      if (this.awaited === voice)
        this.awaited = null;
    },
  };

  // A hidden page holds music and clock. Back in view the clock waits for the music to come out
  // again (the context takes a while to resume), as at the start.
  let heardWhenHidden = 0;
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) {
      clock.pause();
      heardWhenHidden = heardContextTime();
      if (audio && audio.state === 'running')
        audio.suspend();
    } else if (state.phase === 'playing') {
      if (audio)
        audio.resume();
      const sounding = voices.some((voice) => voice && voice.source &&
        heardWhenHidden >= voice.heardFrom && heardWhenHidden < voice.heardFrom +
        voice.source.buffer.duration);
      clock.resume();
      if (sounding && !clock.awaited)
        clock.waitForSound({ heardFrom: heardWhenHidden + 1 / trackRate });
    }
  });

  // A page inside another site's frame may go full screen only when the frame allows it.
  function fullScreenAllowed() {
    return document.fullscreenEnabled !== false && document.webkitFullscreenEnabled !== false;
  }

  // The viewer's gesture: one that browsers count as the user's activation for every input, so
  // that sound may start and full screen may be asked for in it. A mouse button counts as it
  // goes down, a touch or a pen only as it ends (its pointerup, or touchend where there are no
  // pointer events), a key as it goes down.
  // A touch screen is the device's main pointer: coarse.
  const touchScreen = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
  let startRequested = null;
  function waitForStart() {
    if (state.error)
      return new Promise(() => {});
    setPhase('ready');
    const call = byId('start').querySelector('.call');
    if (call)
      call.textContent = touchScreen ? 'tap to start' : 'click or press a key to start';
    byId('loading').hidden = true;
    byId('start').hidden = false;
    return new Promise((resolve) => { startRequested = resolve; });
  }
  // Where a page cannot be made full screen (an iPhone), the canvas already fills the viewport.
  function askForFullScreen() {
    const root = document.documentElement;
    const fullScreen = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!fullScreen || !fullScreenAllowed() || query.has('windowed'))
      return;
    try {
      const asked = fullScreen.call(root);
      if (asked && asked.catch)
        asked.catch(() => {});
    } catch (error) {
      // Refused: the page plays where it is.
    }
  }
  // The log's link and the browser's own keys (Escape, shortcuts) do not start it.
  function start(event) {
    const shortcut = event.ctrlKey || event.metaKey || event.altKey;
    const onLog = byId('logLink').contains(event.target) || byId('logView').contains(event.target);
    if (!startRequested || event.key === 'Escape' || shortcut || onLog)
      return;
    event.preventDefault();
    state.startedAt = performance.now();
    const resolve = startRequested;
    startRequested = null;
    byId('start').hidden = true;
    byId('logView').hidden = true;
    if (audio) {
      audio.resume();
      // Older iPhones let the context sound only after a buffer was started in the gesture.
      const unlock = audio.createBufferSource();
      unlock.buffer = audio.createBuffer(1, 1, 22050);
      unlock.connect(audio.destination);
      unlock.start(0);
    }
    clock.resume();
    askForFullScreen();
    setPhase('playing');
    resolve();
  }
  document.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'mouse')
      start(event);
  });
  document.addEventListener('pointerup', (event) => {
    if (event.pointerType !== 'mouse')
      start(event);
  });
  if (!window.PointerEvent)
    document.addEventListener('touchend', start);
  document.addEventListener('click', start);
  document.addEventListener('keydown', start);

  // "?stall=S", for tests: the first frame at or after second S of the show blocks this thread
  // for half a second, as a busy phone may.
  const stallAt = query.has('stall') ? Number(query.get('stall')) : Infinity;
  function stallOnce(showTime) {
    if (showTime < stallAt || state.stalledAt)
      return;
    const from = performance.now();
    while (performance.now() - from < 500)
      ;
    state.stalledAt = { clock: showTime, from, to: performance.now() };
  }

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

  // What the show's last frame was drawn from, and the sound heard as it read it.
  function frameInputs(time, playPosition, level) {
    state.frame = { time, playPosition, level, ...state.followed, clockReadAt: clock.readAt };
    stallOnce(time);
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
        frameDrawn, keptTrack, trackLength, trackFrames, beginTrack, addToTrack, endTrack,
        copyFromTrack, newVoice, startVoice, stopVoice, heardFrames, newlyHeardFrames, frameInputs,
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
