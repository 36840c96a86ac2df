// SPDX-License-Identifier: MIT
// Measures the browser build in headless chromium as a phone: load to first
// frame, the files' compressed size, and the CPU of a still menu and of a match
// in play at the display's pace (the whole browser: every chromium process).
// Usage: node measure.js ROOT PAGE_DIR [seconds]
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const {open, newPhonePage} = require("../../tests/web/browser");
const {cpuShare, percent} = require("./cpu");

const [root, pageDir, secondsText] = process.argv.slice(2);
const seconds = Number(secondsText || 20);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function compressedSizes() {
  const sizes = {};
  for (const name of fs.readdirSync(pageDir)) {
    sizes[name] = zlib.gzipSync(fs.readFileSync(path.join(pageDir, name)), {level: 9}).length;
  }
  return sizes;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

(async () => {
  const sizes = compressedSizes();
  const total = Object.values(sizes).reduce((a, b) => a + b, 0);
  console.log(`compressed (gzip -9): ${(total / 1e6).toFixed(2)} MB in all; ` +
              Object.entries(sizes).map(([n, s]) => `${n} ${(s / 1e3).toFixed(0)} KB`).join(", "));
  const session = await open(root, pageDir);
  try {
    const pid = session.browser.process().pid;
    const firstFrames = [];
    for (let i = 0; i < 5; i++) {
      const context = await session.browser.createBrowserContext();
      const page = await newPhonePage(context);
      await page.goto(session.address, {waitUntil: "load"});
      await page.waitForFunction(() => window.ttWeb && ttWeb.firstFrameMs, {timeout: 30000});
      firstFrames.push(await page.evaluate(() => ttWeb.firstFrameMs));
      await context.close();
    }
    console.log(`load to first frame: median ${median(firstFrames).toFixed(0)} ms (${firstFrames.map((v) => v.toFixed(0)).join(", ")})`);

    let context = await session.browser.createBrowserContext();
    let page = await newPhonePage(context);
    await page.goto(session.address, {waitUntil: "load"});
    await page.waitForFunction(() => window.ttWeb && ttWeb.firstFrameMs, {timeout: 30000});
    await sleep(5000);
    console.log(`still menu (music on), ${seconds} s: ${percent(await cpuShare(pid, page, seconds))}`);
    await context.close();

    context = await session.browser.createBrowserContext();
    page = await newPhonePage(context);
    await page.goto(session.address + "?autoplay&paced&seed=1", {waitUntil: "load"});
    await page.waitForFunction(() => window.ttWeb && ttWeb.firstFrameMs, {timeout: 30000});
    await sleep(5000);
    console.log(`match in play at the display's pace, ${seconds} s: ${percent(await cpuShare(pid, page, seconds))}`);
    await context.close();
  } finally {
    await session.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
