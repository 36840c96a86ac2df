// SPDX-License-Identifier: MIT
// The page around the game: checks what the browser can do, loads the program
// behind a progress bar, and connects the browser's keyboard, back button and
// full screen to it. What the program tells the page is kept in window.ttWeb.
"use strict";
(function () {
  const canvas = document.getElementById("canvas");
  const keyboard = document.getElementById("keyboard");
  const announce = document.getElementById("announce");
  const loading = document.getElementById("loading");
  const progress = document.getElementById("progress");
  const message = document.getElementById("message");
  const messageText = document.getElementById("message-text");
  const again = document.getElementById("again");
  const web = (window.ttWeb = {said: []});

  // A message over the whole page; once the game has stopped, with the button
  // that starts it again, which an installed app in full screen has no other way to do.
  function show(text, offerAgain = false) {
    loading.hidden = true;
    canvas.style.display = "none";
    messageText.textContent = text;
    again.hidden = !offerAgain;
    message.hidden = false;
  }
  again.addEventListener("click", () => location.reload());

  function leaveFullScreen() {
    if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(() => {});
  }

  function missingFeature() {
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") return "WebAssembly";
    let gl = null;
    try {
      const probe = document.createElement("canvas");
      gl = probe.getContext("webgl") || probe.getContext("experimental-webgl");
    } catch (e) {
      gl = null;
    }
    return gl ? "" : "WebGL";
  }

  // The flags the address may give, e.g. ?autoplay&seed=7&matches=2&paced&log;
  // ?room=CODE, the room of an invite link, the game reads from ttWeb.room.
  function flagsFromAddress() {
    const query = new URLSearchParams(location.search);
    const flags = [];
    if (query.has("autoplay")) flags.push("--autoplay");
    if (query.has("paced")) flags.push("--paced");
    if (query.has("log")) flags.push("--log", "-");
    for (const name of ["seed", "matches", "adverts"]) {
      if (query.has(name)) flags.push("--" + name, query.get(name));
    }
    web.room = inviteRoom(query);
    return flags;
  }

  // A room code is letters and digits; anything else in the address is no
  // room at all. The game has it once: the address loses it, so a reload
  // (which takes the seat back by its ticket) does not ask to join again.
  function inviteRoom(query) {
    const room = (query.get("room") || "").trim().toUpperCase();
    if (query.has("room")) {
      query.delete("room");
      const rest = query.toString();
      history.replaceState(history.state, "", location.pathname + (rest ? "?" + rest : "") + location.hash);
    }
    return /^[A-Z0-9]{4,12}$/.test(room) ? room : "";
  }

  // The game server is the page's own origin when the page came from
  // tricktable-server, which answers at /play: a phone that opened it plays
  // online with nothing set. A page served otherwise has none, and the second
  // mode plays as it always has. Once found the origin is remembered, so the
  // page started offline from its kept files still knows its server.
  const serverKey = "tricktable-page:server";
  function findServer() {
    if (location.protocol !== "http:" && location.protocol !== "https:") return Promise.resolve("");
    const base = (location.protocol === "https:" ? "wss://" : "ws://") + location.host;
    const remember = () => {
      try {
        localStorage.setItem(serverKey, base);
      } catch (e) {
        // Without storage the next start asks again.
      }
    };
    try {
      if (localStorage.getItem(serverKey) === base) return Promise.resolve(base);
    } catch (e) {
      // No storage: ask.
    }
    return new Promise((resolve) => {
      let socket = null;
      const answer = (found) => {
        clearTimeout(timer);
        if (socket) {
          socket.onopen = socket.onerror = null;
          socket.close();
        }
        if (found) remember();
        resolve(found ? base : "");
      };
      const timer = setTimeout(() => answer(false), 3000);
      try {
        socket = new WebSocket(base + "/play");
      } catch (e) {
        return answer(false);
      }
      socket.onopen = () => answer(true);
      socket.onerror = () => answer(false);
    });
  }

  function setProgress(fraction) {
    progress.style.width = Math.round(Math.min(Math.max(fraction, 0), 1) * 100) + "%";
  }

  // Only once the program runs: the page's own events (focus, resize) come
  // while it is still loading too.
  function call(name, ...args) {
    if (window.Module && Module.calledRun && Module["_" + name]) Module["_" + name](...args);
  }

  window.ttPage = {
    firstFrame(renderer) {
      web.firstFrameMs = performance.now();
      web.renderer = renderer;
      setProgress(1);
      loading.hidden = true;
    },
    keyboard(state) {
      web.keyboard = state === "on";
      if (web.keyboard) {
        keyboard.focus({preventScroll: true});
      } else {
        keyboard.blur();
        canvas.focus({preventScroll: true});
      }
      keepTheFieldInSight();
    },
    // A sentence of the table for the screen reader; the region keeps the
    // last few, as a log does, and the tests read them in order.
    announce(sentence) {
      const line = document.createElement("p");
      line.textContent = sentence;
      announce.appendChild(line);
      while (announce.childNodes.length > 40) announce.removeChild(announce.firstChild);
      web.said.push(sentence);
    },
    // The hand and the controls as buttons a screen reader's own keys reach;
    // each does what a touch on it would.
    mirror(json) {
      const screen = JSON.parse(json);
      const list = (id, items, make) => {
        const ul = document.getElementById(id);
        ul.replaceChildren(...items.map((item) => {
          const li = document.createElement("li");
          li.appendChild(make(item));
          return li;
        }));
      };
      const button = (label, onPress) => {
        const b = document.createElement("button");
        b.type = "button";
        b.textContent = label;
        b.addEventListener("click", onPress);
        return b;
      };
      list("mirror-hand", screen.hand, (card) => {
        const b = button(card.words + (card.playable ? "" : ", may not be played now"), () => {
          if (window.Module && Module.ccall) Module.ccall("tt_web_play", null, ["string"], [card.card]);
        });
        b.dataset.card = card.card;
        if (!card.playable) b.setAttribute("aria-disabled", "true");
        return b;
      });
      list("mirror-controls", screen.controls, (control) => {
        const b = button(control.label, () => {
          if (window.Module && Module.ccall) Module.ccall("tt_web_press", null, ["string"], [control.name]);
        });
        b.dataset.control = control.name;
        return b;
      });
    },
    autoplayFinished(record) {
      web.record = record;
      web.autoplay = "finished";
    },
    autoplayStalled(record) {
      web.record = record;
      web.autoplay = "stalled";
    },
    ended() {
      web.ended = true;
      leaveFullScreen();
      show("Trick Table has closed.", true);
    },
    failed(why) {
      web.failed = why;
      leaveFullScreen();
      show((web.firstFrameMs ? "Trick Table stopped: " : "Trick Table could not start: ") + why + ".", true);
    },
  };

  // The hidden field takes what the phone's keyboard types and hands it to the
  // game, so the canvas never sees those keys twice. It always holds one space
  // before the caret: phone keyboards send no usable key for Backspace, but
  // deleting that space is an input event like any other.
  const kept = " ";
  function reset() {
    keyboard.value = kept;
    keyboard.setSelectionRange(kept.length, kept.length);
  }
  function sendTyped(e) {
    const value = keyboard.value;
    if ((e && e.inputType === "deleteContentBackward") || !value.startsWith(kept)) {
      call("tt_web_key", 8);
    } else if (value.length > kept.length && window.Module && Module.ccall) {
      Module.ccall("tt_web_type", null, ["string"], [value.slice(kept.length)]);
    }
    reset();
  }
  keyboard.addEventListener("focus", reset);
  keyboard.addEventListener("input", (e) => {
    if (!e.isComposing) sendTyped(e);
  });
  keyboard.addEventListener("compositionend", () => sendTyped());
  for (const type of ["keydown", "keypress", "keyup"]) {
    keyboard.addEventListener(type, (e) => {
      e.stopPropagation();
      if (type !== "keydown" || e.isComposing) return;
      if (e.key === "Enter") {
        e.preventDefault();
        call("tt_web_key", 13);
      } else if (e.key === "Escape") {
        e.preventDefault();
        call("tt_web_back");
      } else if (e.key === "Tab" || e.key === "ArrowUp" || e.key === "ArrowDown") {
        // Out of the name field to the next control, not to the browser's bar.
        e.preventDefault();
        call("tt_web_key", e.key === "Tab" ? (e.shiftKey ? -9 : 9) : e.key === "ArrowUp" ? 38 : 40);
      }
    });
  }

  // The phone's keyboard covers the lower part of the screen, where the name
  // panel's field and OK may lie: while it is up, the canvas moves up just far
  // enough to show them in the part left visible (without pushing the field
  // off the top), and back when it goes down. Touches follow the canvas.
  function nameControls() {
    if (!window.Module || !Module.ccall) return null;
    const controls = JSON.parse(Module.ccall("tt_web_probe", "string", [], [])).controls || {};
    const shown = [controls.NameField, controls.NameOK].filter(Boolean);
    if (shown.length === 0) return null;
    const ratio = window.devicePixelRatio || 1;
    const base = canvas.getBoundingClientRect().top + (web.keyboardShift || 0);
    return {top: base + Math.min(...shown.map((r) => r[1])) / ratio,
            bottom: base + Math.max(...shown.map((r) => r[1] + r[3])) / ratio};
  }
  function keepTheFieldInSight() {
    const view = window.visualViewport;
    const controls = web.keyboard && view ? nameControls() : null;
    let shift = 0;
    if (controls) {
      const margin = 8;
      const visibleTop = view.offsetTop, visibleBottom = view.offsetTop + view.height;
      shift = Math.max(0, Math.min(controls.bottom + margin - visibleBottom, controls.top - margin - visibleTop));
    }
    if (shift === (web.keyboardShift || 0)) return;
    web.keyboardShift = shift;
    canvas.style.transform = shift ? `translateY(${-shift}px)` : "";
  }
  if (window.visualViewport) {
    for (const type of ["resize", "scroll"]) {
      window.visualViewport.addEventListener(type, () => {
        call("tt_web_wake");
        keepTheFieldInSight();
      });
    }
  }

  // Read before the history's entries are made, so none of them keeps an invite's room.
  const flags = flagsFromAddress();

  // The back button is the game's back key: each press is caught and the
  // entry put back, so the page itself is only left from the game's menu.
  history.replaceState({trickTable: "page"}, "");
  history.pushState({trickTable: "game"}, "");
  window.addEventListener("popstate", () => {
    if (web.ended) return;
    history.pushState({trickTable: "game"}, "");
    call("tt_web_back");
  });

  // Full screen needs a touch; the first one asks for it. A touch on the
  // table while a field has the focus raises the keyboard again.
  function fullScreen() {
    const page = document.documentElement;
    if (document.fullscreenElement || !page.requestFullscreen) return;
    page
      .requestFullscreen({navigationUI: "hide"})
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
      .catch(() => {});
  }
  canvas.addEventListener("touchend", fullScreen, {once: true});
  canvas.addEventListener("touchend", () => {
    if (web.keyboard) keyboard.focus({preventScroll: true});
  });

  // A still screen asks for no frames; whatever the player does, and any
  // change of the page the game must see, wakes it first.
  const wake = () => call("tt_web_wake");
  for (const type of ["touchstart", "touchmove", "touchend", "touchcancel", "mousedown", "mousemove", "mouseup",
                      "keydown", "keyup", "wheel", "resize", "focus", "blur"]) {
    window.addEventListener(type, wake, {capture: true, passive: true});
  }
  for (const type of ["visibilitychange", "fullscreenchange"]) document.addEventListener(type, wake);
  // The link to the game server notices a lost or returned network in the next frame.
  for (const type of ["online", "offline"]) window.addEventListener(type, wake);
  canvas.addEventListener("webglcontextrestored", wake);

  const missing = missingFeature();
  if (missing) {
    show("Trick Table needs " + missing + ", which this browser does not offer. Try a current Chrome, Firefox or Safari.");
    return;
  }

  // The game reads ttWeb.server as it starts.
  const server = findServer().then((found) => (web.server = found));
  window.Module = {
    canvas: canvas,
    arguments: flags,
    // The program loads while the page asks for its server, and starts once the answer is in.
    preRun: [() => {
      Module.addRunDependency("game-server");
      server.then(() => Module.removeRunDependency("game-server"));
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus(text) {
      const parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
      if (parts) setProgress(0.2 + (0.7 * Number(parts[1])) / Math.max(Number(parts[2]), 1));
    },
    onAbort(why) {
      window.ttPage.failed(String(why));
    },
  };
  function loadProgram() {
    setProgress(0.1);
    const program = document.createElement("script");
    program.src = "tricktable.js";
    program.onerror = () => show("Trick Table could not be loaded. Check the connection and try again.", true);
    document.body.appendChild(program);
  }

  // The build this page is, for the player's bug reports and the tests.
  fetch("build.json")
    .then((answer) => answer.json())
    .then((build) => (web.build = build.build))
    .catch(() => {});

  // Offline play: the service worker keeps the files. A new build that has
  // been fetched whole takes over here, before the program loads, and the page
  // starts again on it; otherwise the game starts on the build it has.
  async function startWithTheNewestBuild() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return loadProgram();
    try {
      const registration = await navigator.serviceWorker.register("sw.js");
      if (registration.waiting && navigator.serviceWorker.controller) {
        // The hand-over waits while the old build still answers requests; if
        // it has not happened in a few seconds the game starts on the old
        // build, and the next start tries again.
        const tookOver = new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
        registration.waiting.postMessage("take-over");
        const outcome = await Promise.race([tookOver.then(() => "new"), new Promise((r) => setTimeout(r, 3000))]);
        if (outcome === "new") return location.reload();
      }
    } catch (e) {
      console.warn("the offline copy is not kept: " + e);
    }
    loadProgram();
  }
  startWithTheNewestBuild();
})();
