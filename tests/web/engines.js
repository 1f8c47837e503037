// One page in one of three browser engines, behind the same few calls, so that the end-to-end
// table runs unchanged in each:
//   const tab = await openPage('chromium' | 'firefox' | 'webkit', { width, height, touch })
//   await tab.goto(url); await tab.evaluate(expression); await tab.waitFor(expression, seconds)
//   await tab.click(x, y); await tab.pressKey('a'); await tab.tap(x, y)
//   await tab.screenshot() (a PNG); await tab.consoleMessages() ([{ level, text }]);
//   await tab.close()
// Chromium is driven over the DevTools protocol, Firefox over WebDriver BiDi, WebKit (WebKitGTK's
// MiniBrowser) over classic WebDriver. Each needs its Debian package; missing() says which.
'use strict';
const fs = require('fs');
const { waitFor } = require('./wait_for.js');

// The keys the tests press, with the names each protocol knows them by.
const keys = {
  a: { key: 'a', code: 'KeyA', keyCode: 65, webDriver: 'a' },
  Escape: { key: 'Escape', code: 'Escape', keyCode: 27, webDriver: '\uE00C' },
};

// A browser that left a command unanswered: it stopped, not the page's test.
class BrowserStoppedAnswering extends Error {}

// Runs a case, and once more in fresh browsers when a browser stopped answering in it: headless
// Firefox on a loaded machine has been seen to hang in starting its sound, with the page's own
// work done. An assertion that fails is never run again.
async function withOneRetryOnHang(runCaseOnce) {
  try {
    await runCaseOnce();
  } catch (error) {
    if (!(error instanceof BrowserStoppedAnswering))
      throw error;
    console.log(`the browser stopped answering (${error.message.slice(0, 300)}); ` +
                'the case runs once more in a new browser');
    await runCaseOnce();
  }
}

// What every engine's page shares: waiting on an expression.
class Page {
  // Polls expression until it is truthy, for at most seconds.
  waitFor(expression, seconds) {
    return waitFor((text) => this.evaluate(text), expression, seconds);
  }
}

const engines = {
  chromium: { programs: ['chromium'], module: './engine_chromium.js' },
  firefox: { programs: ['firefox-esr', 'pulseaudio'], module: './engine_firefox.js' },
  webkit: { programs: ['WebKitWebDriver', 'Xvfb'], module: './engine_webkit.js' },
};

function onPath(program) {
  return (process.env.PATH || '').split(':')
    .some((folder) => folder && fs.existsSync(`${folder}/${program}`));
}

// What the engine lacks on this machine to run, or '' when it can.
function missing(engine) {
  const { programs, module } = engines[engine];
  const absent = programs.filter((program) => !onPath(program));
  if (absent.length)
    return `not installed: ${absent.join(', ')}`;
  const lacking = require(module).missing;
  return lacking ? lacking() : '';
}

async function openPage(engine, options = {}) {
  const { open } = require(engines[engine].module);
  return open({ width: 800, height: 600, touch: false, ...options });
}

module.exports = { BrowserStoppedAnswering, Page, engineNames: Object.keys(engines), keys, missing,
                   openPage, withOneRetryOnHang };
