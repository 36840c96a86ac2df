// The browser build's tests: the real page in headless chromium as a phone,
// played by touch. Usage: node run.js ROOT PAGE_DIR NATIVE_PROGRAM [test names]
"use strict";
const assert = require("assert");
const {execFileSync} = require("child_process");
const fs = require("fs");
const path = require("path");
const {open, newPhonePage, phone} = require("./browser");

const [root, pageDir, nativeProgram, ...only] = process.argv.slice(2);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const kPrefs = "tricktable:prefs.txt";
const showcase = path.join(pageDir, "..", "showcase");
fs.mkdirSync(showcase, {recursive: true});

async function waitFor(what, check, seconds = 30) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > until) throw new Error("timed out waiting for " + what);
    await sleep(100);
  }
}

async function load(page, address) {
  await page.goto(address, {waitUntil: "load"});
  await page.waitForFunction(() => window.ttWeb && (ttWeb.firstFrameMs || ttWeb.failed), {timeout: 30000});
  const failed = await page.evaluate(() => ttWeb.failed);
  assert(!failed, "the game did not start: " + failed);
}

// Where the game says things are, in canvas pixels, turned into CSS pixels.
async function probe(page) {
  const text = await page.evaluate(() => Module.ccall("tt_web_probe", "string", [], []));
  const screen = JSON.parse(text);
  const scale = (v) => v / phone.deviceScaleFactor;
  for (const name of Object.keys(screen.controls)) screen.controls[name] = screen.controls[name].map(scale);
  screen.cards = screen.cards.map((c) => c.map(scale));
  return screen;
}

const centre = ([x, y, w, h]) => ({x: x + w / 2, y: y + h / 2});

async function tap(page, {x, y}) {
  await page.touchscreen.touchStart(x, y);
  await sleep(60);
  await page.touchscreen.touchEnd();
  await sleep(120);
}

async function drag(page, from, to, steps = 6) {
  await page.touchscreen.touchStart(from.x, from.y);
  await sleep(50);
  for (let i = 1; i <= steps; i++) {
    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
    await sleep(30);
  }
  await sleep(60);
  await page.touchscreen.touchEnd();
  await sleep(150);
}

async function tapControl(page, name, seconds = 20) {
  const screen = await waitFor(name, async () => {
    const s = await probe(page);
    return s.controls[name] ? s : null;
  }, seconds);
  await tap(page, centre(screen.controls[name]));
}

// One touch of a player who takes whatever the table offers: closes an
// advert, bids two, plays the first card it may. Which one it was, if any.
async function playOnce(page, s) {
  if (s.controls.AdvertClose) {
    await tap(page, centre(s.controls.AdvertClose));
    return "advert";
  }
  if (s.controls.BidSlider && s.controls.BidConfirm && s.slider) {
    const [x, y, w, h] = s.controls.BidSlider;
    const [low, high] = s.slider;
    const at = (v) => ({x: x + (w * (v - low)) / (high - low), y: y + h / 2});
    await drag(page, at(s.slider[2]), at(Math.min(high, low + 2.25)));
    await tap(page, centre(s.controls.BidConfirm));
    return "bid";
  }
  if (s.cards.length > 0) {
    const [fx, fy, tx, ty] = s.cards[0];
    await drag(page, {x: fx, y: fy}, {x: tx, y: ty});
    return "card";
  }
  return null;
}

const stored = (page) => page.evaluate((key) => localStorage.getItem(key), kPrefs);

// A picture of the page as the phone shows it, summarised in the page itself.
async function picture(page) {
  const png = await page.screenshot({encoding: "base64"});
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const c = document.createElement("canvas");
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext("2d");
    g.drawImage(image, 0, 0);
    const patch = (x, y, size) => {
      const d = g.getImageData(x, y, size, size).data;
      let r = 0, gr = 0, b = 0;
      for (let i = 0; i < d.length; i += 4) { r += d[i]; gr += d[i + 1]; b += d[i + 2]; }
      const n = d.length / 4;
      return [r / n, gr / n, b / n];
    };
    // Light pixels (the buttons' lettering) along the button row at the bottom.
    const row = g.getImageData(0, Math.round(image.height * 0.9), image.width, 4).data;
    let light = 0;
    for (let i = 0; i < row.length; i += 4) if (row[i] > 200 && row[i + 1] > 200) light++;
    const w = image.width, h = image.height;
    return {width: w, height: h, corners: [patch(0, 0, 40), patch(w - 40, 0, 40), patch(0, h - 40, 40), patch(w - 40, h - 40, 40)], light};
  }, png);
}

