// SPDX-License-Identifier: MIT
#include "server/RoomStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace tt::server {

namespace {

// A prepared statement that finalises itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    // A failed prepare leaves a null statement, which callers test through get() and
    // sqlite3_finalize accepts.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  void Text(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive the call.
    // Indexes count from 1.
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

std::string Column(sqlite3_stmt* stmt, int index) {
  // The text is asked for before its length, since fetching it may convert the value and change
  // the byte count. A NULL column reads as an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, index))) : std::string();
}

bool HasColumn(sqlite3* db, const std::string& name) {
  Statement column(db, "SELECT 1 FROM pragma_table_info('rooms') WHERE name = ?1");
  if (!column.get()) return false;
  column.Text(1, name);
  return sqlite3_step(column.get()) == SQLITE_ROW;
}

}  // namespace

RoomStore::RoomStore(const std::string& path) {
  // With no path db_ stays null: the public methods return early on that, and no writer thread is
  // started.
  if (path.empty()) return;
  if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
    // The message belongs to the handle, so it is copied before the close frees it.
    const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("cannot open the rooms' database " + path + ": " + why);
  }
  // A lock held by another connection is waited for up to two seconds before a statement fails as
  // busy.
  sqlite3_busy_timeout(db_, 2000);
  // The write-ahead log commits without waiting for the disk on every
  // transaction; a crash loses at most the last moments, never the file.
  Exec("PRAGMA journal_mode=WAL");
  Exec("PRAGMA synchronous=NORMAL");
  Exec("CREATE TABLE IF NOT EXISTS rooms (code TEXT PRIMARY KEY, stage INTEGER NOT NULL, quick INTEGER NOT NULL,"
       " seats TEXT NOT NULL, match TEXT NOT NULL, level TEXT NOT NULL DEFAULT 'normal')");
  // A file of a server from before the levels: its rooms played at Normal.
  if (!HasColumn(db_, "level")) Exec("ALTER TABLE rooms ADD COLUMN level TEXT NOT NULL DEFAULT 'normal'");
  // Started last, so the table and its level column are in place before the writer uses them.
  writer_ = std::thread([this] { Writer(); });
}

RoomStore::~RoomStore() {
  if (db_) {
    // The last queue is handed over before stopping_ is set, and the writer is joined before the
    // connection it uses is closed.
    Flush();
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
  }
  sqlite3_close(db_);
}

void RoomStore::Flush() {
  // pending_ is used without the mutex, which guards only handed_, writing_ and stopping_. Save,
  // Remove, Flush and Drain therefore belong on one thread.
  if (!db_ || pending_.empty()) return;
  {
    std::lock_guard lock(mutex_);
    // A row handed over earlier but not yet taken is replaced, so only the room's latest state is
    // written.
    for (auto& [code, room] : pending_) handed_[code] = std::move(room);
  }
  pending_.clear();
  wake_.notify_all();
}

void RoomStore::Drain() {
  if (!db_) return;
  Flush();
  std::unique_lock lock(mutex_);
  // writing_ covers the time when a batch has left handed_ but is not committed. A failed batch
  // goes back to handed_, so the wait then lasts until a retry succeeds or ten seconds have
  // passed.
  written_.wait_for(lock, std::chrono::seconds(10), [this] { return handed_.empty() && !writing_; });
}

// A batch that fails is kept, under anything newer, and tried again a second later.
void RoomStore::Writer() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !handed_.empty(); });
    // Nothing handed over means stopping_ ended the wait. A stop with rows left still goes on to
    // write them.
    if (handed_.empty()) return;
    Batch batch = std::move(handed_);
    handed_.clear();
    writing_ = true;
    // The lock is free during the disk work, so Flush can hand over more rows without waiting for
    // the commit.
    lock.unlock();
    const bool ok = Write(batch);
    lock.lock();
    writing_ = false;
    // merge moves only codes that handed_ lacks: if room A failed and a newer A arrived during the
    // write, the newer one stays.
    if (!ok) handed_.merge(batch);
    written_.notify_all();
    // Only stopping_ cuts this pause short; newly handed rows wait for the retry.
    if (!ok && !stopping_) wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stopping_; });
    // A failure while stopping is not retried, or the destructor's join might never return.
    if (!ok && stopping_) return;
  }
}

void RoomStore::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string why = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error(std::string("the rooms' database: ") + why);
  }
}

std::vector<StoredRoom> RoomStore::LoadAll() {
  std::vector<StoredRoom> rooms;
  if (!db_) return rooms;
  Statement select(db_, "SELECT code, stage, quick, seats, match, level FROM rooms");
  while (select.get() && sqlite3_step(select.get()) == SQLITE_ROW) {
    rooms.push_back({Column(select.get(), 0), sqlite3_column_int(select.get(), 1),
                     sqlite3_column_int(select.get(), 2) != 0, Column(select.get(), 3), Column(select.get(), 4),
                     Column(select.get(), 5)});
  }
  return rooms;
}

void RoomStore::Save(StoredRoom room) {
  if (!db_) return;
  std::string code = room.code;
  pending_[code] = std::move(room);
}

void RoomStore::Remove(const std::string& code) {
  if (!db_) return;
  StoredRoom removed;
  removed.code = code;
  // Replaces a queued save of the same code, so a room opened and closed between two flushes comes
  // down to one DELETE, which succeeds even without a row.
  pending_[code] = removed;
}

bool RoomStore::Write(const Batch& batch) {
  bool ok = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  {
    // The inner block finalises both statements before the transaction is committed or rolled
    // back.
    Statement upsert(db_,
                     "INSERT OR REPLACE INTO rooms (code, stage, quick, seats, match, level) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    Statement remove(db_, "DELETE FROM rooms WHERE code = ?1");
    ok = ok && upsert.get() && remove.get();
    for (auto it = batch.begin(); ok && it != batch.end(); ++it) {
      const StoredRoom& room = it->second;
      Statement& stmt = room.match.empty() ? remove : upsert;
      // A statement that has been stepped must be reset before new values can be bound to it.
      sqlite3_reset(stmt.get());
      stmt.Text(1, room.code);
      if (!room.match.empty()) {
        sqlite3_bind_int(stmt.get(), 2, room.stage);
        sqlite3_bind_int(stmt.get(), 3, room.quick ? 1 : 0);
        stmt.Text(4, room.seats);
        stmt.Text(5, room.match);
        stmt.Text(6, room.level);
      }
      ok = sqlite3_step(stmt.get()) == SQLITE_DONE;
    }
  }
  ok = ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) {
    // The error is read before ROLLBACK, which would replace it.
    std::fprintf(stderr, "tricktable-server: the rooms could not be saved: %s\n", sqlite3_errmsg(db_));
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  return true;
}

}  // namespace tt::server
