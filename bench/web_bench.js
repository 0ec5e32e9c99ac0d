// The browser build's budgets, in Debian's headless Chromium on software rendering (a reference, not
// a phone's GPU): what the page transfers gzipped, the time from the page's start to the game's first
// frame, and the frame rate in the night house at 915x412 at device-pixel ratio 2.
//   scripts/web.sh && (cd web && npm ci) && node bench/web_bench.js
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { serve, launchChromium, openPhone, probe, waitForScene } = require('../web/phone.js');

const root = process.env.NW_WEB_BUILD || path.resolve(__dirname, '..', 'build-web');
const kTransferBudget = 2 * 1024 * 1024;

async function firstFrameMs(page, url) {
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  // Polled every animation frame from the navigation's start, so to within a frame.
  return page.evaluate(() => new Promise((resolve) => {
    (function poll() {
      const s = JSON.parse(window.nwProbe());
      if (s.frames > 0) return resolve(performance.now());
      requestAnimationFrame(poll);
    })();
  }));
}

(async () => {
  const transferred = {};
  const server = await serve(root);
  const browser = await launchChromium();
  try {
    const base = `http://127.0.0.1:${server.address().port}/`;
    const page = await openPhone(browser, { width: 915, height: 412, dpr: 2 });
    page.on('requestfinished', (r) => {
      const file = path.join(root, path.basename(new URL(r.url()).pathname) || 'index.html');
      if (fs.existsSync(file) && fs.statSync(file).isFile())
        transferred[path.basename(file)] = zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
    });
    const first = await firstFrameMs(page, base);
    await page.close();

    const night = await openPhone(browser, { width: 915, height: 412, dpr: 2 });
    await night.goto(`${base}?scene=HouseNight`, { waitUntil: 'load' });
    const state = await waitForScene(night, 'HouseNight', 30000);
    await new Promise((r) => setTimeout(r, 2000));  // warm-up: shaders compiled, caches filled
    const measured = await night.evaluate(() => new Promise((resolve) => {
      const start = JSON.parse(window.nwProbe()).frames, t0 = performance.now();
      setTimeout(() => resolve({ frames: JSON.parse(window.nwProbe()).frames - start,
                                 seconds: (performance.now() - t0) / 1000 }), 5000);
    }));
    await night.close();

    const total = Object.values(transferred).reduce((a, b) => a + b, 0);
    for (const [name, bytes] of Object.entries(transferred))
      console.log(`transfer ${name}: ${(bytes / 1024).toFixed(0)} KiB gzipped`);
    console.log(`transfer total: ${(total / 1024 / 1024).toFixed(2)} MiB gzipped (budget 2 MiB)`);
    console.log(`page start to first frame: ${first.toFixed(0)} ms`);
    console.log(`night house ${state.screen[0]}x${state.screen[1]} pixels (915x412 at 2x): ` +
                `${(measured.frames / measured.seconds).toFixed(1)} frames/s over ${measured.seconds.toFixed(1)} s`);
    if (total > kTransferBudget) { console.log('over the transfer budget'); process.exitCode = 1; }
  } finally {
    await browser.close();
    server.close();
  }
})().catch((e) => { console.error(e.message || e); process.exit(1); });
