// SPDX-License-Identifier: MIT
#pragma once
// Whole-file reads and crash-safe whole-file replacement. Errors come back as a
// sentence for the diagnostic log rather than as exceptions, because a failed save
// must never stop the game.
#include <cstddef>
#include <string>
#include <string_view>

namespace tt {

struct FileRead {
  enum class Status { Read, Missing, Failed };
  Status status = Status::Missing;
  std::string bytes;
  std::string error;
};

// Files above maxBytes count as failed reads, so a stray huge file cannot stall start-up.
// Anything but a regular file (a pipe, a device, a folder, a link) is a failed
// read too, found out without waiting on it: a pipe nobody writes to would block.
FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes);

// Why path cannot hold a file the game replaces as a whole ("is a folder", "is a
// symbolic link", the system's reason when it cannot even be looked at); "" for
// a regular file, or for one not there yet.
std::string NotAPlainFile(const std::string& path);

// Writes bytes to a temporary file beside path, syncs it, renames it over path and
// syncs the directory, creating missing directories first. A crash at any moment
// leaves either the old file or the new one. Returns "" on success, else the reason.
std::string ReplaceFile(const std::string& path, std::string_view bytes);

// A name beside path for a damaged copy of it, never one that exists already,
// even when two turn up in one second.
std::string FreeDamagedName(const std::string& path);

// The temporary file ReplaceFile writes before the rename, one of this
// process's own, so two programs writing beside each other never share one.
std::string TemporaryPathFor(const std::string& path);

}  // namespace tt
