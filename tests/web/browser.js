// SPDX-License-Identifier: MIT
// Starts the page's server and Debian's chromium, headless, as a phone held
// sideways: 844x390 CSS pixels at a device pixel ratio of 3, with touch.
"use strict";
const {spawn} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const phone = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true};

function chromiumFlags(profile) {
  const flags = [
    "--headless",
    "--disable-gpu",
    // WebGL on the CPU: headless chromium without a GPU offers it only so.
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-background-timer-throttling",
    "--disable-renderer-backgrounding",
    "--autoplay-policy=no-user-gesture-required",
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox cannot start as root; anyone else keeps it.
  if (process.geteuid && process.geteuid() === 0) flags.push("--no-sandbox");
  return flags;
}

// The server prints its address once it listens; port 0 lets the system pick a free one.
function startServer(root, folder) {
  return listening("python3", [path.join(root, "scripts/serve-page.py"), folder, "0"]);
}

// The game server, serving the page beside the game at /play, its rooms in memory.
function startGameServer(program, folder) {
  return listening(program, ["--listen", "127.0.0.1:0", "--page", folder]);
}

function listening(program, args) {
  return new Promise((resolve, reject) => {
    const server = spawn(program, args, {stdio: ["ignore", "pipe", "inherit"]});
    server.on("error", reject);
    server.on("exit", (code) => reject(new Error(`the page's server stopped (${code})`)));
    server.stdout.on("data", (chunk) => {
      const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(chunk));
      if (found) resolve({server, address: found[0]});
    });
  });
}

// Options go to the client's launch as they are (a longer protocolTimeout, say);
// gameServer, the program that serves the page in place of the plain one.
async function open(root, folder, options = {}, gameServer = "") {
  const {server, address} = await (gameServer ? startGameServer(gameServer, folder) : startServer(root, folder));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "tricktable-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: chromiumFlags(profile),
    defaultViewport: phone,
    ...options,
  });
  const close = async () => {
    await browser.close().catch(() => {});
    server.removeAllListeners("exit");
    server.kill();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return {browser, address, server, close};
}

async function newPhonePage(context) {
  const page = await context.newPage();
  await page.emulate({viewport: phone, userAgent: (await context.browser().userAgent()).replace("Headless", "") + " Mobile"});
  page.on("pageerror", (e) => console.error("page error: " + e.message));
  page.messages = [];
  page.on("console", (m) => page.messages.push(m.text()));
  return page;
}

module.exports = {phone, open, newPhonePage, startGameServer};
