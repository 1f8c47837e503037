// Runs one case of a table in one browser engine, as the engine tests' scripts are called:
//   node SCRIPT ZIP ENGINE CASE
// The release is unpacked afresh with page_probe.js's probe in its page; begin(engine, folder)
// is told the engine and the unpacked folder, then cases[CASE]() runs. A case that cannot run here throws Skipped (its reason);
// that, a missing release or engine, ends with ctest's code 77, after the case closed its browser.
'use strict';
const fs = require('fs');
const path = require('path');
const { engineNames, missing, withOneRetryOnHang } = require('./engines.js');
const { addProbe } = require('./page_probe.js');
const { unpackedRelease } = require('./release_frames.js');

class Skipped extends Error {}

async function runCase(script, cases, begin) {
  const [release, engine, caseName] = process.argv.slice(2);
  if (!cases[caseName] || !engineNames.includes(engine) || !release) {
    console.error(`usage: node ${script} ZIP ENGINE CASE (ENGINE: ${engineNames.join(', ')}; ` +
                  `CASE: ${Object.keys(cases).join(', ')}); ZIP from scripts/web_release.sh`);
    process.exit(2);
  }
  try {
    if (!fs.existsSync(release))
      throw new Skipped(`${release} is not there: run scripts/web_release.sh first`);
    const absent = missing(engine);
    if (absent)
      throw new Skipped(`${engine} cannot run here: ${absent}`);
    const site = unpackedRelease(release);
    addProbe(site);
    begin(engine, site);
    await withOneRetryOnHang(cases[caseName]);
    fs.rmSync(path.dirname(site), { recursive: true, force: true });
    console.log(`${engine} ${caseName}: passed`);
  } catch (error) {
    if (error instanceof Skipped) {
      console.log(`${engine} ${caseName}: skipped: ${error.message}`);
      process.exit(77);
    }
    console.error(error.stack || error);
    process.exit(1);
  }
}

module.exports = { Skipped, runCase };
