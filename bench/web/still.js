// SPDX-License-Identifier: MIT
// A still menu in the page against the build before, taken in turn round
// after round so that a machine whose speed drifts shows in both alike: the
// animation frames and timer callbacks the page asks for, the tab's main
// thread and the whole browser, with the music on and with music and sound off.
// Usage: node still.js ROOT PAGE_DIR BEFORE_PAGE_DIR [seconds] [rounds]
"use strict";
const {open, newPhonePage} = require("../../tests/web/browser");
const {cpuShare} = require("./cpu");

const [root, pageDir, beforeDir, secondsText, roundsText] = process.argv.slice(2);
const seconds = Number(secondsText || 20);
const rounds = Number(roundsText || 3);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const kPrefs = "tricktable:prefs.txt";
const quiet = "tricktable-preferences 1\nstr Music false\nstr Sound false\nend 2\n";

// Counts, in the page, the callbacks of animation frames and of timers.
function countCallbacks() {
  window.ttCalls = {frames: 0, timers: 0};
  const frame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (run) => frame((t) => {
    window.ttCalls.frames++;
    run(t);
  });
  const timer = window.setTimeout.bind(window);
  window.setTimeout = (run, ms, ...rest) => timer((...a) => {
    window.ttCalls.timers++;
    if (typeof run === "function") run(...a);
  }, ms, ...rest);
}

async function stillMenu(session, musicOn) {
  const context = await session.browser.createBrowserContext();
  const page = await newPhonePage(context);
  await page.evaluateOnNewDocument(countCallbacks);
  if (!musicOn) {
    await page.evaluateOnNewDocument((key, text) => localStorage.setItem(key, text), kPrefs, quiet);
  }
  await page.goto(session.address, {waitUntil: "load"});
  await page.waitForFunction(() => window.ttWeb && ttWeb.firstFrameMs, {timeout: 30000});
  await sleep(5000);
  const before = await page.evaluate(() => ({...ttCalls}));
  const share = await cpuShare(session.browser.process().pid, page, seconds);
  const after = await page.evaluate(() => ({...ttCalls}));
  await context.close();
  return {...share, frames: (after.frames - before.frames) / seconds, timers: (after.timers - before.timers) / seconds};
}

const line = (r) => `frames ${r.frames.toFixed(2)}/s, timers ${r.timers.toFixed(2)}/s, ` +
                    `tab main thread ${(100 * r.tab).toFixed(3)}%, whole browser ${(100 * r.browser).toFixed(2)}% of a core`;

(async () => {
  const builds = {this: await open(root, pageDir), before: await open(root, beforeDir)};
  try {
    for (let round = 1; round <= rounds; round++) {
      for (const musicOn of [true, false]) {
        for (const [name, session] of Object.entries(builds)) {
          const r = await stillMenu(session, musicOn);
          console.log(`still menu, music ${musicOn ? "on" : "and sound off"}, ${name}, round ${round}, ${seconds} s: ${line(r)}`);
        }
      }
    }
  } finally {
    for (const session of Object.values(builds)) await session.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