const tests = {
  async menuFillsTheDevicePixels({browser, address}) {
    const page = await newPhonePage(await browser.createBrowserContext());
    await load(page, address);
    await sleep(500);
    const info = await page.evaluate(() => ({renderer: ttWeb.renderer, w: Module.canvas.width, h: Module.canvas.height}));
    assert.deepStrictEqual(info, {renderer: "opengles2", w: 2532, h: 1170});
    const p = await picture(page);
    assert.deepStrictEqual([p.width, p.height], [2532, 1170]);
    // The felt reaches every corner of the device's pixels, not a third of them.
    for (const [r, g, b] of p.corners) assert(g > r + 10 && g > b && g > 30, "a corner is not the table's green: " + [r, g, b]);
    assert(p.light > 200, "the menu's bottom buttons are not lettered at full size: " + p.light);
    assert(!page.messages.some((m) => /no audio device/.test(m)), "the sound did not open: " + page.messages);
  },

  async theBackButtonIsTheBackKey({browser, address}) {
    const page = await newPhonePage(await browser.createBrowserContext());
    await load(page, address);
    await page.evaluate(() => history.back());
    await tapControl(page, "ExitCancel");
    await waitFor("the question to close", async () => !(await probe(page)).controls.ExitCancel);
    // Pressed again, the back button asks again: the page itself is not left.
    await page.evaluate(() => history.back());
    await waitFor("the question again", async () => (await probe(page)).controls.ExitCancel);
    assert.strictEqual(await page.evaluate(() => location.pathname), "/");
  },

  async portraitAsksToTurnAndTurningBackRefills({browser, address}) {
    const page = await newPhonePage(await browser.createBrowserContext());
    await load(page, address);
    const state = () => page.evaluate(() => [Module.canvas.width, Module.canvas.height,
                                             getComputedStyle(document.getElementById("turn")).display]);
    await page.setViewport({...phone, width: phone.height, height: phone.width, isLandscape: false});
    await waitFor("the turn sign", async () => (await state())[2] === "flex", 5);
    await page.setViewport({...phone, width: 915, height: 412});
    await waitFor("the canvas at the new size", async () => {
      const [w, h, turn] = await state();
      return w === 2745 && h === 1236 && turn === "none";
    }, 5);
    const p = await picture(page);
    for (const [r, g, b] of p.corners) assert(g > r + 10 && g > b, "a corner is not the table's green after turning: " + [r, g, b]);
  },

  async aBrowserWithoutWebGLOrWebAssemblyIsToldSo({browser, address}) {
    const missing = {
      WebGL: () => { HTMLCanvasElement.prototype.getContext = () => null; },
      WebAssembly: () => { delete window.WebAssembly; },
    };
    for (const [feature, remove] of Object.entries(missing)) {
      const page = await newPhonePage(await browser.createBrowserContext());
      await page.evaluateOnNewDocument(remove);
      await page.goto(address, {waitUntil: "load"});
      const text = await page.evaluate(() => !document.getElementById("message").hidden && document.getElementById("message").textContent);
      assert(text && text.includes("needs " + feature), `no message without ${feature}: ${text}`);
    }
  },

  async touchesPlayARound({browser, address, context}) {
    const page = await newPhonePage(context);
    await load(page, address);
    await tapControl(page, "SinglePlayer");
    await waitFor("the name field", async () => (await probe(page)).controls.NameField);
    if (!(await page.evaluate(() => ttWeb.keyboard))) await tapControl(page, "NameField");
    await waitFor("the phone's keyboard", () => page.evaluate(() => ttWeb.keyboard && document.activeElement.id === "keyboard"));
    // A frame takes typed text and Backspace presses apart: give each its own frames.
    await page.keyboard.type("Anna", {delay: 50});
    await sleep(100);
    await page.keyboard.press("Backspace");
    await sleep(100);
    await tapControl(page, "NameOK");
    let bids = 0, cards = 0;
    await waitFor("the score sheet", async () => {
      const s = await probe(page);
      if (s.sheet && !s.controls.AdvertClose) return true;
      // The README's picture of the table in a phone's browser, mid-round.
      if (cards === 3 && s.cards.length > 0) await page.screenshot({path: path.join(showcase, "web-table.png")});
      const done = await playOnce(page, s);
      if (done === "bid") bids++;
      if (done === "card") cards++;
      return false;
    }, 180);
    assert(bids >= 1 && cards >= 10, `a bid and the hand by touch (bids ${bids}, cards ${cards})`);
    await waitFor("the sheet to close", async () => {
      const s = await probe(page);
      if (!s.sheet) return true;
      const control = s.controls.AdvertClose || s.controls.OKbutton;
      if (control) await tap(page, centre(control));
      return false;
    });
    const prefs = await stored(page);
    assert(/UserName/.test(prefs) && /Ann\b/.test(prefs), "the typed name is stored: " + prefs);
    await page.close();
  },

  async settingsAndRecordSurviveAReload({address, context}) {
    const page = await newPhonePage(context);
    await load(page, address);
    const before = await stored(page);
    assert(before && /RoundsWon/.test(before), "the record of the round played is stored: " + before);
    await tapControl(page, "SettingsButton");
    await tapControl(page, "MusicButton");
    const changed = await waitFor("the music switch to be stored", async () => {
      const now = await stored(page);
      return now !== before ? now : null;
    });
    assert(/Music\S*\s*\S*false/.test(changed), "music off is stored: " + changed);
    await load(page, address);
    assert.strictEqual(await stored(page), changed, "a reload keeps the settings and the record");
    // The name given before is known: Play goes straight to the table.
    await tapControl(page, "SinglePlayer");
    await waitFor("the table", async () => (await probe(page)).controls.BackButton);
    assert(!(await probe(page)).controls.NameField, "the name is asked again after a reload");
    await page.close();
  },

  // A phone closes a tab in the background whenever it likes: the match
  // comes back on the menu, with the same hand.
  async aReloadMidMatchOffersItToResumeWithTheSameHand({browser, address}) {
    const page = await newPhonePage(await browser.createBrowserContext());
    await load(page, address);
    await page.evaluate((key) => localStorage.setItem(key, "tricktable-preferences 1\nstr UserName Ben\nend 1\n"), kPrefs);
    await load(page, address);
    await tapControl(page, "SinglePlayer");
    const saved = () => page.evaluate((key) => localStorage.getItem(key), kPrefs + ".match");
    await waitFor("a trick gathered and saved", async () => {
      const save = await saved();
      if (save && /\ntricks [1-9]/.test(save)) return true;
      await playOnce(page, await probe(page));
      return false;
    }, 120);
    const save = await saved();
    // The kept match's own text: "hand Player 10S QH ...".
    const hand = save.match(/\nhand Player (.*)\n/)[1].split(" ");
    await load(page, address);
    await tapControl(page, "ResumeMatch");
    const shown = await waitFor("the hand dealt again", async () => {
      const s = await probe(page);
      return s.hand.length > 0 ? s.hand : null;
    });
    assert.deepStrictEqual(shown, hand, "the resumed hand differs from the saved one");
    assert(!(await probe(page)).controls.NameField, "the name is asked again on resuming");
    await page.close();
  },

  async aDamagedStoreIsMovedAside({browser, address}) {
    const page = await newPhonePage(await browser.createBrowserContext());
    await load(page, address);
    const damage = "UserName=\u0001\u00ff not a preference file\n";
    await page.evaluate((key, text) => localStorage.setItem(key, text), kPrefs, damage);
    await load(page, address);
    const keys = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith("tricktable:")));
    const aside = keys.filter((k) => k.startsWith(kPrefs + ".damaged-"));
    assert.strictEqual(aside.length, 1, "the damaged copy is kept: " + keys);
    assert.strictEqual(await page.evaluate((k) => localStorage.getItem(k), aside[0]), damage);
    await tapControl(page, "SinglePlayer");
    await waitFor("the name to be asked (defaults)", async () => (await probe(page)).controls.NameField);
  },

  // Added to a phone's home screen the page plays offline; a new build takes
  // over whole as the page starts, and the player's record stays.
  async keepsPlayingOfflineAndTakesANewBuild({browser, address}) {
    const page = await newPhonePage(await browser.createBrowserContext());
    await load(page, address);
    await waitFor("the build's files to be kept", () =>
      page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return registration && registration.active && (await caches.keys()).some((k) => k.startsWith("tricktable-"));
      }));
    await load(page, address);
    assert(await page.evaluate(() => !!navigator.serviceWorker.controller), "the worker serves the page");
    const build = await waitFor("the build's name", () => page.evaluate(() => ttWeb.build));
    const record = await page.evaluate((k) => localStorage.getItem(k), kPrefs);
    assert(record, "the store is kept in the browser");

    await page.setOfflineMode(true);
    const started = Date.now();
    await load(page, address + "?autoplay&seed=3&matches=1");
    console.log(`     offline reload to the first frame: ${Date.now() - started} ms`);
    await page.waitForFunction(() => ttWeb.autoplay, {timeout: 120000, polling: 500});
    assert.strictEqual(await page.evaluate(() => ttWeb.autoplay), "finished", "a match plays offline");
    await page.setOfflineMode(false);

    // A changed build, served in place: its worker and its name differ.
    const next = build + "-next";
    const changed = ["sw.js", "build.json"].map((name) => path.join(pageDir, name));
    const kept = changed.map((file) => fs.readFileSync(file, "utf8"));
    try {
      changed.forEach((file, i) => fs.writeFileSync(file, kept[i].split(build).join(next)));
      await load(page, address);
      assert.strictEqual(await page.evaluate(() => ttWeb.build), build, "the first start still runs the old build");
      await waitFor("the new build to be kept whole", () =>
        page.evaluate(async () => !!(await navigator.serviceWorker.getRegistration()).waiting));
      // The second start (the app closed and opened again) hands over to the
      // new build before the program loads, and starts again.
      await page.goto("about:blank");
      await page.goto(address, {waitUntil: "load"});
      await waitFor("the new build to run", async () => {
        try {
          return await page.evaluate((name) => window.ttWeb && ttWeb.firstFrameMs && ttWeb.build === name, next);
        } catch (e) {
          return false;  // the page is starting again
        }
      });
      assert.strictEqual(await page.evaluate((k) => localStorage.getItem(k), kPrefs), record, "the record stays");
      const names = await page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith("tricktable-")));
      assert.deepStrictEqual(names, ["tricktable-" + next], "the old build's files are gone");
    } finally {
      changed.forEach((file, i) => fs.writeFileSync(file, kept[i]));
    }
    await page.close();
  },

  // The page by the keyboard alone: Tab to Play, the name typed and Enter,
  // the bid by digits and Enter, a card chosen with the arrows and played with Up.
  async keysAlonePlayACard({browser, address}) {
    const page = await newPhonePage(await browser.createBrowserContext());
    await load(page, address);
    await page.focus("canvas");
    for (let i = 0; i < 12 && (await probe(page)).keyFocus !== "SinglePlayer"; i++) {
      await page.keyboard.press("Tab");
      await sleep(100);
    }
    assert.strictEqual((await probe(page)).keyFocus, "SinglePlayer", "Tab reaches the play button");
    await page.keyboard.press("Enter");
    await waitFor("the name field", async () => (await probe(page)).controls.NameField);
    await page.keyboard.type("Kay", {delay: 50});
    await page.keyboard.press("Enter");
    await waitFor("the bidding panel", async () => (await probe(page)).controls.BidSlider, 40);
    await sleep(300);
    await page.keyboard.press("4");
    await waitFor("the bid of 4", async () => ((await probe(page)).slider || [])[2] === 4, 5);
    // Enter bids once the Bid button has come in with its panel.
    await waitFor("the bid made", async () => {
      if (!(await probe(page)).controls.BidConfirm) return true;
      await page.keyboard.press("Enter");
      await sleep(300);
      return false;
    }, 10);
    await waitFor("the player's turn", async () => (await probe(page)).cards.length > 0, 60);
    // The screen reader's list plays a card as a touch on it would.
    let before = (await probe(page)).hand.length;
    await waitFor("the hand in the list", () => page.evaluate(() =>
      document.querySelector('#mirror-hand button[data-card]:not([aria-disabled="true"])') !== null), 5);
    const listed = await page.evaluate(() => {
      const b = document.querySelector('#mirror-hand button[data-card]:not([aria-disabled="true"])');
      b.click();
      return b.dataset.card;
    });
    await waitFor("the listed card played", async () => (await probe(page)).hand.length === before - 1, 5);
    assert(!(await probe(page)).hand.includes(listed), "the card pressed in the list left the hand");
    await waitFor("the turn to pass", async () => (await probe(page)).cards.length === 0, 10);
    await waitFor("the player's next turn", async () => (await probe(page)).cards.length > 0, 90);
    before = (await probe(page)).hand.length;
    await page.keyboard.press("ArrowRight");
    await waitFor("a card chosen", async () => (await probe(page)).chosen !== "", 5);
    const chosen = (await probe(page)).chosen;
    // The seat takes a card again five seconds after its last: Up until it does.
    await waitFor("the card played", async () => {
      if ((await probe(page)).hand.length === before - 1) return true;
      await page.keyboard.press("ArrowUp");
      await sleep(250);
      return false;
    }, 10);
    assert(!(await probe(page)).hand.includes(chosen), "the chosen card left the hand");
    await page.close();
  },

  async autoplayedMatchMatchesTheNativeRunner({browser, address}) {
    const seed = 7;
    const native = execFileSync(nativeProgram, ["--headless", "--autoplay", "--window", "2532x1170", "--seed", String(seed), "--record", "-"], {encoding: "utf8"});
    const page = await newPhonePage(await browser.createBrowserContext());
    await load(page, address + `?autoplay&seed=${seed}`);
    await page.waitForFunction(() => ttWeb.autoplay, {timeout: 600000, polling: 500});
    const result = await page.evaluate(() => ({state: ttWeb.autoplay, record: ttWeb.record, said: ttWeb.said}));
    assert.strictEqual(result.state, "finished");
    assert.strictEqual(result.record, native, "the page's record differs from the native runner's");
    // The live region said the first round as the record has it.
    const round = JSON.parse(native.split("\n")[0]).rounds[0];
    const who = (seat, verb) => (seat === "Player" ? "You " + verb : seat + " " + verb + "s");
    const ranks = {A: "ace", K: "king", Q: "queen", J: "jack"};
    const suits = {S: "spades", H: "hearts", C: "clubs", D: "diamonds"};
    const words = (card) => "the " + (ranks[card.slice(0, -1)] || card.slice(0, -1)) + " of " + suits[card.slice(-1)];
    const seats = ["Player", "Bot1", "Bot2", "Bot3"];
    const first = seats.indexOf(round.leader);
    const expected = ["Round 1: the cards are dealt. " + who(round.leader, "bid") + " first."];
    for (let i = 0; i < 4; i++) {
      const seat = seats[(first + i) % 4];
      expected.push(who(seat, "bid") + " " + round.bids[seat] + ".");
    }
    for (const trick of round.tricks) {
      for (const [seat, card] of trick.plays) expected.push(who(seat, "play") + " " + words(card) + ".");
      expected.push(who(trick.winner, "take") + " the trick.");
    }
    const said = result.said.filter((s) => !/^(Your turn|Your bid|Round \d scored)/.test(s));
    assert.deepStrictEqual(said.slice(0, expected.length), expected, "the live region's first round");
  },
};

(async () => {
  const session = await open(root, pageDir);
  let failed = 0;
  try {
    session.context = await session.browser.createBrowserContext();
    for (const [name, test] of Object.entries(tests)) {
      if (only.length && !only.includes(name)) continue;
      const started = Date.now();
      try {
        await test(session);
        console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
      } catch (e) {
        failed++;
        console.log(`FAIL ${name}: ${e.stack || e}`);
      }
    }
  } finally {
    await session.close();
  }
  process.exit(failed ? 1 : 0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
