// The page: draws what the game's core (tarnholt.wasm, through the th_
// functions of web/api.cpp) holds, gives it the keys and runs its timer. No
// rule of the game lives here.
'use strict';

const W = 1024, H = 768;   // the screen every headless run plays on: the camera depends on it
const TILE = 30;
const MESSAGE_PERIOD = 150;

const $ = (id) => document.getElementById(id);
const screen = $('screen');
const ctx = screen.getContext('2d');

let core = null;          // the wasm module
let api = {};             // its functions
let skin = null;          // the built-in skin, 180 x 240
let palette = [];         // the ten interface colours of the skin's palette tile
let english = true;
let timer = null;         // the simulation timer
let timerStarts = -1;     // the core's count of timer starts we scheduled for
let messageTimer = null;  // the message panel's animation
let msgframe = 0;
let shownMessage = null;  // the message panel's text, fixed when it appears
let runEnded = false;

// ------------------------------------------------------------------ core

const functions = {
  refusal: ['string', ['number']],
  level_limit: ['number', []],
  tape_limit: ['number', []],
  choose_builtin: ['number', ['number']],
  choose_level: ['number', ['string', 'number', 'number']],
  choose_tape: ['number', ['string', 'number', 'number']],
  open_link: ['number', ['string']],
  link_speed: ['number', []],
  make_link: ['string', ['number']],
  longest_link: ['number', []],
  play: ['number', []],
  watch: ['number', ['number']],
  key: [null, ['number', 'number', 'number', 'number']],
  timer_period: [null, []],
  mode: ['number', []],
  timer_on: ['number', []],
  timer_starts: ['number', []],
  period_ms: ['number', []],
  speed: ['number', []],
  set_speed: [null, ['number']],
  paused: ['number', []],
  builtin: ['number', []],
  level_name: ['string', []],
  tape_name: ['string', []],
  counter: ['number', ['number']],
  camera_left: ['number', []],
  camera_top: ['number', []],
  tiles: ['number', []],
  caption: ['string', []],
  panel: ['string', []],
  set_english: [null, ['number']],
  ended: ['number', []],
  won: ['number', []],
  dump: ['string', []],
  outcome: ['string', []],
  run_tape: ['string', []],
  run_tape_name: ['string', []],
};

const MODE_NONE = 0, MODE_PLAY = 1, MODE_WATCH = 2;

// Bytes into the module's memory for one call.
function withBytes(bytes, call) {
  const p = core._malloc(Math.max(bytes.length, 1));
  try {
    core.HEAPU8.set(bytes, p);
    return call(p, bytes.length);
  } finally {
    core._free(p);
  }
}

const t = (key, ...args) => {
  const v = pageTexts[english ? 'en' : 'ru'][key];
  return typeof v === 'function' ? v(...args) : v;
};

// ------------------------------------------------------------------ what is on the page

function showRefusal(text) {
  $('refusal').textContent = text || '';
}

function refused() {
  showRefusal(api.refusal(english ? 1 : 0));
}

function levelTitle() {
  const n = api.builtin();
  return n ? `${t('level')} ${n}` : api.level_name();
}

function showNow() {
  const mode = api.mode();
  $('now').textContent = mode === MODE_PLAY ? t('playing', levelTitle())
    : mode === MODE_WATCH ? t('watching', api.tape_name(), levelTitle()) : '';
  const n = api.builtin();
  if (n) $('levels').value = String(n);
  else $('levels').selectedIndex = -1;
  $('speed').value = String(api.speed());
  $('watch').disabled = api.tape_name() === '';
}

// The final state and the outcome, when a run has ended.
function showEnd() {
  const ended = api.ended() === 1;
  if (ended && !runEnded) {
    $('dump').textContent = api.dump();
    $('outcome').textContent = api.outcome();
    const tape = api.mode() === MODE_PLAY ? api.run_tape() : '';
    $('download').disabled = tape === '';
    if (api.mode() === MODE_PLAY && tape === '') $('linkNote').textContent = t('runTapeNone');
  }
  runEnded = ended;
  document.body.dataset.run = api.mode() === MODE_NONE ? 'none' : ended ? 'ended' : 'running';
}

function startedRun() {
  runEnded = false;
  $('outcome').textContent = '';
  $('linkNote').textContent = '';
  showRefusal('');
  showNow();
  afterCore();
}

