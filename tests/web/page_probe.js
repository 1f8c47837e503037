// What the engine table watches inside the page, put first into the <head> of the test's copy of
// index.html, so that it runs before the page's own script in every engine (classic WebDriver can
// add no script before a page): the AudioContexts the page makes; whether each request for full
// screen came within the viewer's gesture (its user activation still active); and its console's
// warnings and errors with uncaught exceptions, for the engine that has no console of its own.
'use strict';
const fs = require('fs');
const path = require('path');

function probe() {
  const seen = { contexts: [], console: [], fullScreenAsked: [] };
  window.zizidiProbe = seen;
  for (const name of ['AudioContext', 'webkitAudioContext']) {
    const Original = window[name];
    if (!Original)
      continue;
    window[name] = class extends Original {
      constructor(...options) {
        super(...options);
        seen.contexts.push(this);
      }
    };
  }
  for (const name of ['requestFullscreen', 'webkitRequestFullscreen']) {
    const original = Element.prototype[name];
    if (!original)
      continue;
    Element.prototype[name] = function (...options) {
      seen.fullScreenAsked.push({ inGesture: navigator.userActivation
        ? navigator.userActivation.isActive : 'unknown' });
      return original.apply(this, options);
    };
  }
  const text = (values) => values.map((value) => String(value)).join(' ');
  for (const level of ['warn', 'error']) {
    const original = console[level];
    console[level] = (...values) => {
      seen.console.push({ level: level === 'warn' ? 'warning' : level, text: text(values) });
      original.apply(console, values);
    };
  }
  window.addEventListener('error', (event) =>
    seen.console.push({ level: 'error', text: `uncaught: ${event.message}` }));
  window.addEventListener('unhandledrejection', (event) =>
    seen.console.push({ level: 'error', text: `unhandled rejection: ${event.reason}` }));
}

// Puts the probe into folder/index.html.
function addProbe(folder) {
  const page = path.join(folder, 'index.html');
  const html = fs.readFileSync(page, 'utf8');
  const withProbe = html.replace(/<head>/i, `<head><script>(${probe})();</script>`);
  if (withProbe === html)
    throw new Error(`${page} has no <head> to put the probe into`);
  fs.writeFileSync(page, withProbe);
}

// The state of the page's last AudioContext and its time, as page expressions.
const audioState = '(window.zizidiProbe.contexts.map((context) => context.state).pop() || "none")';
const audioTime = '(window.zizidiProbe.contexts.map((context) => context.currentTime).pop() || 0)';

module.exports = { addProbe, audioState, audioTime };
