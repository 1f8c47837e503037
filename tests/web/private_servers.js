// The servers a browser under test needs beside it, each private to one run and ended by its pid:
// an X display (Xvfb), a sound server with a null sink (PulseAudio), and a free local port.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');

const sleep = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

function temporaryFolder(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `zizidi-${name}-`));
}

// A port nobody listens on now, for a server that must be told its port.
function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Ends a child by its pid and waits for it, hard after a few seconds.
async function stop(child) {
  if (child.exitCode !== null || child.signalCode !== null)
    return;
  const ended = new Promise((resolve) => child.on('exit', resolve));
  child.kill('SIGTERM');
  if (await Promise.race([ended.then(() => true), sleep(5).then(() => false)]))
    return;
  child.kill('SIGKILL');
  await ended;
}

// An Xvfb of the given size; the server writes its display number once it is ready.
async function startXvfb(width, height) {
  const child = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`,
                               '-nolisten', 'tcp', '-noreset'],
                      { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let output = '';
  child.stderr.on('data', (chunk) => { output += chunk; });
  const display = await new Promise((resolve, reject) => {
    let written = '';
    child.stdio[3].on('data', (chunk) => {
      written += chunk;
      if (written.includes('\n'))
        resolve(`:${written.trim()}`);
    });
    child.on('exit', () => reject(new Error(`Xvfb did not start: ${output}`)));
  });
  return { display, stop: () => stop(child) };
}

// A PulseAudio of its own, playing into a null sink, reached by its socket (PULSE_SERVER).
async function startPulseAudio() {
  const folder = temporaryFolder('pulse');
  const socket = path.join(folder, 'native');
  const child = spawn('pulseaudio', [
    '--daemonize=no', '-n', '--exit-idle-time=-1', '--use-pid-file=no', '--log-target=stderr',
    '--load=module-null-sink',
    `--load=module-native-protocol-unix socket=${socket} auth-anonymous=1`,
  ], { stdio: ['ignore', 'ignore', 'pipe'],
       env: { ...process.env, HOME: folder, XDG_RUNTIME_DIR: folder, DISPLAY: '' } });
  let output = '';
  child.stderr.on('data', (chunk) => { output += chunk; });
  const deadline = Date.now() + 20000;
  while (!fs.existsSync(socket)) {
    if (child.exitCode !== null || Date.now() > deadline) {
      await stop(child);
      throw new Error(`pulseaudio did not start: ${output.slice(-1000)}`);
    }
    await sleep(0.05);
  }
  return {
    server: `unix:${socket}`,
    async stop() {
      await stop(child);
      fs.rmSync(folder, { recursive: true, force: true });
    },
  };
}

module.exports = { freePort, sleep, startPulseAudio, startXvfb, stop, temporaryFolder };
