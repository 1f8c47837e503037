// Engines' Page for headless Chromium, over browser.js's DevTools connection. Its console is the
// page's console calls and exceptions and the browser's own log (network, rendering,
// deprecation, interventions). A page opened for touch is a phone's, with a notch's safe area.
'use strict';
const { Browser } = require('./browser.js');
const { Page, keys } = require('./engines.js');

const levels = { warning: 'warning', error: 'error', assert: 'error', verbose: 'debug' };
const level = (type) => levels[type] || type;

function argumentText(argument) {
  if (argument.type === 'string')
    return argument.value;
  return argument.value !== undefined ? String(argument.value) : argument.description || '';
}

// A phone's page: the parts of the screen its notch and its home bar take.
const phoneSafeArea = { top: 47, bottom: 34, left: 0, right: 0 };

class ChromiumPage extends Page {
  constructor(browser) {
    super();
    this.browser = browser;
    this.messages = [];
    browser.on('Runtime.consoleAPICalled', ({ type, args }) =>
      this.messages.push({ level: level(type), text: args.map(argumentText).join(' ') }));
    browser.on('Runtime.exceptionThrown', ({ exceptionDetails: { text, exception } }) =>
      this.messages.push({ level: 'error',
                           text: exception ? exception.description : text }));
    browser.on('Log.entryAdded', ({ entry }) => {
      const where = entry.url ? ` (${entry.url})` : '';
      this.messages.push({ level: level(entry.level),
                           text: `${entry.source}: ${entry.text}${where}` });
    });
  }

  goto(url) { return this.browser.navigate(url); }

  evaluate(expression) { return this.browser.evaluate(expression); }

  click(x, y) { return this.browser.click(x, y); }

  pressKey(name) {
    const { key, code, keyCode } = keys[name];
    return this.browser.pressKey(key, code, keyCode);
  }

  async tap(x, y) {
    await this.browser.page('Input.dispatchTouchEvent',
                            { type: 'touchStart', touchPoints: [{ x, y }] });
    await this.browser.page('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  screenshot() { return this.browser.screenshot(); }

  consoleMessages() { return this.messages.slice(); }

  close() { return this.browser.close(); }
}

async function open({ width, height, touch }) {
  const browser = await Browser.launch({ width, height });
  try {
    await browser.page('Log.enable');
    await browser.page('Emulation.setDeviceMetricsOverride',
                       { width, height, deviceScaleFactor: 1, mobile: touch });
    if (touch) {
      await browser.page('Emulation.setTouchEmulationEnabled',
                         { enabled: true, maxTouchPoints: 5 });
      await browser.page('Emulation.setSafeAreaInsetsOverride', { insets: phoneSafeArea });
    }
  } catch (error) {
    await browser.close();
    throw error;
  }
  return new ChromiumPage(browser);
}

module.exports = { open, phoneSafeArea };
