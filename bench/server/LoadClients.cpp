// SPDX-License-Identifier: MIT
// Simulated people for the server's load test: ROOMS rooms of four, each a
// real WebSocket, who make a room, join it by its code, start, and play as a
// person would (a legal move after a think of THINK milliseconds, give or
// take half, and close each score sheet). Prints how long each move took to
// come back as the server's update, from sending it to reading it.
//
//   server-load-clients --port P --rooms N [--think-ms 1000] [--seconds 60] [--warmup-seconds 15]
//                       [--people 4] [--level easy|normal|hard]
//                       [--room-in-address] [--tickets FILE] [--resume FILE]
//
// With --people 1 to 3 each room has that many people and the rest are
// computer seats, at the host's --level.
//
// Through a proxy that routes by room: --room-in-address connects the three
// friends only once the host has the code, to /play?room=CODE, as the game
// does; --tickets writes every person's room, seat and token to FILE at the
// end; --resume takes the seats of such a file back, each at
// /play?room=CODE, and plays on.
#include <algorithm>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

struct Figures {
  std::vector<double> latencyMs;
  long messages = 0;
  long moves = 0;
  long refused = 0;
  int connected = 0;
  int seated = 0;
  int resumed = 0;
  int started = 0;
  int failed = 0;
  Clock::time_point countFrom;
};

struct Options {
  std::uint16_t port = 8845;
  int rooms = 100;
  int thinkMs = 1000;
  int seconds = 60;
  // Moves of the first seconds, while the crowd is still arriving, are not counted.
  int warmupSeconds = 15;
  int people = 4;
  std::string level;
  bool roomInAddress = false;
  std::string tickets;
  std::string resume;
};

class Person;

// The four people of one room; the host's code is handed to the other three.
struct Table {
  std::vector<std::shared_ptr<Person>> people;
  std::string code;
  int seated = 0;
};

class Person : public std::enable_shared_from_this<Person> {
 public:
  Person(asio::io_context& io, Table& table, int index, Figures& figures, const Options& options, unsigned seed)
      : ws_(io), timer_(io), table_(table), index_(index), figures_(figures), options_(options), random_(seed) {}

  // A seat of a tickets file, to be taken back.
  void Resume(int seat, const std::string& token) {
    seat_ = seat;
    token_ = token;
    Send({{"t", "resume"}, {"room", table_.code}, {"token", token}});
  }

  int seat() const { return seat_; }
  const std::string& token() const { return token_; }

  void Connect(const tcp::endpoint& endpoint) {
    endpoint_ = endpoint;
    const std::string target = table_.code.empty() ? "/play" : "/play?room=" + table_.code;
    beast::get_lowest_layer(ws_).async_connect(endpoint, [self = shared_from_this(), target](beast::error_code e) {
      if (e) return self->Fail();
      beast::get_lowest_layer(self->ws_).socket().set_option(tcp::no_delay(true));
      self->ws_.async_handshake("127.0.0.1", target, [self](beast::error_code e2) {
        if (e2) return self->Fail();
        ++self->figures_.connected;
        self->ws_.text(true);
        self->open_ = true;
        self->Read();
        // A join handed over before the handshake was done waits for it.
        if (!self->outbox_.empty()) self->Write();
        if (self->index_ == 0 && self->token_.empty()) self->Create();
      });
    });
  }

  void Create() {
    Json create{{"t", "create"}, {"name", "Host"}};
    if (!options_.level.empty()) create["level"] = options_.level;
    Send(create);
  }

  void Join() { Send({{"t", "join"}, {"room", table_.code}, {"name", "Guest" + std::to_string(index_)}}); }

 private:
  void Fail() { ++figures_.failed; }

