// The browser build played as a touch phone in Debian's headless Chromium, held sideways and upright:
// boot, the language (a tap), the menu, a new story, a drag on the joystick that moves the view, a
// reload that goes to the menu by itself (the save was kept). On every screen shown, the buttons lie
// inside the screen and a menu's are centred; no page error; the game's frames follow the display's.
// And a phone with a notch: its inset reaches the game, whose buttons keep clear of it.
//   node web/browser-check.js [--shots DIR]      (web/test.sh runs it on build-web/)
'use strict';
const path = require('path');
const fs = require('fs');
const { serve, launchChromium, openPhone, probe, tapCss, dragCss, waitForScene, fail } = require('./phone.js');

const shapes = process.env.NW_SHAPES_REVERSED ? [
  { name: 'upright', width: 412, height: 915 },
  { name: 'sideways', width: 915, height: 412 },
] : [
  { name: 'sideways', width: 915, height: 412 },
  { name: 'upright', width: 412, height: 915 },
];
const menuColumn = ['button_story_mode', 'button_survival', 'button_more'];
const shotsAt = process.argv.indexOf('--shots');
const shotsDir = shotsAt > 0 ? process.argv[shotsAt + 1] : null;

// Every button inside the screen; the given ones (a menu's column, or a row of choices) centred
// across it as a group. What is wrong is collected, so one run names every misplaced screen.
const kCentreTolerance = 0.02;  // of the screen's width
const misplaced = [];
function checkButtons(state, where, centred) {
  try {
    placeButtons(state, where, centred);
  } catch (e) {
    misplaced.push(e.message);
  }
}
function placeButtons(state, where, centred) {
  const [w, h] = state.screen;
  const visible = state.buttons.filter((b) => b.width > 0 && b.height > 0);
  for (const b of visible) {
    if (b.x < -0.5 || b.y < -0.5 || b.x + b.width > w + 0.5 || b.y + b.height > h + 0.5)
      fail(`${where}: button ${b.name} at (${b.x}, ${b.y}) ${b.width}x${b.height} leaves the ${w}x${h} screen`);
  }
  const group = centred.map((name) => buttonNamed(state, name));
  const left = Math.min(...group.map((b) => b.x));
  const right = Math.max(...group.map((b) => b.x + b.width));
  const offCentre = Math.abs((left + right) / 2 - w / 2);
  if (offCentre > kCentreTolerance * w)
    fail(`${where}: ${centred.join(', ')} span ${left.toFixed(0)}..${right.toFixed(0)} of ${w}: ` +
         `${offCentre.toFixed(0)} px off centre`);
}

function buttonNamed(state, name) {
  const b = state.buttons.find((x) => x.name === name);
  if (!b) fail(`${state.scene}: no active button ${name} (has ${state.buttons.map((x) => x.name).join(', ')})`);
  return b;
}

// The centre of an element, in the page's CSS pixels (the game counts drawable pixels from the bottom).
function centreCss(page, state, rect) {
  const [, h] = state.screen;
  return { x: (rect.x + rect.width / 2) / page.dpr, y: (h - rect.y - rect.height / 2) / page.dpr };
}

async function shot(page, shape, name) {
  if (!shotsDir) return;
  fs.mkdirSync(shotsDir, { recursive: true });
  await page.screenshot({ path: path.join(shotsDir, `${shape.name}-${name}.png`) });
}

async function playAs(browser, url, shape) {
  const page = await openPhone(browser, shape);
  const where = (s) => `${shape.name} ${shape.width}x${shape.height}, ${s}`;
  await page.goto(url, { waitUntil: 'load' });

  let state = await waitForScene(page, 'Language', 30000);
  const [w, h] = state.screen;
  if (w !== shape.width * page.dpr || h !== shape.height * page.dpr)
    fail(where(`the game draws ${w}x${h}, not the page's ${shape.width}x${shape.height} at ${page.dpr}x`));
  checkButtons(state, where('language'), ['button_english', 'button_spanish']);
  await shot(page, shape, 'language');
  await tapCss(page, centreCss(page, state, buttonNamed(state, 'button_english')));

  state = await waitForScene(page, 'Menu', 10000);
  checkButtons(state, where('menu'), menuColumn);
  await shot(page, shape, 'menu');
  await tapCss(page, centreCss(page, state, buttonNamed(state, 'button_story_mode')));
  await page.waitForFunction(() => JSON.parse(window.nwProbe()).buttons.some((b) => b.name === 'button_new_game'));
  await new Promise((r) => setTimeout(r, 500));
  state = await probe(page);
  checkButtons(state, where('story mode'), ['button_new_game']);
  await tapCss(page, centreCss(page, state, buttonNamed(state, 'button_new_game')));

  // The loading screen, then chapter 1 wakes the player and hands over the controls.
  state = await waitForScene(page, 'Scene_1', 40000);
  await page.waitForFunction(() => JSON.parse(window.nwProbe()).joysticks.length > 0, { timeout: 60000 });
  await new Promise((r) => setTimeout(r, 1500));  // the wake-up hands over the controls as they appear
  state = await probe(page);
  await shot(page, shape, 'chapter1');
  const stick = state.joysticks[0];
  const before = state.camera;
  if (!before) fail(where('chapter 1 has no active camera'));
  const from = centreCss(page, state, stick);
  const reach = stick.height / page.dpr / 2;  // the stick's radius: full tilt
  // Backwards: the player wakes facing the room's door, which may stand closed right in front.
  let held;
  await dragCss(page, from, { x: from.x, y: from.y + reach }, 2000, async () => { held = await probe(page); });
  state = await probe(page);
  const moved = Math.hypot(...state.camera.position.map((v, i) => v - before.position[i]));
  if (!(moved > 0.2))
    fail(where(`a two-second drag on the joystick from (${from.x}, ${from.y}) moved the view ` +
               `${moved.toFixed(3)} m: from ${JSON.stringify(before)} to ${JSON.stringify(state.camera)}; ` +
               `the stick while held: ${JSON.stringify(held.joysticks)}`));
  await shot(page, shape, 'walked');

  // The saves are in IndexedDB: a reload starts from the boot scene and goes to the menu by itself.
  await page.reload({ waitUntil: 'load' });
  state = await waitForScene(page, 'Boot', 30000);
  state = await waitForScene(page, 'Menu', 15000);
  checkButtons(state, where('menu after a reload'), menuColumn);

  // Frames follow the display: the game draws one frame per animation frame of the page (on the
  // menu, which even software rendering draws at the display's rate), never more, never stalled.
  const rate = await page.evaluate(() => new Promise((resolve) => {
    const first = JSON.parse(window.nwProbe()).frames;
    let ticks = 0;
    const started = performance.now();
    function tick() {
      ticks += 1;
      if (performance.now() - started < 2000) return requestAnimationFrame(tick);
      resolve({ game: JSON.parse(window.nwProbe()).frames - first, display: ticks });
    }
    requestAnimationFrame(tick);
  }));
  if (rate.display < 10 || Math.abs(rate.game - rate.display) > Math.max(3, 0.1 * rate.display))
    fail(where(`${rate.game} game frames while the page had ${rate.display} animation frames`));

  if (page.errors.length) fail(where(`page errors:\n${page.errors.join('\n')}`));
  await page.close();
  return { shape, moved, rate };
}

