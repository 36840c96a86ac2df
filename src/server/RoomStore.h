// SPDX-License-Identifier: MIT
#pragma once
// The rooms in an SQLite database, so a restarted server goes on with every
// room where it stood. A room's row is written whenever the room says it is
// at a safe point; the writes of a moment are gathered into one transaction
// (Flush), so thousands of rooms cost one commit, not thousands, and that
// transaction runs on a thread of its own: a commit, and now and then the
// write-ahead log's checkpoint, wait for the disk, and the rooms do not.
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace tt::server {

// What a room keeps: its stage, whether it came from quick match, its seats
// (names, tokens, computer seats), its match and its computer seats' level,
// each as text. A database written before rooms had levels reads as "normal".
struct StoredRoom {
  std::string code;
  int stage = 0;
  bool quick = false;
  std::string seats;
  std::string match;
  std::string level = "normal";
};

class RoomStore {
 public:
  // An empty path keeps nothing. Throws std::runtime_error when the file cannot be opened.
  explicit RoomStore(const std::string& path);
  ~RoomStore();
  RoomStore(const RoomStore&) = delete;
  RoomStore& operator=(const RoomStore&) = delete;

  std::vector<StoredRoom> LoadAll();
  // Queued until the next Flush; a later save of the same room replaces it.
  void Save(StoredRoom room);
  void Remove(const std::string& code);
  // Hands what is queued to the writer, which writes it in one transaction.
  void Flush();
  // Flushes and waits until the writer has written everything (or failed to).
  void Drain();

 private:
  using Batch = std::map<std::string, StoredRoom>;
  void Exec(const char* sql);
  void Writer();
  // False (and logged) on failure.
  bool Write(const Batch& batch);

  sqlite3* db_ = nullptr;
  // An empty match removes the room.
  Batch pending_;
  // What the writer has been handed and not yet taken.
  Batch handed_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable written_;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread writer_;
};

}  // namespace tt::server
