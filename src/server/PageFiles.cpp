// SPDX-License-Identifier: MIT
#include "server/PageFiles.h"

#include <sys/stat.h>

#include <array>
#include <utility>

namespace tt::server {

namespace {

// TypeOf takes the first row whose ending matches, with upper and lower case kept apart. Keep the
// count of 10 in step with the rows: an extra row does not compile, while a missing one leaves an
// empty ending that matches whatever path reaches it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> Types{{
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".json", "application/json"},
    {".wasm", "application/wasm"},
    {".data", "application/octet-stream"},
    {".webmanifest", "application/manifest+json"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
    {".txt", "text/plain; charset=utf-8"},
}};

std::string_view TypeOf(std::string_view path) {
  for (const auto& [ending, type] : Types) {
    // The length is tested first, since the subtraction would wrap for a path shorter than the
    // ending, such as "a.js" against ".webmanifest".
    if (path.size() >= ending.size() && path.substr(path.size() - ending.size()) == ending) return type;
  }
  return "application/octet-stream";
}

// The target's path below the folder; empty when it may not be served. No
// segment may be empty, "." or "..", or start with a dot, and no byte may be
// a control character or a backslash; percent escapes are not taken, since
// none of the page's names needs one.
std::string SafePath(std::string_view target) {
  target = target.substr(0, target.find_first_of("?#"));
  if (target.empty() || target[0] != '/') return {};
  // Only the bare "/" stands for the index; "/a/" ends in an empty segment and is refused below.
  if (target == "/") return "index.html";
  std::string path(target.substr(1));
  std::size_t start = 0;
  // The test is <= so that the empty segment after a trailing slash is still seen: for "a/" start
  // reaches 2, the path's size, and end equals start.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end == start || path[start] == '.') return {};
    start = end + 1;
  }
  // Bytes are read unsigned so that those of UTF-8 letters, 0x80 and up, are not taken for
  // negative numbers below 0x20.
  for (unsigned char c : path) {
    if (c < 0x20 || c == 0x7f || c == '\\' || c == '%') return {};
  }
  return path;
}

struct Found {
  bool ok = false;
  std::uint64_t size = 0;
  std::int64_t modified = 0;
};

Found RegularFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  // Whole nanoseconds, so two builds within one second still differ: 1 s and 500 ns give
  // 1000000500.
  return {true, static_cast<std::uint64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

std::string Hex(std::uint64_t value) {
  // Sixteen hex digits hold any 64-bit value; the last byte is the closing zero.
  char text[17];
  std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(value));
  return text;
}

// The tag differs between a file's codings, as their bodies do.
std::string Tag(const Found& file, std::string_view encoding) {
  // A size of 255 and a time of 4096 give "ff-1000", or "ff-1000-gzip" for the gzip copy. The
  // quotes belong to the tag: they keep Matches from finding the plain tag inside the longer one.
  return "\"" + Hex(file.size) + "-" + Hex(static_cast<std::uint64_t>(file.modified)) +
         (encoding.empty() ? "" : "-" + std::string(encoding)) + "\"";
}

bool Matches(std::string_view ifNoneMatch, const std::string& tag) {
  return ifNoneMatch == "*" || ifNoneMatch.find(tag) != std::string_view::npos;
}

}  // namespace

// The first item that names the coding decides: "gzip;q=0, br" refuses gzip and takes br. A coding
// not listed is refused, even if "*" is.
bool Accepts(std::string_view acceptEncoding, std::string_view coding) {
  std::size_t start = 0;
  while (start < acceptEncoding.size()) {
    const std::size_t end = std::min(acceptEncoding.find(',', start), acceptEncoding.size());
    std::string_view item = acceptEncoding.substr(start, end - start);
    start = end + 1;
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    const std::size_t semicolon = item.find(';');
    std::string_view name = item.substr(0, semicolon);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name != coding) continue;
    if (semicolon == std::string_view::npos) return true;
    std::string_view q = item.substr(semicolon + 1);
    while (!q.empty() && q.front() == ' ') q.remove_prefix(1);
    // A weight made only of zeros and dots, such as "q=0.000", refuses; "q=0.5" is taken because
    // of its 5.
    return !(q.substr(0, 2) == "q=" && q.find_first_not_of("0.", 2) == std::string_view::npos);
  }
  return false;
}

PageFile FindPageFile(const std::string& folder, std::string_view target, std::string_view acceptEncoding,
                      std::string_view ifNoneMatch) {
  PageFile reply;
  const std::string relative = SafePath(target);
  if (folder.empty() || relative.empty()) return reply;
  const std::string path = folder + "/" + relative;
  const Found plain = RegularFile(path);
  if (!plain.ok) return reply;
  reply.status = 200;
  reply.type = TypeOf(relative);
  reply.path = path;
  reply.size = plain.size;
  reply.etag = Tag(plain, "");
  // Brotli comes first and so wins when the browser takes both.
  for (const auto& [suffix, coding] : {std::pair{".br", "br"}, std::pair{".gz", "gzip"}}) {
    const Found packed = RegularFile(path + suffix);
    // A copy older than its file is left over from an earlier build.
    if (!packed.ok || packed.modified < plain.modified) continue;
    // Set before the browser's choice is looked at: even the plain answer depends on
    // Accept-Encoding once a packed copy exists.
    reply.varies = true;
    if (!reply.encoding.empty() || !Accepts(acceptEncoding, coding)) continue;
    reply.encoding = coding;
    reply.path = path + suffix;
    reply.size = packed.size;
    reply.etag = Tag(packed, coding);
  }
  // Compared last, against the tag of the copy chosen, so a tag held for another coding does not
  // give 304.
  if (!ifNoneMatch.empty() && Matches(ifNoneMatch, reply.etag)) reply.status = 304;
  return reply;
}

}  // namespace tt::server