// ------------------------------------------------------------------ drawing

// The field picture (1800 x 1200), kept between frames as the game keeps
// its field: only the cells whose tile changed are drawn again, and the
// camera shows a part of it.
const field = document.createElement('canvas');
field.width = 60 * TILE;
field.height = 40 * TILE;
const fieldCtx = field.getContext('2d');
let fieldTiles = new Uint8Array(4800).fill(254);   // what the field picture shows; 254: not drawn yet
const bar = document.createElement('canvas');
bar.width = W;
bar.height = 30;
const barCtx = bar.getContext('2d');
let barShows = '';

function tileAt(g, col, row, x, y, w = TILE, h = TILE) {
  g.drawImage(skin, col * TILE, row * TILE, TILE, TILE, x, y, w, h);
}

function colour(k) {
  const c = palette[k] || [255, 255, 255];
  return `rgb(${c[0]},${c[1]},${c[2]})`;
}

function updateField() {
  const p = api.tiles();
  const tiles = core.HEAPU8.subarray(p, p + 4800);
  for (let i = 0; i < 4800; i += 2) {
    if (tiles[i] === fieldTiles[i] && tiles[i + 1] === fieldTiles[i + 1]) continue;
    const x = Math.floor(i / 80) * TILE, y = ((i / 2) % 40) * TILE;
    if (tiles[i] > 5 || tiles[i + 1] > 7) {   // nothing drawn there (or no such tile)
      fieldCtx.fillStyle = '#000';
      fieldCtx.fillRect(x, y, TILE, TILE);
    } else {
      tileAt(fieldCtx, tiles[i], tiles[i + 1], x, y);
    }
  }
  fieldTiles = tiles.slice();
}

function label(g, text, x, y, w, k, size = 11) {
  g.font = `bold ${size}px sans-serif`;
  g.fillStyle = colour(k);
  g.textAlign = 'center';
  g.textBaseline = 'top';
  g.fillText(text, x + w / 2, y);
}

// The status bar: the level's name, lives and bombs at the left, what is
// left to deal with at the right, each beside its picture; drawn again only
// when something on it changes.
function updateStatusBar() {
  const c = [0, 1, 2, 3, 4].map((k) => api.counter(k));
  const caption = api.caption();
  const playback = api.mode() === MODE_WATCH ? t('playback', api.speed()) : '';
  const shows = JSON.stringify([c, caption, playback]);
  if (shows === barShows) return;
  barShows = shows;
  const g = barCtx;
  for (let i = 0; i <= W / TILE + 1; ++i) tileAt(g, 5, 3, i * TILE, 0);
  const icons = [[20 + 1, 0], [20 + 40, 1], [W - 135 + 1, 2], [W - 135 + 40, 3], [W - 135 + 80, 4]];
  for (const [x, row] of icons) tileAt(g, 0, row, x, 5 + 1, 20, 19);
  label(g, String(c[0]), 40, 9, 20, 4);
  label(g, String(c[1]), 80, 9, 20, 5);
  label(g, caption, 168, 8, W - 326, 6);
  label(g, String(c[2]), W - 115, 9, 20, 7);
  label(g, String(c[3]), W - 75, 9, 20, 8);
  label(g, String(c[4]), W - 35, 9, 20, 9);
  if (playback) {
    g.font = 'bold 11px sans-serif';
    g.fillStyle = colour(6);
    g.textAlign = 'left';
    g.fillText(playback, 108, 9);
  }
  $('counters').textContent = t('counters', c);
}

function drawMessage() {
  if (shownMessage === null) return;
  const x = (W - 426) >> 1, y = (H - 36) >> 1;
  ctx.fillStyle = colour(0);
  ctx.fillRect(x, y, 426, 36);
  const frame = (msgframe + 5) % 6;   // the frame drawn last
  for (let i = 0; i < 14; ++i) tileAt(ctx, frame, 7, x + 3 + i * TILE, y + 3);
  ctx.font = 'bold 16px sans-serif';
  ctx.fillStyle = colour(1);
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  ctx.fillText(shownMessage, x + 3 + 210, y + 3 + 15);
}

// One frame: whatever the core did since the last one.
let frameAsked = false;
function draw() {
  frameAsked = false;
  updateField();
  const left = api.camera_left(), top = api.camera_top();
  ctx.fillStyle = '#000';
  ctx.fillRect(0, 30, W, H - 30);
  ctx.drawImage(field, left, top);
  ctx.drawImage(bar, 0, 0);
  drawMessage();
}

