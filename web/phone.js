// What the browser check and the web benchmark share: a static server on 127.0.0.1, Debian's
// Chromium through puppeteer-core, a page emulating a touch phone, and the game's answers to it.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png' };

function fail(message) { throw new Error(message); }

// Serves the folder on 127.0.0.1 at a free port; only files directly in it, nothing above.
function serve(root) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname).replace(/^\/+/, '') ||
                 'index.html';
    const file = path.join(root, path.basename(name));
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                           'Content-Length': st.size, 'Cache-Control': 'no-store' });
      fs.createReadStream(file).pipe(res);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function launchChromium() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--autoplay-policy=user-gesture-required', '--disable-background-timer-throttling',
           '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows'],
  });
}

const kPhoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                    'Chrome/130.0 Mobile Safari/537.36';

// A fresh profile (its own IndexedDB) showing a touch phone of that shape; page.errors collects
// what went wrong in it: uncaught errors and requests that failed.
async function openPhone(browser, shape) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.dpr = shape.dpr || 1;
  page.errors = [];
  page.log = [];
  const opened = Date.now();
  const at = () => `${((Date.now() - opened) / 1000).toFixed(1)} s`;
  page.on('pageerror', (e) => page.errors.push(`${at()}: page error: ${e.message}`));
  page.on('requestfailed', (r) => page.errors.push(`${at()}: request failed: ${r.url()} ${r.failure().errorText} (${r.resourceType()}, ${r.method()})`));
  page.on('response', (r) => { if (r.status() >= 400) page.errors.push(`${at()}: ${r.status()} for ${r.url()}`); });
  page.on('console', (m) => page.log.push(`${at()}: ${m.text()}`));
  await page.emulate({
    userAgent: kPhoneAgent,
    viewport: { width: shape.width, height: shape.height, deviceScaleFactor: page.dpr, isMobile: true,
                hasTouch: true, isLandscape: shape.width > shape.height },
  });
  await page.evaluateOnNewDocument(() => {
    window.nwProbe = () => (window.Module && Module.nwRunning
                            ? Module.UTF8ToString(Module._nw_page_probe()) : '{}');
  });
  const close = page.close.bind(page);
  page.close = async () => { await close(); await context.close(); };
  return page;
}

async function probe(page) { return JSON.parse(await page.evaluate(() => window.nwProbe())); }

async function waitForScene(page, scene, timeout) {
  try {
    await page.waitForFunction((s) => JSON.parse(window.nwProbe()).scene === s, { timeout, polling: 50 }, scene);
  } catch (e) {
    const now = await probe(page).catch(() => ({}));
    fail(`waited ${timeout / 1000} s for the scene ${scene}, the game shows ${now.scene || 'nothing'}` +
         (page.errors.length ? `\n${page.errors.join('\n')}` : '') + `\nlast log lines:\n${page.log.slice(-8).join('\n')}`);
  }
  return probe(page);
}

async function tapCss(page, at) { await page.touchscreen.tap(at.x, at.y); }

// A finger put down at `from`, slid to `to` and held there for `holdMs`, then lifted; `whileHeld`
// runs just before the finger lifts.
async function dragCss(page, from, to, holdMs, whileHeld) {
  await page.touchscreen.touchStart(from.x, from.y);
  await new Promise((r) => setTimeout(r, 200));  // a busy page takes a moment to see the finger down
  const steps = 10;
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    await new Promise((r) => setTimeout(r, 30));
  }
  await new Promise((r) => setTimeout(r, holdMs));
  if (whileHeld) await whileHeld();
  await page.touchscreen.touchEnd();
}

module.exports = { serve, launchChromium, openPhone, probe, waitForScene, tapCss, dragCss, fail };
