// Engines' Page for WebKitGTK's MiniBrowser, driven by WebKitWebDriver over classic W3C WebDriver
// (HTTP and JSON). MiniBrowser needs an X display: each page gets an Xvfb of its own, larger than
// the page so that the window fits whole. WebDriver has no console and MiniBrowser under
// automation writes none to its output, so the console is what page_probe.js saw in the page:
// its console's warnings and errors and its uncaught exceptions, not the engine's own warnings.
// The driver turns touch into mouse events, so a tap here is a click.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const http = require('http');
const { Page, keys } = require('./engines.js');
const { freePort, sleep, startXvfb, stop } = require('./private_servers.js');

const libraries = ['/usr/lib/x86_64-linux-gnu', '/usr/lib/aarch64-linux-gnu', '/usr/lib'];

function miniBrowser() {
  for (const folder of libraries) {
    if (!fs.existsSync(folder))
      continue;
    for (const api of fs.readdirSync(folder).filter((name) => /^webkit2gtk-4\.\d$/.test(name))) {
      const program = `${folder}/${api}/MiniBrowser`;
      if (fs.existsSync(program))
        return program;
    }
  }
  return '';
}

// One WebDriver command: its value, or its error thrown.
function command(port, method, route, body) {
  const payload = body === undefined ? '' : JSON.stringify(body);
  return new Promise((resolve, reject) => {
    const request = http.request({ host: '127.0.0.1', port, method, path: route,
                                   headers: { 'Content-Type': 'application/json',
                                              'Content-Length': Buffer.byteLength(payload) } },
    (response) => {
      let text = '';
      response.setEncoding('utf8');
      response.on('data', (chunk) => { text += chunk; });
      response.on('end', () => {
        let answer;
        try {
          answer = JSON.parse(text);
        } catch (error) {
          reject(new Error(`${method} ${route}: ${response.statusCode} ${text}`));
          return;
        }
        if (answer.value && answer.value.error)
          reject(new Error(`${method} ${route}: ${answer.value.error}: ${answer.value.message}`));
        else
          resolve(answer.value);
      });
    });
    request.on('error', reject);
    request.end(payload);
  });
}

class WebKitPage extends Page {
  constructor(driver, port, xvfb) {
    super();
    this.driver = driver;
    this.port = port;
    this.xvfb = xvfb;
    this.output = '';
    driver.stderr.on('data', (chunk) => { this.output += chunk; });
  }

  session(method, route, body) {
    return command(this.port, method, `/session/${this.id}${route}`, body);
  }

  async start(width, height) {
    for (let waited = 0; ; waited += 0.1) {
      try {
        await command(this.port, 'GET', '/status');
        break;
      } catch (error) {
        if (waited > 20 || this.driver.exitCode !== null)
          throw new Error(`WebKitWebDriver did not answer: ${error.message} ${this.output}`);
        await sleep(0.1);
      }
    }
    const { sessionId } = await command(this.port, 'POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': {
        binary: miniBrowser(),
        args: ['--automation'],
      } } },
    });
    this.id = sessionId;
    // The window is sized so that its page, below MiniBrowser's own bars, has the size asked for.
    await this.session('POST', '/window/rect', { x: 0, y: 0, width, height });
    const [innerWidth, innerHeight] = await this.evaluate('[innerWidth, innerHeight]');
    await this.session('POST', '/window/rect', { x: 0, y: 0, width: 2 * width - innerWidth,
                                                 height: 2 * height - innerHeight });
  }

  goto(url) { return this.session('POST', '/url', { url }); }

  // The expression runs as eval() would run it, its promise awaited.
  async evaluate(expression) {
    const answer = await this.session('POST', '/execute/async', {
      script: `const done = arguments[1];
        Promise.resolve().then(() => eval(arguments[0]))
          .then((value) => done({ value }), (error) => done({ error: String(error && error.stack
            ? \`\${error}\n\${error.stack}\` : error) }));`,
      args: [expression],
    });
    if (answer.error !== undefined)
      throw new Error(`${expression}: ${answer.error}`);
    return answer.value;
  }

  async pointer(pointerType, x, y) {
    await this.session('POST', '/actions', { actions: [{
      type: 'pointer', id: pointerType, parameters: { pointerType },
      actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
                { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }],
    }] });
  }

  click(x, y) { return this.pointer('mouse', x, y); }

  tap(x, y) { return this.pointer('touch', x, y); }

  async pressKey(name) {
    const value = keys[name].webDriver;
    await this.session('POST', '/actions', { actions: [{
      type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }],
    }] });
  }

  async screenshot() {
    return Buffer.from(await this.session('GET', '/screenshot'), 'base64');
  }

  consoleMessages() {
    return this.evaluate('window.zizidiProbe ? window.zizidiProbe.console : []');
  }

  async close() {
    if (this.id)
      await Promise.race([this.session('DELETE', '').catch(() => {}), sleep(5)]);
    await stop(this.driver);
    await this.xvfb.stop();
  }
}

function missing() {
  return miniBrowser() ? '' : 'MiniBrowser (package webkit2gtk-driver) is not installed';
}

async function open({ width, height }) {
  const xvfb = await startXvfb(width + 400, height + 400);
  const port = await freePort();
  const driver = spawn(process.env.WEBKIT_WEBDRIVER || 'WebKitWebDriver', [`--port=${port}`],
                       { stdio: ['ignore', 'ignore', 'pipe'],
                         env: { ...process.env, DISPLAY: xvfb.display } });
  const webkit = new WebKitPage(driver, port, xvfb);
  try {
    await webkit.start(width, height);
  } catch (error) {
    await webkit.close();
    throw error;
  }
  return webkit;
}

module.exports = { missing, open };