// A notch on the left, as the page sees it (the padding env(safe-area-inset-left) would give its
// probe element; headless Chromium has no notch to report): the game must receive it in drawable
// pixels and keep the language and menu buttons right of it, centred in what is left.
const kNotchCss = 48;
function checkClearOfNotch(state, where, centred, dpr) {
  const [w] = state.screen;
  const safe = state.safeArea;
  const want = kNotchCss * dpr;
  if (!safe || Math.abs(safe.left - want) > 0.5 || safe.right || safe.top || safe.bottom)
    fail(`${where}: the game's safe area is ${JSON.stringify(safe)}, not ${want} px at the left`);
  const group = centred.map((name) => buttonNamed(state, name));
  const left = Math.min(...group.map((b) => b.x));
  const right = Math.max(...group.map((b) => b.x + b.width));
  if (left < safe.left - 0.5 || right > w - safe.right + 0.5)
    fail(`${where}: ${centred.join(', ')} span ${left.toFixed(0)}..${right.toFixed(0)}, ` +
         `outside the safe ${safe.left}..${w - safe.right}`);
  const offCentre = Math.abs((left + right) / 2 - (safe.left + w - safe.right) / 2);
  if (offCentre > kCentreTolerance * w)
    fail(`${where}: ${centred.join(', ')} ${offCentre.toFixed(0)} px off the safe area's centre`);
}

async function playNotched(browser, url) {
  const shape = { name: 'notched', width: 915, height: 412, dpr: 2 };
  const page = await openPhone(browser, shape);
  const where = (s) => `notched ${shape.width}x${shape.height} at ${shape.dpr}x, ${s}`;
  await page.goto(url, { waitUntil: 'load' });
  await page.addStyleTag({ content: `#nw-safe-area { padding: 0 0 0 ${kNotchCss}px !important; }` });
  await waitForScene(page, 'Language', 30000);
  await new Promise((r) => setTimeout(r, 300));  // a frame or more reads the page's inset
  let state = await probe(page);
  checkClearOfNotch(state, where('language'), ['button_english', 'button_spanish'], shape.dpr);
  await tapCss(page, centreCss(page, state, buttonNamed(state, 'button_english')));
  state = await waitForScene(page, 'Menu', 10000);
  checkClearOfNotch(state, where('menu'), menuColumn, shape.dpr);
  await shot(page, shape, 'menu');
  if (page.errors.length) fail(where(`page errors:\n${page.errors.join('\n')}`));
  await page.close();
  return state.safeArea;
}

(async () => {
  const root = process.env.NW_WEB_BUILD || path.resolve(__dirname, '..', 'build-web');
  const server = await serve(root);
  const browser = await launchChromium();
  try {
    const url = `http://127.0.0.1:${server.address().port}/`;
    const results = [];
    for (const s of shapes) results.push(await playAs(browser, url, s));  // one at a time: a page in the background gets no touches
    const notch = await playNotched(browser, url);
    for (const r of results)
      console.log(`ok ${r.shape.name} ${r.shape.width}x${r.shape.height}: the joystick moved the view ` +
                  `${r.moved.toFixed(2)} m; ${r.rate.game} game frames in ${r.rate.display} display frames`);
    console.log(`ok notched 915x412 at 2x: a ${kNotchCss} px inset reached the game as ${notch.left} px; ` +
                'the language and menu buttons kept clear of it');
    if (misplaced.length) fail(`buttons misplaced:\n${misplaced.join('\n')}`);
    console.log(`browser check: ${results.length + 1} passed, 0 failed`);
  } finally {
    await browser.close();
    server.close();
  }
})().catch((err) => {
  console.error(`browser check FAILED: ${err.message || err}`);
  process.exit(1);
});
