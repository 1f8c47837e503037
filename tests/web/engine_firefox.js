// Engines' Page for headless Firefox ESR over WebDriver BiDi, its own protocol: a WebSocket at
// /session on its remote debugging port. Headless Firefox has WebGL 2 only when forced (a profile
// preference and EGL), and its AudioContext never starts without a sound server, so each page
// gets a PulseAudio of its own with a null sink. Its console is the page's console calls from
// BiDi's log entries, and the script errors and warnings (WebGL's among them, which BiDi does not
// pass on) that Firefox writes to its standard error.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const { BrowserStoppedAnswering, Page, keys } = require('./engines.js');
const { startPulseAudio, stop, temporaryFolder } = require('./private_servers.js');
const { connect } = require('./websocket.js');

const preferences = {
  'webgl.force-enabled': true,
  'browser.shell.checkDefaultBrowser': false,
  'browser.startup.page': 0,
  'datareporting.policy.dataSubmissionEnabled': false,
  'toolkit.telemetry.reportingpolicy.firstRun': false,
};
// A touch screen as its only pointer, as a phone's: touch events and ontouchstart, five touch
// points, a coarse pointer that cannot hover.
const touchPreferences = {
  'dom.w3c_touch_events.enabled': 1,
  'ui.primaryPointerCapabilities': 1,
  'ui.allPointerCapabilities': 1,
  'dom.maxtouchpoints.testing.value': 5,
  'dom.w3c_touch_events.legacy_apis.enabled': true,
};

// A BiDi remote value as the plain value it stands for.
function plain(remote) {
  switch (remote.type) {
    case 'undefined': return undefined;
    case 'null': return null;
    case 'number':
      return typeof remote.value === 'number' ? remote.value : Number(remote.value);
    case 'array': return remote.value.map(plain);
    case 'object':
      return Object.fromEntries(remote.value.map(([key, value]) =>
        [typeof key === 'string' ? key : plain(key), plain(value)]));
    default: return 'value' in remote ? remote.value : `[${remote.type}]`;
  }
}

class FirefoxPage extends Page {
  constructor(child, profile, pulse) {
    super();
    this.child = child;
    this.profile = profile;
    this.pulse = pulse;
    this.nextId = 1;
    this.pending = new Map();
    this.messages = [];
    this.stderr = '';
    child.stderr.on('data', (chunk) => { this.stderr += chunk; });
  }

  async connect() {
    const address = await new Promise((resolve, reject) => {
      const listening = () => {
        const found = /WebDriver BiDi listening on (ws:\/\/\S+)/.exec(this.stderr);
        if (found)
          resolve(found[1]);
      };
      this.child.stderr.on('data', listening);
      this.child.on('exit', () => reject(new Error(`firefox ended: ${this.stderr.slice(-2000)}`)));
      setTimeout(() => reject(new Error('firefox did not listen for WebDriver BiDi in 60 s: ' +
                                        this.stderr.slice(-2000))), 60000).unref();
    });
    this.socket = await connect(`${address}/session`, {
      onMessage: (text) => this.dispatch(JSON.parse(text)),
      onClose: () => {
        for (const { reject } of this.pending.values())
          reject(new Error(`firefox closed the connection: ${this.stderr.slice(-2000)}`));
        this.pending.clear();
      },
    });
    await this.send('session.new', { capabilities: {} });
    const { contexts } = await this.send('browsingContext.getTree', {});
    this.context = contexts[0].context;
    await this.send('session.subscribe', { events: ['log.entryAdded'] });
  }

  dispatch(message) {
    if (message.id === undefined) {
      if (message.method === 'log.entryAdded' && message.params.type === 'console') {
        const { level, text } = message.params;
        this.messages.push({ level: level === 'warn' ? 'warning' : level, text });
      }
      return;
    }
    const call = this.pending.get(message.id);
    if (!call)
      return;
    this.pending.delete(message.id);
    if (message.type === 'error')
      call.reject(new Error(`${call.method}: ${message.error}: ${message.message}`));
    else
      call.resolve(message.result);
  }

