// SPDX-License-Identifier: MIT
// The browser build's files as the server hands them out: the compressed copy
// the browser takes, never a stale one, never a file outside the folder, and
// headers that let the service worker's build cache decide what is kept.
#include <boost/beast/http.hpp>

#include "platform/TempDirectory.h"
#include "server/PageFiles.h"
#include "server/ServerFixture.h"

namespace tt::testing {
namespace {

using server::FindPageFile;

// The plain wasm file is written before its two copies, so neither copy starts out older than it;
// a copy older than its file is passed over. The copies hold the marker texts "gz" and "br"
// instead of compressed data, so a body shows which of them was sent.
struct Page {
  Page() {
    std::filesystem::create_directories(dir.Path() / "icons");
    WriteBytes(dir / "index.html", "<html></html>");
    WriteBytes(dir / "tricktable.wasm", std::string(1000, 'w'));
    WriteBytes(dir / "tricktable.wasm.gz", "gz");
    WriteBytes(dir / "tricktable.wasm.br", "br");
    WriteBytes(dir / "page.js", "js");
    WriteBytes(dir / ".hidden", "secret");
    WriteBytes(dir / "icons/192.png", "png");
  }
  std::string Folder() const { return dir.Path().string(); }
  TempDirectory dir;
};

TEST(PageFiles, TheCopyTheBrowserTakesAndOnlyFilesOfTheFolder) {
  Page page;
  // The encoding column names the copy chosen: with "br;q=0, gzip;q=0.5" a br copy is there but
  // q=0 rules it out, so gzip is expected. The png has no copy, so it goes out plain even to a
  // browser that takes gzip.
  const struct {
    std::string target;
    std::string accept;
    int status;
    std::string encoding;
    std::string type;
  } cases[] = {
      {"/", "", 200, "", "text/html; charset=utf-8"},
      {"/tricktable.wasm", "gzip, deflate, br", 200, "br", "application/wasm"},
      {"/tricktable.wasm?v=2", "gzip", 200, "gzip", "application/wasm"},
      {"/tricktable.wasm", "br;q=0, gzip;q=0.5", 200, "gzip", "application/wasm"},
      {"/tricktable.wasm", "", 200, "", "application/wasm"},
      {"/icons/192.png", "gzip", 200, "", "image/png"},
      {"/../etc/passwd", "", 404, "", ""},
      {"/icons/../index.html", "", 404, "", ""},
      {"/.hidden", "", 404, "", ""},
      {"//etc/passwd", "", 404, "", ""},
      {"/index.html%00", "", 404, "", ""},
      {"/icons", "", 404, "", ""},
      {"/missing.js", "", 404, "", ""},
      {"relative", "", 404, "", ""},
  };
  for (const auto& c : cases) {
    const server::PageFile file = FindPageFile(page.Folder(), c.target, c.accept, "");
    EXPECT_EQ(file.status, c.status) << c.target;
    EXPECT_EQ(file.encoding, c.encoding) << c.target << " " << c.accept;
    // The type is compared for found files only; a 404 must still carry no encoding.
    if (c.status == 200) {
      EXPECT_EQ(file.type, c.type) << c.target;
    }
  }
  // An empty accept gets the plain file, yet varies must be true because another browser could get
  // a copy from the same address. page.js has no copies, so its answer is the same for everyone.
  EXPECT_TRUE(FindPageFile(page.Folder(), "/tricktable.wasm", "", "").varies);
  EXPECT_FALSE(FindPageFile(page.Folder(), "/page.js", "", "").varies);
}

TEST(PageFiles, ACopyOlderThanItsFileIsNotServedAndTagsFollowTheBytes) {
  Page page;
  // Counting back from the plain file's own time, not from the clock, makes the br copy an hour
  // older however coarse the file system's times are.
  const auto past = std::filesystem::last_write_time(page.dir / "tricktable.wasm") - std::chrono::hours(1);
  std::filesystem::last_write_time(page.dir / "tricktable.wasm.br", past);
  const server::PageFile file = FindPageFile(page.Folder(), "/tricktable.wasm", "br, gzip", "");
  // With a fresh br copy this accept would give br; the stale one gives way to the gzip copy, not
  // straight to the plain file.
  EXPECT_EQ(file.encoding, "gzip");
  // The browser's tag back: unchanged; another coding's tag or an old one: the file again.
  EXPECT_EQ(FindPageFile(page.Folder(), "/tricktable.wasm", "br, gzip", file.etag).status, 304);
  EXPECT_EQ(FindPageFile(page.Folder(), "/tricktable.wasm", "", file.etag).status, 200);
  WriteBytes(page.dir / "tricktable.wasm", std::string(999, 'x'));
  EXPECT_EQ(FindPageFile(page.Folder(), "/tricktable.wasm", "", file.etag).status, 200);
}

TEST(PageFiles, TheServerSendsThemWithTheirHeadersOnTheGamesPort) {
  Page page;
  server::Settings settings = FastSettings();
  settings.pageDir = page.Folder();
  RunningServer server(settings);
  namespace http = boost::beast::http;
  boost::asio::io_context io;
  boost::beast::tcp_stream stream(io);
  boost::asio::ip::tcp::resolver resolver(io);
  stream.connect(resolver.resolve("127.0.0.1", std::to_string(server.Port())));
  // Each call reads its whole answer before returning, so the calls can share one stream and the
  // local buffer holds nothing of a later answer.
  const auto get = [&](const std::string& target, http::verb verb) {
    http::request<http::empty_body> request{verb, target, 11};
    request.set(http::field::host, "127.0.0.1");
    request.set(http::field::accept_encoding, "gzip");
    http::write(stream, request);
    boost::beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    // A HEAD answer states a length but carries no body; without the skip the parser would wait
    // for bytes that never come.
    parser.skip(verb == http::verb::head);
    http::read(stream, buffer, parser);
    return parser.release();
  };
  const auto wasm = get("/tricktable.wasm", http::verb::get);
  EXPECT_EQ(wasm.result(), http::status::ok);
  EXPECT_EQ(wasm[http::field::content_encoding], "gzip");
  EXPECT_EQ(wasm[http::field::vary], "Accept-Encoding");
  EXPECT_EQ(wasm[http::field::cache_control], "no-cache");
  // Beast does not decompress, so the body is the copy's own two bytes.
  EXPECT_EQ(wasm.body(), "gz");
  // A second request on the same connection: HEAD answers with the length only.
  const auto head = get("/index.html", http::verb::head);
  EXPECT_EQ(head.result(), http::status::ok);
  // "<html></html>" is 6 + 7 = 13 bytes.
  EXPECT_EQ(head[http::field::content_length], "13");
  EXPECT_EQ(get("/nothing", http::verb::get).result(), http::status::not_found);
  // The file exists, so the refusal is down to the verb alone.
  EXPECT_EQ(get("/index.html", http::verb::post).result(), http::status::method_not_allowed);
}

}  // namespace
}  // namespace tt::testing
