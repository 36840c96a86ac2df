// SPDX-License-Identifier: MIT
// What the browser spends: the whole browser's CPU (every chromium process)
// and the tab's main thread's, as the DevTools protocol reports it.
"use strict";
const fs = require("fs");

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

module.exports = {treeCpu, cpuShare, percent};