  // A command Firefox leaves unanswered for a minute fails, naming it, instead of hanging the test.
  send(method, params) {
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.pending.delete(id);
        reject(new BrowserStoppedAnswering(`${method} ${JSON.stringify(params).slice(0, 300)}: no answer from ` +
                         `firefox in 60 s: ${this.stderr.slice(-2000)}`));
      }, 60000).unref();
      const settle = (done) => (value) => { clearTimeout(timer); done(value); };
      this.pending.set(id, { resolve: settle(resolve), reject: settle(reject), method });
      this.socket.send(JSON.stringify({ id, method, params }));
    });
  }

  async setViewport(width, height) {
    await this.send('browsingContext.setViewport',
                    { context: this.context, viewport: { width, height }, devicePixelRatio: 1 });
  }

  goto(url) {
    return this.send('browsingContext.navigate', { context: this.context, url, wait: 'complete' });
  }

  async evaluate(expression) {
    const answer = await this.send('script.evaluate', {
      expression, target: { context: this.context }, awaitPromise: true,
      resultOwnership: 'none', userActivation: false,
    });
    if (answer.type === 'exception')
      throw new Error(`${expression}: ${answer.exceptionDetails.text}`);
    return plain(answer.result);
  }

  pointer(pointerType, x, y) {
    return this.send('input.performActions', {
      context: this.context,
      actions: [{
        type: 'pointer', id: pointerType, parameters: { pointerType },
        actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
                  { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }],
      }],
    });
  }

  click(x, y) { return this.pointer('mouse', x, y); }

  tap(x, y) { return this.pointer('touch', x, y); }

  pressKey(name) {
    const value = keys[name].webDriver;
    return this.send('input.performActions', {
      context: this.context,
      actions: [{ type: 'key', id: 'keyboard',
                  actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }] }],
    });
  }

  async screenshot() {
    const { data } = await this.send('browsingContext.captureScreenshot',
                                     { context: this.context, origin: 'viewport' });
    return Buffer.from(data, 'base64');
  }

  // The browser's own scripts (resource:, chrome:) write there too; they are not the page's.
  consoleMessages() {
    const scriptMessages = [...this.stderr.matchAll(/^JavaScript (warning|error): (.*)$/gm)]
      .filter(([, , text]) => !/^(resource|chrome|moz-extension):/.test(text))
      .map(([, level, text]) => ({ level, text: `javascript: ${text}` }));
    return this.messages.concat(scriptMessages);
  }

  async close() {
    if (this.socket) {
      await Promise.race([this.send('browser.close', {}).catch(() => {}),
                          new Promise((resolve) => setTimeout(resolve, 3000))]);
      this.socket.close();
    }
    await stop(this.child);
    await this.pulse.stop();
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

async function open({ width, height, touch }) {
  const pulse = await startPulseAudio();
  const profile = temporaryFolder('firefox');
  const chosen = { ...preferences, ...(touch ? touchPreferences : {}) };
  fs.writeFileSync(path.join(profile, 'user.js'), Object.entries(chosen)
    .map(([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});\n`)
    .join(''));
  const child = spawn(process.env.FIREFOX || 'firefox-esr', [
    '--headless', '--no-remote', '--profile', profile, '--remote-debugging-port=0',
    '--window-size', `${width},${height}`, 'about:blank',
  ], { stdio: ['ignore', 'ignore', 'pipe'],
       env: { ...process.env, MOZ_WEBGL_FORCE_EGL: '1', PULSE_SERVER: pulse.server } });
  const firefox = new FirefoxPage(child, profile, pulse);
  try {
    await firefox.connect();
    await firefox.setViewport(width, height);
  } catch (error) {
    await firefox.close();
    throw error;
  }
  return firefox;
}

module.exports = { open };