function askFrame() {
  if (frameAsked) return;
  frameAsked = true;
  requestAnimationFrame(draw);
}

// The message panel keeps the text it appeared with, and animates while shown.
function followMessage() {
  const text = api.panel();
  if (text === '') {
    shownMessage = null;
    clearInterval(messageTimer);
    messageTimer = null;
    return;
  }
  if (shownMessage !== null) return;
  shownMessage = text;
  msgframe = 0;
  messageTimer = setInterval(() => {
    msgframe = msgframe + 1 === 6 ? 0 : msgframe + 1;
    askFrame();
  }, MESSAGE_PERIOD);
}

// ------------------------------------------------------------------ the timer

function tick() {
  api.timer_period();
  timer = null;
  afterCore();
}

// After every call that may change the world: the timer as the core has it
// (a start restarts the full period), the screen and the end of a run.
function afterCore() {
  const starts = api.timer_starts();
  if (api.timer_on() !== 1) {
    clearTimeout(timer);
    timer = null;
  } else if (timer === null || starts !== timerStarts) {
    clearTimeout(timer);
    timer = setTimeout(tick, api.period_ms());
  }
  timerStarts = starts;
  followMessage();
  updateStatusBar();
  askFrame();
  showEnd();
}

// ------------------------------------------------------------------ keys

// Windows virtual key codes, as the game and its tapes know them.
const keyCodes = {
  ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Enter: 13, NumpadEnter: 13,
  Pause: 19, KeyP: 19, KeyT: 84, NumpadAdd: 107, NumpadSubtract: 109, Equal: 187, Minus: 189,
};

function onKey(e) {
  const target = e.target;
  if (target && (target.tagName === 'INPUT' || target.tagName === 'SELECT' || target.tagName === 'TEXTAREA')) return;
  const vk = keyCodes[e.code];
  if (!vk || !core) return;
  if (vk === 13 && target && (target.tagName === 'BUTTON' || target.tagName === 'SUMMARY')) return;   // the button's own
  e.preventDefault();
  const speed = api.speed();
  api.key(vk, e.shiftKey ? 1 : 0, e.ctrlKey ? 1 : 0, e.altKey ? 1 : 0);
  if (api.speed() !== speed) {
    clearTimeout(timer);   // the new period from now
    timer = null;
  }
  afterCore();
  showNow();
}

// ------------------------------------------------------------------ opening

function playBuiltin(n) {
  if (api.choose_builtin(n) !== 0) return refused();
  api.play();
  startedRun();
}

function openLevel(name, bytes) {
  if (withBytes(bytes, (p, n) => api.choose_level(name, p, n)) !== 0) return refused();
  api.play();
  startedRun();
}

function openTape(name, bytes) {
  if (withBytes(bytes, (p, n) => api.choose_tape(name, p, n)) !== 0) return refused();
  if (api.watch(Number($('speed').value)) === 0) return showRefusal(t('noTape'));
  startedRun();
}

async function openFiles(files) {
  // The level first, so that a tape dropped with it plays on it.
  const list = Array.from(files).sort((a, b) => isTape(a.name) - isTape(b.name));
  for (const f of list) {
    // One byte past the limit is enough for the core to refuse a file, so
    // a huge one never fills the tab's memory.
    const limit = isTape(f.name) ? api.tape_limit() : api.level_limit();
    const bytes = new Uint8Array(await f.slice(0, limit + 1).arrayBuffer());
    if (isTape(f.name)) openTape(f.name, bytes);
    else openLevel(f.name, bytes);
  }
}

function isTape(name) {
  return /\.(tape|txt)$/i.test(name) ? 1 : 0;
}