  void Read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code e, std::size_t) {
      if (e) return;
      const Json message = Json::parse(beast::buffers_to_string(self->buffer_.data()));
      self->buffer_.consume(self->buffer_.size());
      ++self->figures_.messages;
      self->Take(message);
      self->Read();
    });
  }

  void Take(const Json& m) {
    const std::string type = m["t"];
    if (type == "seated") return Seated(m);
    if (type == "refused") ++figures_.refused;
    if (type != "update") return;
    const Json& view = m["view"];
    for (const Json& e : m["events"]) {
      if (e["kind"] == "dealt" && index_ == 0 && view["round"] == 1 && view["tricksPlayed"] == 0) ++figures_.started;
      if (e["kind"] == "roundScored") Send({{"t", "ready"}});
      const bool mine = (e["kind"] == "bid" || e["kind"] == "played") && e["seat"] == seat_ && !e.contains("auto");
      if (mine && waiting_) {
        if (sentAt_ >= figures_.countFrom) {
          figures_.latencyMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sentAt_).count());
        }
        waiting_ = false;
      }
    }
    if (view["toAct"] == seat_ && !view["legal"].is_null() && !waiting_ && !thinking_) Think(view["legal"]);
  }

  void Seated(const Json& m) {
    ++figures_.seated;
    if (!token_.empty()) {
      figures_.resumed += m["seat"] == seat_;
      return;
    }
    seat_ = m["seat"];
    token_ = m["token"];
    if (index_ == 0) {
      table_.code = m["room"];
      for (int i = 1; i < options_.people; ++i) {
        if (options_.roomInAddress) table_.people[i]->Connect(endpoint_);
        table_.people[i]->Join();
      }
    }
    if (++table_.seated == options_.people) table_.people[0]->Send({{"t", "start"}});
  }

  void Think(const Json& legal) {
    thinking_ = true;
    Json move = legal.contains("bids") ? Json{{"t", "bid"}, {"bid", legal["bids"][0]}}
                                       : Json{{"t", "play"}, {"card", legal["cards"][0]}};
    const int think = std::uniform_int_distribution<int>(options_.thinkMs / 2, options_.thinkMs * 3 / 2)(random_);
    timer_.expires_after(std::chrono::milliseconds(think));
    timer_.async_wait([self = shared_from_this(), move](beast::error_code e) {
      self->thinking_ = false;
      if (e) return;
      self->waiting_ = true;
      self->sentAt_ = Clock::now();
      ++self->figures_.moves;
      self->Send(move);
    });
  }

  void Send(Json message) {
    message["v"] = 1;
    outbox_.push_back(std::make_shared<std::string>(message.dump()));
    if (open_ && outbox_.size() == 1) Write();
  }

  void Write() {
    ws_.async_write(asio::buffer(*outbox_.front()), [self = shared_from_this()](beast::error_code e, std::size_t) {
      self->outbox_.erase(self->outbox_.begin());
      if (!e && !self->outbox_.empty()) self->Write();
    });
  }

  websocket::stream<beast::tcp_stream> ws_;
  asio::steady_timer timer_;
  beast::flat_buffer buffer_;
  std::vector<std::shared_ptr<std::string>> outbox_;
  Table& table_;
  int index_;
  Figures& figures_;
  const Options& options_;
  std::mt19937 random_;
  tcp::endpoint endpoint_;
  int seat_ = -1;
  std::string token_;
  bool open_ = false;
  bool waiting_ = false;
  bool thinking_ = false;
  Clock::time_point sentAt_;
};

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--room-in-address") {
      options.roomInAddress = true;
      continue;
    }
    if (i + 1 >= argc) break;
    const std::string value = argv[++i];
    if (flag == "--tickets") options.tickets = value;
    else if (flag == "--resume") options.resume = value;
    else if (flag == "--level") options.level = value;
    else if (flag == "--people") options.people = std::clamp(std::stoi(value), 1, 4);
    else if (flag == "--port") options.port = static_cast<std::uint16_t>(std::stoi(value));
    else if (flag == "--rooms") options.rooms = std::stoi(value);
    else if (flag == "--think-ms") options.thinkMs = std::stoi(value);
    else if (flag == "--seconds") options.seconds = std::stoi(value);
    else if (flag == "--warmup-seconds") options.warmupSeconds = std::stoi(value);
  }
  return options;
}

// The rooms of a tickets file, each with the people it lists.
void ReadTickets(asio::io_context& io, std::vector<std::unique_ptr<Table>>& tables, Figures& figures,
                 const Options& options) {
  std::ifstream in(options.resume);
  std::string code;
  std::string token;
  int seat = 0;
  unsigned seed = 1;
  while (in >> code >> seat >> token) {
    if (tables.empty() || tables.back()->code != code) {
      tables.push_back(std::make_unique<Table>());
      tables.back()->code = code;
    }
    Table& table = *tables.back();
    table.people.push_back(std::make_shared<Person>(io, table, static_cast<int>(table.people.size()), figures, options, seed++));
    table.people.back()->Resume(seat, token);
  }
}

void WriteTickets(const std::vector<std::unique_ptr<Table>>& tables, const std::string& path) {
  std::ofstream out(path);
  for (const auto& table : tables) {
    for (const auto& person : table->people) {
      if (!person->token().empty()) out << table->code << ' ' << person->seat() << ' ' << person->token() << '\n';
    }
  }
}

int main(int argc, char** argv) {
  Options options = ReadOptions(argc, argv);
  asio::io_context io;
  Figures figures;
  figures.countFrom = Clock::now() + std::chrono::seconds(options.warmupSeconds);
  std::vector<std::unique_ptr<Table>> tables;
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), options.port);
  unsigned seed = 1;
  if (!options.resume.empty()) {
    ReadTickets(io, tables, figures, options);
    options.rooms = static_cast<int>(tables.size());
  }
  for (int r = 0; options.resume.empty() && r < options.rooms; ++r) {
    tables.push_back(std::make_unique<Table>());
    for (int i = 0; i < options.people; ++i) {
      tables.back()->people.push_back(std::make_shared<Person>(io, *tables.back(), i, figures, options, seed++));
    }
  }
  // Through a proxy the friends come once the host has the code.
  const bool later = options.roomInAddress && options.resume.empty();
  // Connections are opened a room at a time, a few hundred a tick, as a crowd arrives.
  asio::steady_timer opener(io);
  std::size_t next = 0;
  std::function<void()> open = [&] {
    for (int k = 0; k < 50 && next < tables.size(); ++k, ++next) {
      for (auto& person : tables[next]->people) {
        if (!later || person == tables[next]->people.front()) person->Connect(endpoint);
      }
    }
    if (next < tables.size()) {
      opener.expires_after(std::chrono::milliseconds(5));
      opener.async_wait([&](beast::error_code) { open(); });
    }
  };
  open();
  const auto begin = Clock::now();
  io.run_for(std::chrono::seconds(options.seconds));
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  std::printf(
      "rooms %d connected %d seated %d resumed %d failed %d started %d | %.0f s: moves %ld answered %zu refused %ld messages %ld"
      " (%.0f moves/s) | move answered, after the first %d s: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
      options.rooms, figures.connected, figures.seated, figures.resumed, figures.failed, figures.started, seconds, figures.moves,
      figures.latencyMs.size(), figures.refused, figures.messages, static_cast<double>(figures.moves) / seconds,
      options.warmupSeconds, Percentile(figures.latencyMs, 0.5), Percentile(figures.latencyMs, 0.99), Percentile(figures.latencyMs, 1.0));
  if (!options.tickets.empty()) WriteTickets(tables, options.tickets);
  return figures.failed == 0 ? 0 : 1;
}
