// SPDX-License-Identifier: MIT
#pragma once
// Which file answers a request for the browser build's page, and how: the
// precompressed copy (.br, else .gz) made at build time when the browser
// takes it and it is as new as the file, its type, and an entity tag.
//
// Every answer says "no-cache": the browser asks again each time and gets
// 304 while the file is unchanged. Only the page's service worker keeps
// files for long, in a cache named after the build that it fills whole; a
// long-lived HTTP cache would hand a new build's worker an old build's file.
#include <cstdint>
#include <string>
#include <string_view>

namespace tt::server {

struct PageFile {
  // 200, 304 (unchanged since the tag the browser holds), 404.
  int status = 404;
  std::string path;
  std::string type;
  // "br", "gzip" or empty.
  std::string encoding;
  std::string etag;
  std::uint64_t size = 0;
  // The file is also kept compressed, so caches must key on Accept-Encoding.
  bool varies = false;
};

// target is the request's target ("/", "/tricktable.wasm?x=1"); a target
// that leaves the folder, names a hidden file or is not a regular file is 404.
PageFile FindPageFile(const std::string& folder, std::string_view target, std::string_view acceptEncoding,
                      std::string_view ifNoneMatch);

// Whether a browser's Accept-Encoding takes the coding (not with q=0).
bool Accepts(std::string_view acceptEncoding, std::string_view coding);

}  // namespace tt::server