function openHash() {
  const fragment = location.hash.replace(/^#/, '');
  if (fragment === '') return false;
  const what = api.open_link(fragment);
  if (what < 0) {
    refused();
    return true;
  }
  if (what === 2) api.watch(api.link_speed());
  else api.play();
  startedRun();
  return true;
}

function copyLink() {
  const fragment = api.make_link(api.speed());
  if (fragment === '') return;
  const link = location.href.replace(/#.*$/, '') + '#' + fragment;
  const field = $('link');
  const most = api.longest_link();
  if (link.length > most) {
    field.hidden = true;
    $('linkNote').textContent = t('linkTooLong', link.length, most);
    return;
  }
  field.hidden = false;
  field.value = link;
  field.select();
  const note = $('linkNote');
  if (navigator.clipboard && window.isSecureContext) {
    navigator.clipboard.writeText(link).then(() => { note.textContent = t('linkCopied'); },
      () => { note.textContent = t('linkShown'); });
  } else {
    note.textContent = t('linkShown');
  }
}

function downloadTape() {
  const text = api.run_tape();
  if (text === '') return;
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
  a.download = api.run_tape_name();
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

// ------------------------------------------------------------------ language

function setLanguage(en) {
  english = en;
  document.documentElement.lang = en ? 'en' : 'ru';
  for (const el of document.querySelectorAll('[data-text]')) el.textContent = t(el.dataset.text);
  $('english').setAttribute('aria-pressed', String(en));
  $('russian').setAttribute('aria-pressed', String(!en));
  const list = $('levels');
  for (const option of list.options) option.textContent = `${t('level')} ${option.value}`;
  try { localStorage.setItem('tarnholt.language', en ? 'en' : 'ru'); } catch (e) { /* private mode */ }
  if (core) {
    api.set_english(en ? 1 : 0);
    showNow();
    updateStatusBar();
    askFrame();
  }
}

// ------------------------------------------------------------------ start

function loadSkin() {
  return new Promise((resolve, reject) => {
    const img = new Image();
    img.onload = () => resolve(img);
    img.onerror = () => reject(new Error('skin.bmp cannot be read'));
    img.src = 'skin.bmp';
  });
}

// Column 14 of the palette tile (4, 0), band k at y = 3k + 1.
function readPalette(img) {
  const c = document.createElement('canvas');
  c.width = img.width;
  c.height = img.height;
  const g = c.getContext('2d');
  g.drawImage(img, 0, 0);
  const bands = [];
  for (let k = 0; k < 10; ++k) bands.push(Array.from(g.getImageData(134, 3 * k + 1, 1, 1).data.slice(0, 3)));
  return bands;
}

async function start() {
  const list = $('levels');
  for (let n = 1; n <= 30; ++n) list.add(new Option(`Level ${n}`, String(n)));
  let stored = null;
  try { stored = localStorage.getItem('tarnholt.language'); } catch (e) { /* private mode */ }
  setLanguage(stored !== 'ru');

  [core, skin] = await Promise.all([TarnholtCore(), loadSkin()]);
  for (const [name, [ret, args]] of Object.entries(functions)) api[name] = core.cwrap('th_' + name, ret, args);
  palette = readPalette(skin);
  api.set_english(english ? 1 : 0);

  list.addEventListener('change', () => playBuiltin(Number(list.value)));
  $('english').addEventListener('click', () => setLanguage(true));
  $('russian').addEventListener('click', () => setLanguage(false));
  $('openLevel').addEventListener('click', () => $('levelFile').click());
  $('openTape').addEventListener('click', () => $('tapeFile').click());
  $('levelFile').addEventListener('change', (e) => { openFiles(e.target.files); e.target.value = ''; });
  $('tapeFile').addEventListener('change', (e) => { openFiles(e.target.files); e.target.value = ''; });
  $('play').addEventListener('click', () => { if (api.play()) startedRun(); screen.focus(); });
  $('watch').addEventListener('click', () => {
    if (api.watch(Number($('speed').value))) startedRun();
    else showRefusal(t('noTape'));
    screen.focus();
  });
  $('speed').addEventListener('change', () => {
    api.set_speed(Number($('speed').value));
    clearTimeout(timer);
    timer = null;
    afterCore();
  });
  $('copyLink').addEventListener('click', copyLink);
  $('download').addEventListener('click', downloadTape);
  document.addEventListener('keydown', onKey);
  document.addEventListener('dragover', (e) => { e.preventDefault(); document.body.classList.add('dragging'); });
  document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    document.body.classList.remove('dragging');
    openFiles(e.dataTransfer.files);
  });
  window.addEventListener('hashchange', openHash);

  if (!openHash()) playBuiltin(1);
  screen.focus();
  document.body.dataset.readyMs = String(Math.round(performance.now()));   // since the page began to load
}

start().catch((e) => showRefusal(String(e)));
