// The browser's pictures for docs/phone/: the language screen, the menu, chapter 1's first message
// and the survival run's controls, at the phone and desktop shapes, each in a fresh profile.
//   node web/screenshots.js OUT_DIR      (after scripts/web.sh and npm ci in web/)
'use strict';
const path = require('path');
const fs = require('fs');
const { serve, launchChromium, openPhone, waitForScene, tapCss } = require('./phone.js');

const shapes = [[2400, 1080], [1280, 720], [1024, 768], [720, 1280], [1080, 2400]];
const out = process.argv[2] || fail('usage: node web/screenshots.js OUT_DIR');
function fail(m) { throw new Error(m); }
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function shoot(browser, base, [width, height]) {
  const name = (what) => path.join(out, `browser-${what}-${width}x${height}.png`);
  const page = await openPhone(browser, { width, height });
  await page.goto(base, { waitUntil: 'load' });
  const s = await waitForScene(page, 'Language', 60000);
  await sleep(500);
  await page.screenshot({ path: name('language') });
  const b = s.buttons.find((x) => x.name === 'button_english');
  await tapCss(page, { x: b.x + b.width / 2, y: s.screen[1] - b.y - b.height / 2 });
  await waitForScene(page, 'Menu', 20000);
  await sleep(1000);
  await page.screenshot({ path: name('menu') });
  // The chapter's first message shows from about 3 s of its game time on.
  await page.goto(`${base}?scene=Scene_1`, { waitUntil: 'load' });
  await waitForScene(page, 'Scene_1', 60000);
  // Game time, not the wall's: software rendering of a big screen runs slower than real time.
  await page.waitForFunction(() => JSON.parse(window.nwProbe()).time > 3.6, { timeout: 180000 });
  await page.screenshot({ path: name('chapter1') });
  await page.goto(`${base}?scene=Survival_1`, { waitUntil: 'load' });
  await waitForScene(page, 'Survival_1', 60000);
  await page.waitForFunction(() => JSON.parse(window.nwProbe()).joysticks.length > 0, { timeout: 120000 });
  await sleep(1000);
  await page.screenshot({ path: name('survival') });
  if (page.errors.length) fail(`${width}x${height}: ${page.errors.join('\n')}`);
  await page.close();
}

(async () => {
  fs.mkdirSync(out, { recursive: true });
  const server = await serve(process.env.NW_WEB_BUILD || path.resolve(__dirname, '..', 'build-web'));
  const browser = await launchChromium();
  try {
    const base = `http://127.0.0.1:${server.address().port}/`;
    for (const shape of shapes) await shoot(browser, base, shape);
  } finally {
    await browser.close();
    server.close();
  }
})().catch((e) => { console.error(e.message || e); process.exit(1); });
