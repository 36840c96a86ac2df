// SPDX-License-Identifier: MIT
// Keeps the game's files, so that a phone that added the page to its home
// screen plays it offline. Every build has a cache of its own, named after the
// build, which is filled whole before the build may take over; the page lets a
// new build take over only as it starts, before it loads the program, so a
// game never runs on files of two builds.
"use strict";
const BUILD = "@BUILD@";
const CACHE = "tricktable-" + BUILD;
const FILES = [@FILES@];

self.addEventListener("install", (event) => {
  // addAll takes every file or none: a build that cannot be fetched whole is not installed.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  const old = (name) => name.startsWith("tricktable-") && name !== CACHE;
  event.waitUntil(caches.keys().then((names) => Promise.all(names.filter(old).map((name) => caches.delete(name)))));
});

// The build's own files from its cache (the address's flags do not matter);
// anything else from the network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(event.request, {ignoreSearch: true}).then((kept) => kept || fetch(event.request))));
});
