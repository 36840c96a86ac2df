// SPDX-License-Identifier: MIT
#include "platform/web/WebPreferenceStore.h"

#include <emscripten.h>

namespace tt {

namespace {

// Keeps a folder of the in-memory file system and the browser's local storage in step. The
// constructor restores the stored files before the file store opens its own; after that each
// setter changes the file first and then mirrors the whole folder.
constexpr const char* kFileName = "prefs.txt";

// Files are kept byte for byte, one character per byte; a value stored some
// other way (by hand, or damaged) comes back as its UTF-8 bytes.
EM_JS(void, tt_storage_restore, (const char* folder, const char* prefix), {
  const dir = UTF8ToString(folder);
  const start = UTF8ToString(prefix);
  FS.mkdirTree(dir);
  let storage;
  try {
    // Merely reading localStorage can throw when the browser denies storage. The folder has been
    // made by then, so the file store still has a place to work in.
    storage = window.localStorage;
  } catch (e) {
    return;
  }
  for (let i = 0; i < storage.length; i++) {
    const key = storage.key(i);
    if (!key.startsWith(start)) continue;
    const name = key.slice(start.length);
    // These names would mean the folder itself, its parent or a path below it, not a file directly
    // inside.
    if (name === "" || name === "." || name === ".." || name.includes("/")) continue;
    const text = storage.getItem(key);
    let bytes = new Uint8Array(text.length);
    for (let j = 0; j < text.length; j++) bytes[j] = text.charCodeAt(j);
    // One character above 255 cannot be a stored byte, so the whole text is encoded afresh: "é"
    // (233) alone stays one byte, while "€" (8364) becomes three.
    if (text.split("").some(c => c.charCodeAt(0) > 255)) bytes = new TextEncoder().encode(text);
    FS.writeFile(dir + "/" + name, bytes);
  }
});

// Returns 0 when the browser refused to keep a file (no storage, or full).
EM_JS(int, tt_storage_mirror, (const char* folder, const char* prefix), {
  const dir = UTF8ToString(folder);
  const start = UTF8ToString(prefix);
  let storage;
  try {
    storage = window.localStorage;
  } catch (e) {
    return 0;
  }
  const names = FS.readdir(dir).filter(n => n !== "." && n !== ".." && FS.isFile(FS.stat(dir + "/" + n).mode));
  let kept = 1;
  for (const name of names) {
    const bytes = FS.readFile(dir + "/" + name);
    let text = "";
    // Done in chunks because apply passes every byte as an argument, and engines limit how many a
    // call may have.
    for (let at = 0; at < bytes.length; at += 8192) {
      text += String.fromCharCode.apply(null, bytes.subarray(at, at + 8192));
    }
    try {
      if (storage.getItem(start + name) !== text) storage.setItem(start + name, text);
    } catch (e) {
      kept = 0;
    }
  }
  for (let i = storage.length - 1; i >= 0; i--) {
    const key = storage.key(i);
    if (key.startsWith(start) && !names.includes(key.slice(start.length))) storage.removeItem(key);
  }
  return kept;
});

}  // namespace

WebPreferenceStore::WebPreferenceStore(const std::string& folder, DiagnosticLog& log)
    : folder_(folder), log_(log), file_(Restore(folder), log) {
  // Loading may have moved a damaged file aside.
  Mirror();
}

std::string WebPreferenceStore::Restore(const std::string& folder) {
  tt_storage_restore(folder.c_str(), kKeyPrefix.c_str());
  return folder + "/" + kFileName;
}

void WebPreferenceStore::SetInt(std::string_view key, int value) {
  file_.SetInt(key, value);
  Mirror();
}

void WebPreferenceStore::SetString(std::string_view key, std::string_view value) {
  file_.SetString(key, value);
  Mirror();
}

void WebPreferenceStore::Mirror() {
  const bool kept = tt_storage_mirror(folder_.c_str(), kKeyPrefix.c_str()) != 0;
  // One report for each run of failures; a successful copy arms it again.
  if (!kept && !reportedFailure_) {
    log_.Write("The browser did not keep the preferences (no local storage, or it is full)");
  }
  reportedFailure_ = !kept;
}

}  // namespace tt
