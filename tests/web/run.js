// SPDX-License-Identifier: MIT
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

// The page's own layout data (see ProbeLayout), in CSS pixels of the page:
// every control a touch can reach now and every text's size.
async function layout(page) {
  const data = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return {layout: Module.ccall("tt_web_layout", "string", [], []), left: r.left, top: r.top, ratio: devicePixelRatio};
  });
  const l = JSON.parse(data.layout);
  const k = data.ratio;
  return {
    pointScale: k,
    ratio: data.ratio,
    screen: l.screen.map((v) => v / k),
    controls: l.controls.map((c) => ({name: c.name, rect: [data.left + c.rect[0] / k, data.top + c.rect[1] / k, c.rect[2] / k, c.rect[3] / k]})),
    texts: l.texts.map((t) => ({name: t.name, size: t.size / k})),
  };
}

async function tapLaidOut(page, name, seconds = 20) {
  const control = await waitFor(name, async () => (await layout(page)).controls.find((c) => c.name === name), seconds);
  await tap(page, centre(control.rect));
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
    // The name given before is known: Play goes straight to the table (once
    // it has asked whether the match the round before left may go).
    await tapControl(page, "SinglePlayer");
    await waitFor("the table", async () => {
      if ((await layout(page)).controls.some((c) => c.name === "NewMatchConfirm")) await tapLaidOut(page, "NewMatchConfirm");
      return (await probe(page)).controls.BackButton;
    });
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

  // Touches on the credits panel end there, a tap or a finger held down, as
  // the panel shows and as it goes: nothing beneath it is pressed.
  async aTouchOnTheCreditsPressesNothingBeneath({browser, address}) {
    const page = await newPhonePage(await browser.createBrowserContext());
    await load(page, address);
    const online = (await layout(page)).controls.find((c) => c.name === "MultiPlayer");
    for (const [after, hold] of [[100, 60], [1000, 60], [1000, 1500], [1900, 60]]) {
      await tapLaidOut(page, "CreditsButton");
      await sleep(after);
      const covered = !(await layout(page)).controls.some((c) => c.name === "MultiPlayer");
      await page.touchscreen.touchStart(centre(online.rect).x, centre(online.rect).y);
      await sleep(hold);
      await page.touchscreen.touchEnd();
      await sleep(2600);
      const l = await layout(page);
      assert(covered, `the credits do not cover Online match ${after} ms after they open`);
      assert(l.controls.some((c) => c.name === "MultiPlayer") && !l.controls.some((c) => c.name === "NameField"),
             `a touch ${after} ms after the credits opened, held ${hold} ms, pressed what lies beneath: ` +
             l.controls.map((c) => c.name));
    }
    await page.close();
  },

  // A home screen cuts a maskable icon to its own shape, at the smallest to
  // the circle in the middle 80%: the felt reaches every edge and the cards
  // stay inside that circle.
  async theHomeScreenIconIsMaskable({browser, address}) {
    const page = await newPhonePage(await browser.createBrowserContext());
    await page.goto(address, {waitUntil: "load"});
    const icons = await page.evaluate(async () => {
      const manifest = await (await fetch("manifest.webmanifest")).json();
      const found = [];
      for (const icon of manifest.icons.filter((i) => (i.purpose || "").split(" ").includes("maskable"))) {
        const image = new Image();
        image.src = icon.src;
        await image.decode();
        const c = document.createElement("canvas");
        c.width = image.width;
        c.height = image.height;
        const g = c.getContext("2d");
        g.drawImage(image, 0, 0);
        const d = g.getImageData(0, 0, c.width, c.height).data;
        const side = c.width, safe = side * 0.4;
        let seeThrough = 0, outside = 0;
        for (let y = 0; y < side; y++) {
          for (let x = 0; x < side; x++) {
            const i = (y * side + x) * 4;
            if (d[i + 3] < 255) seeThrough++;
            const dx = x + 0.5 - side / 2, dy = y + 0.5 - side / 2;
            const felt = d[i + 1] > d[i] + 10 && d[i + 1] > d[i + 2];
            if (dx * dx + dy * dy > safe * safe && !felt) outside++;
          }
        }
        found.push({src: icon.src, sizes: icon.sizes, painted: `${image.width}x${image.height}`, seeThrough, outside});
      }
      return found;
    });
    assert.deepStrictEqual(icons.map((i) => i.sizes), ["192x192", "512x512"], "maskable icons: " + JSON.stringify(icons));
    for (const icon of icons) {
      assert.strictEqual(icon.painted, icon.sizes, icon.src);
      assert.strictEqual(icon.seeThrough, 0, `${icon.src}: pixels the home screen's shape would show through`);
      assert.strictEqual(icon.outside, 0, `${icon.src}: pixels of the cards outside the circle every shape keeps`);
    }
    const kept = await page.evaluate(() => fetch("sw.js").then((r) => r.text()));
    for (const icon of icons) assert(kept.includes(`"./${icon.src}"`), icon.src + " is not kept for offline play");
    await page.close();
  },

  // An installed app in full screen has no reload button: leaving the game
  // leaves full screen and offers to start again.
  async exitLeavesAButtonThatStartsAgain({browser, address}) {
    const page = await newPhonePage(await browser.createBrowserContext());
    await load(page, address);
    // The first touch asks for full screen.
    await tapLaidOut(page, "ExitButton");
    await waitFor("full screen", () => page.evaluate(() => !!document.fullscreenElement), 5);
    await tapLaidOut(page, "ExitConfirm");
    await waitFor("the closing screen", () => page.evaluate(() => ttWeb.ended && !document.getElementById("message").hidden));
    const shown = await page.evaluate(() => {
      const button = document.getElementById("again");
      const r = button.getBoundingClientRect();
      return {text: document.getElementById("message").innerText, shown: !button.hidden, rect: [r.x, r.y, r.width, r.height],
              full: !!document.fullscreenElement};
    });
    assert(shown.shown && /Play again/.test(shown.text), "no button to start again: " + JSON.stringify(shown));
    assert(shown.rect[2] >= 44 && shown.rect[3] >= 44, "the button is smaller than a finger: " + shown.rect);
    assert(!shown.full, "full screen is kept after leaving");
    await tap(page, centre(shown.rect));
    await page.waitForFunction(() => window.ttWeb && ttWeb.firstFrameMs && !ttWeb.ended, {timeout: 30000});
    await waitFor("the menu again", async () => (await probe(page)).controls.SinglePlayer);
    await page.close();
  },

  // A notch, rounded corners or the home bar: every control stays inside the
  // safe area, which the browser gives the page as env(safe-area-inset-*).
  async theControlsKeepInsideTheSafeArea({browser, address}) {
    const page = await newPhonePage(await browser.createBrowserContext());
    const devtools = await page.createCDPSession();
    const insets = {top: 0, right: 34, bottom: 21, left: 47};
    await devtools.send("Emulation.setSafeAreaInsetsOverride", {insets});
    await load(page, address);
    const safe = {x0: insets.left, y0: insets.top, x1: phone.width - insets.right, y1: phone.height - insets.bottom};
    const screens = {menu: null, settings: "SettingsButton"};
    for (const [screen, opener] of Object.entries(screens)) {
      if (opener) {
        await tapLaidOut(page, opener);
        await sleep(600);
      }
      const l = await layout(page);
      assert(l.controls.length > 3, screen + ": no controls laid out");
      for (const {name, rect: [x, y, w, h]} of l.controls) {
        assert(x >= safe.x0 - 0.5 && y >= safe.y0 - 0.5 && x + w <= safe.x1 + 0.5 && y + h <= safe.y1 + 0.5,
               `${screen}: ${name} at ${[x, y, w, h].map((v) => v.toFixed(1))} leaves the safe area ${JSON.stringify(safe)}`);
      }
    }
    // The game draws every pixel of the safe area at the device's pixel ratio.
    const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    assert.deepStrictEqual(size, [(safe.x1 - safe.x0) * 3, (safe.y1 - safe.y0) * 3]);
    await page.close();
  },

  // The phone's keyboard covers the lower part of the screen: while it is up
  // the name field and OK move into the part left visible, and a touch there
  // presses OK; when it goes down the canvas is back in its place.
  async theNamePanelMovesAboveTheKeyboard({browser, address}) {
    const page = await newPhonePage(await browser.createBrowserContext());
    // The keyboard as the browser reports it: the visual viewport shrinks.
    await page.evaluateOnNewDocument(() => {
      const view = new EventTarget();
      Object.assign(view, {offsetTop: 0, offsetLeft: 0, pageTop: 0, pageLeft: 0, scale: 1});
      Object.defineProperty(view, "width", {get: () => innerWidth});
      view.height = innerHeight;
      Object.defineProperty(window, "visualViewport", {get: () => view});
      window.ttKeyboard = (height) => {
        view.height = innerHeight - height;
        view.dispatchEvent(new Event("resize"));
      };
    });
    await load(page, address);
    await tapControl(page, "SinglePlayer");
    await waitFor("the phone's keyboard", () => page.evaluate(() => ttWeb.keyboard));
    const keyboardHeight = 220;
    await page.evaluate((h) => ttKeyboard(h), keyboardHeight);
    await sleep(200);
    const visible = phone.height - keyboardHeight;
    const l = await layout(page);
    for (const name of ["NameField", "NameOK"]) {
      const c = l.controls.find((control) => control.name === name);
      assert(c, name + " is not laid out: " + l.controls.map((control) => control.name));
      assert(c.rect[1] >= 0 && c.rect[1] + c.rect[3] <= visible,
             `${name} at ${c.rect[1].toFixed(0)}-${(c.rect[1] + c.rect[3]).toFixed(0)} is not in the visible 0-${visible}`);
    }
    await page.keyboard.type("Cleo", {delay: 50});
    await sleep(100);
    await tap(page, centre(l.controls.find((c) => c.name === "NameOK").rect));
    await waitFor("the table", async () => (await probe(page)).controls.BackButton);
    await page.evaluate(() => ttKeyboard(0));
    await sleep(200);
    assert.strictEqual(await page.evaluate(() => Module.canvas.getBoundingClientRect().top), 0, "the canvas stays moved");
    assert(/Cleo/.test(await stored(page)), "the name typed above the keyboard is not stored");
    await page.close();
  },

  // A still menu asks the browser for no frame at all, music on or off; a
  // touch wakes it, and so does the next thing due (the credits hide 2 s
  // after they show) with no touch at all.
  async aStillMenuAsksForNoFrames({browser, address}) {
    const page = await newPhonePage(await browser.createBrowserContext());
    await page.evaluateOnNewDocument(() => {
      window.ttFrames = 0;
      const ask = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (run) => ask((t) => {
        window.ttFrames++;
        run(t);
      });
    });
    await load(page, address);
    const frames = () => page.evaluate(() => ttFrames);
    const framesOver = async (ms) => {
      const before = await frames();
      await sleep(ms);
      return (await frames()) - before;
    };
    const creditsShown = async () => (await layout(page)).texts.some((t) => t.name === "CreditsText");
    await sleep(1500);
    assert.strictEqual(await framesOver(2000), 0, "a still menu with the music on asks for frames");
    await tapLaidOut(page, "CreditsButton");
    await sleep(300);
    assert(await creditsShown(), "a touch does not wake the menu");
    await sleep(3500);
    assert(!(await creditsShown()), "the credits did not hide on their own");
    assert.strictEqual(await framesOver(2000), 0, "the menu asks for frames after the credits hid");
    await tapLaidOut(page, "SettingsButton");
    await tapLaidOut(page, "MusicButton");
    await sleep(1500);
    assert.strictEqual(await framesOver(2000), 0, "a still menu with the music off asks for frames");
    // A press in the screen reader's list, which no touch or key comes with,
    // wakes it as well, and so does a key.
    await page.evaluate(() => document.querySelector('#mirror-controls button[data-control="SettingsClose"]').click());
    await sleep(600);
    assert(!(await layout(page)).controls.some((c) => c.name === "MusicButton"), "the list's Close did not wake the menu");
    await sleep(1500);
    await page.focus("canvas");
    await page.keyboard.press("Tab");
    await waitFor("the key's focus", async () => (await probe(page)).keyFocus !== "", 3);
    await page.close();
  },

  // What a finger meets at five screens a phone or tablet has, as the page
  // lays itself out there: every control a touch can reach on the menu, the
  // settings, the name panel and the bidding is at least 44 CSS pixels each
  // way, and no text is under 12 (upright, the page asks to be turned; the
  // menu under that sign is measured all the same). A picture of each, for
  // people to look at.
  async everyControlFitsAFingerAtFiveShapes({browser, address}) {
    const shapes = [[844, 390, 3], [667, 375, 2], [915, 412, 2.625], [1024, 768, 2], [390, 844, 3]];
    const report = [];
    for (const [width, height, ratio] of shapes) {
      const shape = `${width}x${height}@${ratio}`;
      const page = await newPhonePage(await browser.createBrowserContext());
      await page.setViewport({...phone, width, height, deviceScaleFactor: ratio, isLandscape: width > height});
      await load(page, address);
      const smallest = {};
      const check = async (screen) => {
        await sleep(400);
        const l = await layout(page);
        assert(Math.abs(l.pointScale - ratio) < 0.01, `${shape}: the game counts ${l.pointScale} pixels a point`);
        assert.deepStrictEqual(l.screen.map(Math.round), [width, height], `${shape}: the game's screen`);
        assert(l.controls.length > 0, `${shape} ${screen}: no controls`);
        for (const {name, rect: [, , w, h]} of l.controls) {
          assert(w >= 44 - 0.01 && h >= 44 - 0.01, `${shape} ${screen}: ${name} is ${w.toFixed(1)}x${h.toFixed(1)} CSS px`);
          const s = smallest[name] || [w, h];
          smallest[name] = [Math.min(s[0], w), Math.min(s[1], h)];
        }
        for (const {name, size} of l.texts) {
          assert(size >= 12 - 0.01, `${shape} ${screen}: the text ${name} is ${size.toFixed(1)} CSS px`);
        }
      };
      await check("menu");
      await page.screenshot({path: path.join(showcase, `phone-${width}x${height}-menu.png`)});
      if (width > height) {
        await tapLaidOut(page, "SettingsButton");
        await check("settings");
        await tapLaidOut(page, "SettingsClose");
        await sleep(400);
        await tapLaidOut(page, "SinglePlayer");
        await check("name panel");
        await page.keyboard.type("Dee", {delay: 50});
        await sleep(100);
        await tapLaidOut(page, "NameOK");
        await waitFor("the bidding", async () => (await layout(page)).controls.some((c) => c.name === "BidConfirm"));
        await check("bidding");
        await page.screenshot({path: path.join(showcase, `phone-${width}x${height}-bidding.png`)});
      }
      report.push(`${shape}: ` + Object.entries(smallest).map(([n, [w, h]]) => `${n} ${w.toFixed(0)}x${h.toFixed(0)}`).join(", "));
      await page.close();
    }
    console.log("     smallest controls (CSS px):\n     " + report.join("\n     "));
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
    const words = cardWords;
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

// A card as the live region says it: "10H" is "the 10 of hearts".
function cardWords(card) {
  const ranks = {A: "ace", K: "king", Q: "queen", J: "jack"};
  const suits = {S: "spades", H: "hearts", C: "clubs", D: "diamonds"};
  return "the " + (ranks[card.slice(0, -1)] || card.slice(0, -1)) + " of " + suits[card.slice(-1)];
}

// The page as the game server serves it: its own origin is the server.
const online = {
  // A phone with its name given, as a fresh page of its own (its own storage).
  async phone(browser, address, name) {
    const page = await newPhonePage(await browser.createBrowserContext());
    // What the game hands the share sheet: the invite.
    await page.evaluateOnNewDocument(() => {
      window.ttShared = [];
      navigator.share = (data) => {
        window.ttShared.push(data.text);
        return Promise.resolve();
      };
    });
    await load(page, address);
    await page.evaluate((key, n) => localStorage.setItem(key, `tricktable-preferences 1\nstr UserName ${n}\nend 1\n`), kPrefs, name);
    await load(page, address);
    return page;
  },

  // Cut or restored the way a phone loses its network: the browser goes
  // offline and every connection with it.
  async network(page, up) {
    const devtools = page.devtools || (page.devtools = await page.createCDPSession());
    await devtools.send("Network.enable");
    await devtools.send("Network.emulateNetworkConditions", {offline: !up, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  },

  shownTexts: async (page) => (await layout(page)).texts.map((t) => t.name),

  // Plays whatever the table offers on every page until the page's hand is down to cards.
  async play(pages, page, cards, seconds) {
    let stop = false;
    const until = Date.now() + seconds * 1000;
    await Promise.all(pages.map(async (each) => {
      while (!stop) {
        const hand = (await probe(page)).hand.length;
        if (hand > 0 && hand <= cards) stop = true;
        if (stop) break;
        if (Date.now() > until) throw new Error(`timed out playing to ${cards} cards in the hand (${hand})`);
        await playOnce(each, await probe(each));
        await sleep(100);
      }
    }));
  },
};

// The friends' panel, as the menu names its controls.
const friends = {open: "PlayWithFriends", make: "MakeRoomButton", join: "JoinRoomButton", share: "ShareInviteButton",
                 start: "StartRoomButton"};

// Two phones at one table: one makes a room ("Play with friends", Make a
// room) and shares its invite, the other opens the invite and joins, the
// maker starts; two computer seats fill the rest.
async function twoPhonesAtOneTable(browser, address) {
  const maker = await online.phone(browser, address, "Ann");
  const friend = await online.phone(browser, address, "Bo");
  await tapLaidOut(maker, friends.open);
  await tapLaidOut(maker, friends.make);
  await tapLaidOut(maker, friends.share);
  const invite = await waitFor("the invite", async () =>
    (await maker.evaluate(() => ttShared)).find((t) => /[?&]room=[A-Z0-9]+/.test(t)));
  const link = invite.match(/https?:\/\/\S+/)[0];
  assert(link.startsWith(address), `the invite ${link} is not this page's address ${address}`);
  const room = link.match(/[?&]room=([A-Z0-9]+)/)[1];
  await load(friend, link);
  assert(!(await friend.evaluate(() => location.search)).includes("room"), "the address keeps the room after it was handed over");
  await tapLaidOut(friend, friends.join);
  // Seated: the friend's panel shows the room, its code and its seats.
  await waitFor("the friend in the room", async () => (await online.shownTexts(friend)).includes("RoomCode"), 20);
  await tapLaidOut(maker, friends.start, 30);
  for (const page of [maker, friend]) await waitFor("the table", async () => (await probe(page)).controls.BackButton, 30);
  // One deal at one table: the two hands the server dealt share no card.
  const hands = [];
  for (const page of [maker, friend]) hands.push(await waitFor("the hand", async () => {
    const h = (await probe(page)).hand;
    return h.length === 13 ? h : null;
  }, 30));
  assert(!hands[0].some((card) => hands[1].includes(card)), "the phones were dealt apart: " + hands.join(" / "));
  return {maker, friend, room};
}

const onlineTests = {
  // One phone loses its network mid-round: when it comes back it is at the
  // table again with the same hand, and plays on.
  async twoPhonesPlayARoomAndOneComesBackAfterItsNetworkWent({browser, address}) {
    const {maker, friend} = await twoPhonesAtOneTable(browser, address);
    // Mid-round: the friend has played two cards of its hand.
    await online.play([maker, friend], friend, 11, 240);
    const hand = (await probe(friend)).hand;
    assert.strictEqual(hand.length, 11, "the friend's hand mid-round: " + hand);
    await online.network(friend, false);
    await sleep(3000);
    assert((await probe(friend)).hand.length === 11, "the hand changed while the network was gone");
    await online.network(friend, true);
    await waitFor("the friend at the table again", async () => {
      const s = await probe(friend);
      return s.controls.BackButton && s.hand.length > 0;
    }, 30);
    assert.deepStrictEqual((await probe(friend)).hand, hand, "the hand after the network came back");
    const before = hand.length;
    await online.play([maker, friend], friend, before - 1, 180);
    const after = (await probe(friend)).hand;
    assert.strictEqual(after.length, before - 1, "the friend plays on after coming back");
    // The maker's table sees that card, so the server took it.
    const played = hand.find((card) => !after.includes(card));
    await waitFor("the maker's table to show " + played, () =>
      maker.evaluate((words) => ttWeb.said.some((line) => line.includes(words)), cardWords(played)), 20);
    await maker.close();
    await friend.close();
  },

  // A reload mid-round (a phone closes a tab in the background) takes the
  // seat back by the ticket kept with the preferences, with the same hand.
  async aReloadMidRoundTakesTheSeatBackWithTheSameHand({browser, address}) {
    const {maker, friend, room} = await twoPhonesAtOneTable(browser, address);
    await online.play([maker, friend], friend, 11, 240);
    const kept = (await probe(friend)).hand;
    const stored0 = await stored(friend);
    assert(/OnlineToken/.test(stored0), "the seat's ticket is not kept with the preferences: " + stored0);
    assert(new RegExp(`OnlineRoom\\s+${room}`).test(stored0), "the ticket names another room: " + stored0);
    await load(friend, address);
    // The table is rebuilt as it comes back: the cards already on it leave the hand as they are laid again.
    let shown = [];
    const same = await waitFor("the seat taken back after a reload", async () => {
      const s = await probe(friend);
      shown = s.controls.BackButton ? s.hand : [];
      return shown.join(" ") === kept.join(" ");
    }, 30).catch(() => false);
    assert(same, `the hand after a reload: ${shown.join(" ")}, before it: ${kept.join(" ")}`);
    await maker.close();
    await friend.close();
  },

  // The connection check asks the server: with the network cut, or with no
  // server answering, the error shows and the player stays in the menu.
  async onlineMatchWithoutANetworkOrAServerStaysInTheMenu({browser, address, server}) {
    const cases = [
      ["the network cut", async (page) => online.network(page, false)],
      ["the server gone", async () => {
        server.removeAllListeners("exit");
        server.kill();
        await new Promise((resolve) => (server.exitCode !== null ? resolve() : server.once("exit", resolve)));
      }],
    ];
    for (const [what, cut] of cases) {
      const page = await online.phone(browser, address, "Cy");
      assert(await page.evaluate(() => ttWeb.server), "the page did not find its own server");
      await cut(page);
      await tapLaidOut(page, "MultiPlayer");
      await waitFor(what + ": the error", async () => (await online.shownTexts(page)).includes("ErrorText"), 10);
      await sleep(6000);
      const menu = (await layout(page)).controls.map((c) => c.name);
      assert(menu.includes("MultiPlayer") && menu.includes("SinglePlayer") && !(await probe(page)).controls.BackButton,
             what + ": the page left the menu: " + menu);
      assert(!(await online.shownTexts(page)).includes("FindingPlayers"), what + ": it says it is finding players");
      await page.close();
    }
  },
};

async function runAll(session, list) {
  let failed = 0;
  for (const [name, test] of Object.entries(list)) {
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
  return failed;
}

(async () => {
  let failed = 0;
  const session = await open(root, pageDir);
  try {
    session.context = await session.browser.createBrowserContext();
    failed += await runAll(session, tests);
  } finally {
    await session.close();
  }
  // Each online test on a server of its own: one of them stops it.
  const gameServer = path.join(path.dirname(nativeProgram), "tricktable-server");
  for (const [name, test] of Object.entries(onlineTests)) {
    if (only.length && !only.includes(name)) continue;
    const served = await open(root, pageDir, {}, gameServer);
    try {
      failed += await runAll(served, {[name]: test});
    } finally {
      await served.close();
    }
  }
  process.exit(failed ? 1 : 0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
