// SPDX-License-Identifier: MIT
#include "platform/store/FilePreferenceStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/store/AtomicFile.h"
#include "platform/store/PreferenceFormat.h"

namespace tt {
namespace {

// Far above anything the game stores; a bigger file is not ours.
constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

}  // namespace

// Only a regular file, or none yet, can hold the preferences: replacing or
// moving aside anything else (a device such as /dev/null, a directory) would
// damage what is there, and a link is never written through, since the file
// it names may be anyone's.
FilePreferenceStore::FilePreferenceStore(std::string path, DiagnosticLog& log) : path_(std::move(path)), log_(log) {
  if (const std::string why = NotAPlainFile(path_); !why.empty()) {
    KeepInMemory(why);
    return;
  }
  Load();
}

bool FilePreferenceStore::HasKey(std::string_view key) const { return table_.HasKey(key); }
int FilePreferenceStore::GetInt(std::string_view key) const { return table_.GetInt(key); }
std::string FilePreferenceStore::GetString(std::string_view key) const { return table_.GetString(key); }

void FilePreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }

void FilePreferenceStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void FilePreferenceStore::Load() {
  FileRead read = ReadWholeFile(path_, kMaxFileBytes);
  if (read.status == FileRead::Status::Missing) return;
  if (read.status == FileRead::Status::Failed) {
    // Unreadable is not damaged: it is left as it is, and not replaced either.
    KeepInMemory("cannot be read (" + read.error + ")");
    return;
  }
  PreferenceParse parsed = ParsePreferences(read.bytes);
  if (!parsed.ok) {
    MoveAside(parsed.error);
    return;
  }
  table_ = std::move(parsed.table);
}

void FilePreferenceStore::KeepInMemory(const std::string& why) {
  usable_ = false;
  unusableReason_ = why;
  Report("Preferences file " + path_ + " " + why + "; the game keeps its settings in memory only");
}

// The damaged file is kept so a player or developer can still recover what was in it.
void FilePreferenceStore::MoveAside(const std::string& why) {
  std::string damaged = FreeDamagedName(path_);
  if (::rename(path_.c_str(), damaged.c_str()) == 0) {
    Report("Preferences file " + path_ + " is damaged (" + why + "); moved it to " + damaged +
           " and started from defaults");
  } else {
    Report("Preferences file " + path_ + " is damaged (" + why + ") and could not be moved to " + damaged +
           " (" + std::strerror(errno) + "); started from defaults, the next save replaces it");
  }
}

void FilePreferenceStore::Set(std::string_view key, PreferenceTable::Value value) {
  bool changed = table_.Set(key, std::move(value));
  if (changed || lastWriteFailed_) Save();
}

void FilePreferenceStore::Save() {
  if (!usable_) {
    lastWriteFailed_ = true;
    writeFailure_ = unusableReason_;
    return;
  }
  std::string error = ReplaceFile(path_, FormatPreferences(table_));
  if (error.empty()) {
    if (lastWriteFailed_) Report("Preferences saved to " + path_ + " again");
    lastWriteFailed_ = false;
    writeFailure_.clear();
    return;
  }
  lastWriteFailed_ = true;
  // A save is attempted on every change, so only a new kind of failure is worth a line.
  if (error == writeFailure_) return;
  writeFailure_ = error;
  Report("Preferences could not be saved to " + path_ + " (" + error + "); will retry on the next change");
}

void FilePreferenceStore::Report(const std::string& line) {
  log_.Write(line);
  std::fprintf(stderr, "tricktable: %s\n", line.c_str());
  std::fflush(stderr);
}

}  // namespace tt
