// Writes zizidi.html, the web release in one file that plays from a folder on disk (file://),
// where a page may not download the files beside it: the page with its script, the poster and
// the icon inline, and every file files.json lists, with the module's script gzipped, as base64
// inside it, which page.js reads instead of downloading.
// Usage: node scripts/web_single_file.js SITE OUT [LARGEST_BYTES]
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [site, out, largest] = process.argv.slice(2);
if (!site || !out) {
  console.error('usage: node scripts/web_single_file.js SITE OUT [LARGEST_BYTES]');
  process.exit(2);
}
const read = (name) => fs.readFileSync(path.join(site, name));
const dataUrl = (type, name) => `data:${type};base64,${read(name).toString('base64')}`;

// Text the page's script element holds must not end it.
function inlineScript(text, name) {
  if (/<\/script|<!--/i.test(text))
    throw new Error(`${name} holds "</script" or "<!--" and cannot go inside the page`);
  return text;
}

// One text replaced exactly once, so that a changed page stops this script instead of slipping by.
function replacedOnce(page, text, replacement) {
  if (page.split(text).length !== 2)
    throw new Error(`index.html does not hold "${text}" once`);
  return page.replace(text, () => replacement);
}

const manifest = JSON.parse(read('files.json'));
const files = {};
for (const file of manifest.files)
  files[file.url] = read(file.url).toString('base64');
files[`${manifest.script}.gz`] = zlib.gzipSync(read(manifest.script), { level: 9 })
  .toString('base64');
// "<" written as an escape, so that no text of the list can end its element.
const packed = JSON.stringify({ manifest, files }).replace(/</g, '\\u003c');

let page = read('index.html').toString('utf8');
page = replacedOnce(page, '<img id="poster" src="poster.jpg"',
                    `<img id="poster" src="${dataUrl('image/jpeg', 'poster.jpg')}"`);
page = replacedOnce(page, 'href="favicon.png"', `href="${dataUrl('image/png', 'favicon.png')}"`);
page = replacedOnce(page, '<script src="page.js"></script>',
                    `<script id="zizidiPacked" type="application/json">${packed}</script>\n` +
                    `<script>\n${inlineScript(read('page.js').toString('utf8'), 'page.js')}</script>`);
fs.writeFileSync(out, page);
const bytes = fs.statSync(out).size;
if (largest && bytes > Number(largest)) {
  console.error(`web release: ${out} takes ${bytes} bytes, more than the ${largest} allowed`);
  process.exit(1);
}
