// What the web benchmarks share: the show times and frames they measure, the script they put
// into the page before its own, and the native benchmark's frames per second to print beside.
'use strict';
const { spawnSync } = require('child_process');

// The native benchmark's five show times, frames per time and level.
const showTimes = [5, 30, 60, 90, 100];
const framesPerTime = 60;
const level = 0.5;

// Put in the page before its own scripts: counts the bytes handed to WebGL (buffer data and
// texture images) and the draw calls, in every WebGL 2 context the page makes, and times every
// animation frame's callback on the page's thread (the show's step: its WebAssembly and its
// WebGL calls) with performance.now().
const meters = `(() => {
  const counts = { bytes: 0, draws: 0 };
  window.zizidiWebGlCounts = counts;
  const gl = WebGL2RenderingContext.prototype;
  const bytes = (data, offset, length) => {
    if (typeof data === 'number')
      return data;
    if (!data)
      return 0;
    const element = data.BYTES_PER_ELEMENT || 1;
    return length ? length * element : data.byteLength - (offset || 0) * element;
  };
  const count = (name, add) => {
    const original = gl[name];
    gl[name] = function (...args) {
      add(args);
      return original.apply(this, args);
    };
  };
  count('bufferData', (args) => { counts.bytes += bytes(args[1], args[3], args[4]); });
  count('bufferSubData', (args) => { counts.bytes += bytes(args[2], args[3], args[4]); });
  // Texels as the layer uploads them: RGBA, in bytes or floats.
  const texels = (width, height, type) => width * height * (type === gl.FLOAT ? 16 : 4);
  count('texImage2D', (args) => { counts.bytes += args.length >= 9 ? texels(args[3], args[4], args[7]) : 0; });
  count('texSubImage2D', (args) => { counts.bytes += args.length >= 9 ? texels(args[4], args[5], args[7]) : 0; });
  for (const name of ['drawArrays', 'drawElements', 'drawArraysInstanced', 'drawElementsInstanced',
                      'drawRangeElements'])
    count(name, () => { ++counts.draws; });

  const work = { milliseconds: 0, frames: 0 };
  window.zizidiFrameWork = work;
  const requestFrame = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => requestFrame.call(window, (time) => {
    const from = performance.now();
    try {
      callback(time);
    } finally {
      work.milliseconds += performance.now() - from;
      ++work.frames;
    }
  });
})();`;

// Frames per second at each show time, and the peak resident memory, from the native benchmark
// program (none: no figures).
function nativeFramesPerSecond(nativeBench) {
  if (!nativeBench)
    return {};
  const run = spawnSync(nativeBench, ['--frames', String(framesPerTime), '--level', String(level)],
                        { encoding: 'utf8', env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
  const rates = {};
  for (const line of run.stdout.split('\n')) {
    const row = /^\s+(\d+)\s+([0-9.]+)\s/.exec(line);
    if (row)
      rates[row[1]] = Number(row[2]);
  }
  const memory = /peak resident memory: (.*)/.exec(run.stdout);
  return { rates, memory: memory ? memory[1] : '' };
}

module.exports = { framesPerTime, level, meters, nativeFramesPerSecond, showTimes };
