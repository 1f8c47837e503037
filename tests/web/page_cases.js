// The cases of e2e_test.js about what comes around the show: the page on a phone, inside another
// site's frame, and its link-preview tags. Each takes the release's unpacked folder and its own
// browser.
'use strict';
const assert = require('assert/strict');
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { Browser } = require('./browser.js');
const { withServer } = require('./bad_downloads.js');
const { siteAddress, withAddress } = require('../../scripts/web_page_tags.js');

const sleep = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));
const page = (expression) => `window.zizidiPage.${expression}`;

// A browser at url in a viewport of that size, with what failed to load on the way: answers of
// 400 and more, and requests that got no answer.
async function withBrowser(url, run, { width = 800, height = 600, mobile = false } = {}) {
  const browser = await Browser.launch();
  const failedLoads = [];
  try {
    await browser.page('Network.enable');
    browser.on('Network.responseReceived', ({ response }) => {
      if (response.status >= 400)
        failedLoads.push(`${response.status} ${response.url}`);
    });
    await browser.page('Emulation.setDeviceMetricsOverride',
                       { width, height, deviceScaleFactor: 1, mobile });
    await browser.navigate(url);
    await run(browser, failedLoads);
  } finally {
    await browser.close();
  }
}

module.exports = ({ temporaryFolder, site }) => ({
  // On a phone held upright the start panel is readable across the screen's width, opaque over
  // the poster; the "log" link is gone while the show plays; nothing the page asks for is missing
  // (no favicon.ico, say).
  async phone() {
    await withServer(site(), (address) => withBrowser(address, async (browser, failedLoads) => {
      await browser.waitFor(page('phase === "ready"'), 60);
      const looks = await browser.evaluate(`(() => {
        const panel = document.getElementById('start');
        const box = panel.getBoundingClientRect();
        const poster = document.getElementById('poster');
        return { left: box.left, right: box.right, background: getComputedStyle(panel).backgroundColor,
                 poster: getComputedStyle(poster).display !== 'none' && poster.complete &&
                   poster.naturalWidth === 800 };
      })()`);
      assert.ok(looks.left >= 0 && looks.right <= 390 && looks.right - looks.left >= 350,
                `the start panel spans the phone's width: ${JSON.stringify(looks)}`);
      assert.equal(looks.background, 'rgb(0, 0, 0)', 'the panel is opaque');
      assert.ok(looks.poster, 'the poster is behind it');
      await browser.click(195, 422);
      await browser.waitFor(page('phase === "playing"'), 5);
      const linkShown = 'getComputedStyle(document.getElementById("logLink")).display !== "none"';
      assert.equal(await browser.evaluate(linkShown), false, 'no "log" link over the show');
      assert.deepEqual(failedLoads, []);
    }, { width: 390, height: 844, mobile: true }));
  },

  // Inside a frame on another site's page it fills the frame and starts at a click inside it,
  // asking for full screen only where the frame allows it.
  async embed() {
    const table = [{ allow: 'allow="fullscreen"', fullScreen: true }, { allow: '', fullScreen: false }];
    for (const { allow, fullScreen } of table) {
      const host = temporaryFolder();
      await withServer(site(), async (address) => {
        fs.writeFileSync(path.join(host, 'index.html'), '<!doctype html><title>The party</title>' +
          '<body style="margin:0"><p style="margin:0;height:100px">Our party</p>' +
          `<iframe src="${address}" width="480" height="360" ${allow} style="border:0">` +
          '</iframe></body>\n');
        await withServer(host, (hostAddress) => withBrowser(hostAddress, async (browser) => {
          const contexts = [];
          browser.on('Runtime.executionContextCreated', ({ context }) => contexts.push(context));
          await browser.page('Runtime.disable');
          await browser.page('Runtime.enable');
          const inFrame = async (expression) => {
            const frame = contexts.find((context) => context.origin === address.replace(/\/$/, '') &&
                                        context.auxData && context.auxData.isDefault);
            assert.ok(frame, `the frame's page: ${JSON.stringify(contexts)}`);
            const { result } = await browser.page('Runtime.evaluate',
              { expression, contextId: frame.id, returnByValue: true });
            return result.value;
          };
          for (let waited = 0; await inFrame(page('phase')) !== 'ready'; waited += 0.2) {
            assert.ok(waited < 60, `the frame's page gets ready: ${await inFrame(page('phase'))}`);
            await sleep(0.2);
          }
          assert.equal(await inFrame('[canvas.clientWidth, canvas.clientHeight].join("x")'),
                       '480x360', 'the picture fills the frame');
          await browser.click(240, 100 + 180);
          await sleep(0.5);
          assert.equal(await inFrame(page('phase')), 'playing', `started in a frame ${allow}`);
          assert.equal(await inFrame('document.fullscreenElement !== null'), fullScreen,
                       `full screen ${fullScreen ? '' : 'not '}asked for in a frame ${allow}`);
        }));
      });
      fs.rmSync(host, { recursive: true, force: true });
    }
  },

  // The link-preview tags name the poster, which is shipped; the site's address, given to the
  // release, becomes their absolute addresses, and what is no plain http(s) address is refused.
  async preview() {
    const shipped = fs.readFileSync(path.join(site(), 'index.html'), 'utf8');
    for (const tag of ['property="og:title" content="zizidi', 'property="og:description" ' +
                       'content="moirafest 05', '21 - 23 october 2005', 'property="og:image" ' +
                       'content="poster.jpg"', 'name="twitter:card" content="summary_large_image"'])
      assert.ok(shipped.includes(tag), `the page's tags hold ${tag}`);
    const poster = spawnSync('ffprobe', ['-v', 'error', '-show_entries', 'stream=codec_name,width,' +
      'height', '-of', 'csv=p=0', path.join(site(), 'poster.jpg')], { encoding: 'utf8' });
    assert.equal(poster.stdout.trim(), 'mjpeg,800,600');

    const table = [
      { address: 'https://party.example/zizidi', url: 'https://party.example/zizidi/' },
      { address: 'http://127.0.0.1:8080/a b/', url: 'http://127.0.0.1:8080/a%20b/' },
      { address: 'https://party.example/"><script>alert(1)</script>',
        url: 'https://party.example/%22%3E%3Cscript%3Ealert(1)%3C/script%3E/' },
      { address: 'javascript:alert(1)//', refused: 'not an http or https address' },
      { address: 'ftp://party.example/', refused: 'not an http or https address' },
      { address: 'party.example/zizidi/', refused: 'is not an address' },
      { address: 'https://party.example/?"><b>', refused: 'a query' },
    ];
    for (const { address, url, refused } of table) {
      const folder = temporaryFolder();
      const pagePath = path.join(folder, 'index.html');
      fs.writeFileSync(pagePath, shipped);
      const run = spawnSync('node', ['scripts/web_page_tags.js', pagePath, address],
                            { encoding: 'utf8' });
      const written = fs.readFileSync(pagePath, 'utf8');
      fs.rmSync(folder, { recursive: true, force: true });
      if (refused) {
        assert.equal(run.status, 2, `${address} is refused`);
        assert.ok(run.stderr.includes(refused), `${address}: ${run.stderr}`);
        assert.equal(written, shipped, `${address}: the page is left as it was`);
        continue;
      }
      assert.equal(run.status, 0, `${address}: ${run.stderr}`);
      assert.ok(written.includes(`<meta property="og:image" content="${url}poster.jpg">`),
                `${address}: og:image absolute`);
      assert.ok(written.includes(`<meta property="og:url" content="${url}">`));
      assert.equal(written.replace(/content="[^"]*"/g, '').split('<').length,
                   shipped.replace(/content="[^"]*"/g, '').split('<').length + 1,
                   `${address}: one tag more and no other markup`);
    }
    assert.equal(siteAddress('https://a.example').href, 'https://a.example/');
    assert.throws(() => withAddress('<p>no tags</p>', siteAddress('https://a.example/')));
  },
});
