#pragma once
// The rooms in an SQLite database, so a restarted server goes on with every
// room where it stood. A room's row is written whenever the room says it is
// at a safe point; the writes of a moment are gathered into one transaction
// (Flush), so thousands of rooms cost one commit, not thousands.
#include <map>
#include <string>
#include <vector>

struct sqlite3;

namespace tt::server {

// What a room keeps: its stage, whether it came from quick match, its seats
// (names, tokens, computer seats) and its match, each as text.
struct StoredRoom {
  std::string code;
  int stage = 0;
  bool quick = false;
  std::string seats;
  std::string match;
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
  bool Pending() const { return !pending_.empty(); }
  // Writes what is queued in one transaction; false (and logged) on failure, kept for the next try.
  bool Flush();

 private:
  void Exec(const char* sql);

  sqlite3* db_ = nullptr;
  // An empty match removes the room.
  std::map<std::string, StoredRoom> pending_;
};

}  // namespace tt::server
