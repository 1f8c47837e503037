// A folder served on 127.0.0.1 and its page at address in a fresh browser of one engine
// (engines.js), both closed afterwards whatever happened; run gets the page:
//   const answer = await withServedPage('firefox', folder, '?at=5', async (tab) => ...)
'use strict';
const { openPage } = require('./engines.js');
const { start } = require('../../scripts/web_serve.js');

async function withServedPage(engine, folder, address, run) {
  const server = await start(folder, 0);
  try {
    const tab = await openPage(engine);
    try {
      await tab.goto(`http://127.0.0.1:${server.address().port}/${address}`);
      return await run(tab);
    } finally {
      await tab.close();
    }
  } finally {
    server.close();
  }
}

module.exports = { withServedPage };
