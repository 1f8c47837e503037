// Headless Chromium driven over the DevTools protocol through its debugging pipe (fds 3 and 4):
// no port, no client library. One page per browser.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { waitFor } = require('./wait_for.js');

// A promise of value in that many seconds.
const after = (seconds, value) =>
  new Promise((resolve) => setTimeout(() => resolve(value), seconds * 1000));

function chromiumArguments(profile, width, height) {
  const args = [
    '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--no-first-run',
    '--disable-sync', '--disable-default-apps', '--mute-audio', '--hide-scrollbars',
    `--window-size=${width},${height}`, `--user-data-dir=${profile}`, '--remote-debugging-pipe',
  ];
  // The sandbox cannot start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0)
    args.push('--no-sandbox');
  return args;
}

class Browser {
  static async launch({ width = 800, height = 600 } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zizidi-chromium-'));
    const child = spawn(process.env.CHROMIUM || 'chromium',
                        chromiumArguments(profile, width, height),
                        { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    const browser = new Browser(child, profile);
    const { targetInfos } = await browser.send('Target.getTargets');
    const page = targetInfos.find((target) => target.type === 'page');
    const targetId = page ? page.targetId
      : (await browser.send('Target.createTarget', { url: 'about:blank' })).targetId;
    const attached = await browser.send('Target.attachToTarget', { targetId, flatten: true });
    browser.session = attached.sessionId;
    await browser.page('Page.enable');
    await browser.page('Runtime.enable');
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.stderr = '';
    this.exited = new Promise((resolve) => child.on('exit', resolve));
    child.stderr.on('data', (chunk) => { this.stderr += chunk; });
    let buffered = Buffer.alloc(0);
    child.stdio[4].on('data', (chunk) => {
      buffered = Buffer.concat([buffered, chunk]);
      let end;
      while ((end = buffered.indexOf(0)) >= 0) {
        this.dispatch(JSON.parse(buffered.subarray(0, end).toString()));
        buffered = buffered.subarray(end + 1);
      }
    });
    this.exited.then(() => {
      for (const { reject } of this.pending.values())
        reject(new Error(`chromium ended: ${this.stderr.slice(-2000)}`));
      this.pending.clear();
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const call = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error)
        call.reject(new Error(`${call.method}: ${message.error.message}`));
      else
        call.resolve(message.result);
      return;
    }
    for (const listener of this.listeners)
      if (listener.method === message.method)
        listener.callback(message.params);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId)
      message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  // A command to the page's session.
  page(method, params = {}) {
    return this.send(method, params, this.session);
  }

  on(method, callback) {
    this.listeners.push({ method, callback });
  }

  async navigate(url) {
    const loaded = new Promise((resolve) => this.on('Page.loadEventFired', resolve));
    await this.page('Page.navigate', { url });
    await loaded;
  }

  // The value of a page expression; promises are awaited.
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.page('Runtime.evaluate',
      { expression, awaitPromise: true, returnByValue: true });
    if (exceptionDetails) {
      const { exception, text } = exceptionDetails;
      throw new Error(`${expression}: ${exception ? exception.description : text}`);
    }
    return result.value;
  }

  // Polls expression until it is truthy, for at most seconds.
  waitFor(expression, seconds) {
    return waitFor((text) => this.evaluate(text), expression, seconds);
  }

  // A real click at the page's point, as a viewer's mouse makes it: a user gesture for the page.
  async click(x, y) {
    for (const type of ['mousePressed', 'mouseReleased'])
      await this.page('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
  }

  // A finger's tap at the page's point, as a touch screen makes it (with touch emulated).
  async tap(x, y) {
    await this.page('Input.dispatchTouchEvent',
                    { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
    await this.page('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  async pressKey(key, code, keyCode) {
    for (const type of ['keyDown', 'keyUp'])
      await this.page('Input.dispatchKeyEvent',
                      { type, key, code, windowsVirtualKeyCode: keyCode });
  }

  // The page as shown, a PNG.
  async screenshot() {
    const { data } = await this.page('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), after(3, undefined)]);
    } catch (error) {
      // Already gone.
    }
    const ended = await Promise.race([this.exited.then(() => true), after(5, false)]);
    if (!ended)
      this.child.kill('SIGKILL');
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

module.exports = { Browser };
