// Measures the browser build in headless chromium as a phone: load to first
// frame, the files' compressed size, and the CPU of a still menu and of a match
// in play at the display's pace (the whole browser: every chromium process).
// Usage: node measure.js ROOT PAGE_DIR [seconds]
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const {open, newPhonePage} = require("../../tests/web/browser");

const [root, pageDir, secondsText] = process.argv.slice(2);
const seconds = Number(secondsText || 20);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const ticksPerSecond = 100;

// The CPU time so far of the process and all its descendants, in seconds.
function treeCpu(rootPid) {
  const parents = new Map(), cpu = new Map();
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parents.set(Number(entry), Number(fields[1]));
      cpu.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / ticksPerSecond);
    } catch (e) {
      // The process ended while it was read.
    }
  }
  let total = 0;
  for (const [pid, time] of cpu) {
    for (let p = pid; p > 1; p = parents.get(p) || 0) {
      if (p === rootPid) {
        total += time;
        break;
      }
    }
  }
  return total;
}

// The whole browser's share of a core, and the tab's main thread's (its tasks'
// time, as the DevTools protocol reports it), over the same seconds.
async function cpuShare(pid, page, forSeconds) {
  const devtools = await page.createCDPSession();
  await devtools.send("Performance.enable");
  const metric = async (name) => (await devtools.send("Performance.getMetrics")).metrics.find((m) => m.name === name).value;
  const before = treeCpu(pid), started = Date.now(), tabBefore = await metric("TaskDuration");
  await sleep(forSeconds * 1000);
  const elapsed = (Date.now() - started) / 1000;
  return {browser: (treeCpu(pid) - before) / elapsed, tab: ((await metric("TaskDuration")) - tabBefore) / elapsed};
}

const percent = ({browser, tab}) => `whole browser ${(100 * browser).toFixed(2)}%, the tab's main thread ${(100 * tab).toFixed(2)}% of a core`;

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
