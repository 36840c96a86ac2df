// SPDX-License-Identifier: MIT
#include "platform/store/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace tt {
namespace {

// Reads files whole up to a limit and replaces them whole, reporting failed system calls as text.
// Reading screens the path by name, opens it, then checks the opened descriptor before copying
// bytes. Replacing creates the folder, writes and syncs a temporary file beside the target, and
// only then renames it over the target. An empty error string is what lets each next step go
// ahead.
std::string Describe(std::string_view what, const std::string& path, int error) {
  return std::string(what) + ' ' + path + ": " + std::strerror(error);
}

std::string DirectoryOf(const std::string& path) {
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare name such as "prefs" has an empty parent; "." makes the directory calls work on the
  // current folder.
  return parent.empty() ? std::string(".") : parent.string();
}

std::string EnsureDirectory(const std::string& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) return "cannot create directory " + directory + ": " + error.message();
  return {};
}

std::string WriteAll(int fd, std::string_view bytes, const std::string& path) {
  while (!bytes.empty()) {
    // write may take only part of the data: if it takes 4 of 10 bytes, remove_prefix leaves 6 for
    // the next round.
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Describe("cannot write", path, errno);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

std::string WriteSynced(const std::string& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Describe("cannot create", path, errno);
  std::string error = WriteAll(fd, bytes, path);
  // Syncing has to come before ReplaceFile's rename, or a power cut could leave the new name on a
  // file whose data never reached the disk. The first error is the one kept.
  if (error.empty() && ::fsync(fd) != 0) error = Describe("cannot sync", path, errno);
  // close() is where some file systems finally report a full disk.
  if (::close(fd) != 0 && error.empty()) error = Describe("cannot close", path, errno);
  return error;
}

// The rename is already visible; this only makes it survive a power cut, and some
// file systems refuse to sync directories at all, so a failure here is not a failed save.
void SyncDirectory(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// Staying in the target's folder keeps the rename within one file system. For "prefs" and process
// 4321 the name is "prefs.tmp-4321", the same on each call, so replacements of one path within a
// process must not overlap.
std::string TemporaryPathFor(const std::string& path) {
  return path + ".tmp-" + std::to_string(static_cast<long long>(::getpid()));
}

std::string NotAPlainFile(const std::string& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0) {
    // ENOTDIR: a file stands where a folder on the way should be; the save says so.
    return errno == ENOENT || errno == ENOTDIR ? std::string() : std::string(std::strerror(errno));
  }
  if (S_ISREG(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return "is a folder";
  if (S_ISLNK(info.st_mode)) return "is a symbolic link";
  if (S_ISFIFO(info.st_mode)) return "is a pipe";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "is a device";
  return "is not a regular file";
}

std::string FreeDamagedName(const std::string& path) {
  const auto exists = [](const std::string& candidate) {
    struct stat info;
    return ::lstat(candidate.c_str(), &info) == 0;
  };
  std::string base = path + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string candidate = base;
  // Tries the plain name, then -2, -3 and so on; lstat makes a dangling link count as taken too.
  for (int attempt = 2; exists(candidate); ++attempt) candidate = base + '-' + std::to_string(attempt);
  return candidate;
}

FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  FileRead result;
  // An absent file passes this check, and the open below then reports it as Missing.
  if (std::string why = NotAPlainFile(path); !why.empty()) {
    result.status = FileRead::Status::Failed;
    result.error = path + " " + why;
    return result;
  }
  // Without blocking or following a link, in case something else took the file's place since.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // ENOTDIR: a directory on the way is a file, so there is nothing to read either.
    bool missing = errno == ENOENT || errno == ENOTDIR;
    result.status = missing ? FileRead::Status::Missing : FileRead::Status::Failed;
    if (!missing) result.error = Describe("cannot open", path, errno);
    return result;
  }
  struct stat info;
  // Tests the file actually opened, since the check above went only by name.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    result.status = FileRead::Status::Failed;
    result.error = path + " is not a regular file";
    return result;
  }
  result.status = FileRead::Status::Read;
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.status = FileRead::Status::Failed;
      result.error = Describe("cannot read", path, errno);
      break;
    }
    if (got == 0) break;
    result.bytes.append(buffer, static_cast<std::size_t>(got));
    // Tested after appending, so a file of exactly maxBytes passes. With a limit of 100000, two
    // full reads make 131072 and fail; the bytes gathered stay in the result, so callers must go
    // by status.
    if (result.bytes.size() > maxBytes) {
      result.status = FileRead::Status::Failed;
      result.error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
      break;
    }
  }
  ::close(fd);
  return result;
}

std::string ReplaceFile(const std::string& path, std::string_view bytes) {
  std::string directory = DirectoryOf(path);
  std::string error = EnsureDirectory(directory);
  if (!error.empty()) return error;
  std::string temporary = TemporaryPathFor(path);
  error = WriteSynced(temporary, bytes);
  // The rename replaces the directory entry in one step; if path is a link, the link itself is
  // replaced, not the file it names.
  if (error.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) {
    error = Describe("cannot rename " + temporary + " to", path, errno);
  }
  // The target is still as it was here; only the temporary file needs clearing away.
  if (!error.empty()) {
    ::unlink(temporary.c_str());
    return error;
  }
  SyncDirectory(directory);
  return {};
}

}  // namespace tt
