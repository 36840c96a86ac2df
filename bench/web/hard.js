// SPDX-License-Identifier: MIT
// How long the Hard level takes to decide in the browser build: the page in
// headless chromium as a phone times the desktop benchmark's seeded decisions
// (bench/HardBench.cpp) on its own thread, by the browser's clock, a few times
// over. The goal is 100 ms at the median.
// Usage: node hard.js ROOT PAGE_DIR [matches] [rounds]
"use strict";
const {open, newPhonePage} = require("../../tests/web/browser");

const [root, pageDir, matchesText, roundsText] = process.argv.slice(2);
const matches = Number(matchesText || 40);
const rounds = Number(roundsText || 3);

(async () => {
  // A round of 40 matches takes about half a minute in the tab; the client's own bound is three.
  const session = await open(root, pageDir, {protocolTimeout: 30 * 60 * 1000});
  try {
    const page = await newPhonePage(session.browser.defaultBrowserContext());
    await page.goto(session.address, {waitUntil: "load"});
    await page.waitForFunction(() => window.ttWeb && (ttWeb.firstFrameMs || ttWeb.failed), {timeout: 30000});
    const failed = await page.evaluate(() => ttWeb.failed);
    if (failed) throw new Error("the game did not start: " + failed);
    console.log(`${await session.browser.version()}, ${matches} matches a round`);
    for (let round = 1; round <= rounds; round++) {
      const text = await page.evaluate((n) => Module.ccall("tt_web_hard_times", "string", ["number"], [n]), matches);
      const t = JSON.parse(text);
      console.log(`round ${round}: ${t.decisions} decisions, median ${t.median_ms.toFixed(1)} ms, ` +
                  `99th percentile ${t.p99_ms.toFixed(1)} ms, longest ${t.max_ms.toFixed(1)} ms (${t.seconds} s)`);
    }
  } finally {
    await session.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
