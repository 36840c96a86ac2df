// SPDX-License-Identifier: MIT
#include "server/GameServer.h"

#include <boost/asio/ip/address.hpp>
#include <chrono>
#include <cstdio>

#include "names/SeatNames.h"
#include "server/HttpSession.h"
#include "server/Messages.h"
#include "server/PlaySession.h"
#include "server/Protocol.h"

namespace tt::server {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Kind = ClientMessage::Kind;

namespace {

// How often what is queued for the database is written, in one transaction.
constexpr std::chrono::milliseconds FlushEvery{50};
// An address with no connection is forgotten after this.
constexpr Millis ForgetAddressMs = 10 * 60 * 1000;

}  // namespace

// Takes connections under a per-address limit, hands each one let in to an HttpSession, and passes
// a WebSocket's messages through the rate limits and the parser to Seat or Act, which work on the
// rooms. Later work comes back in two ways: one timer set for the earliest due time, and Thought
// with a computer seat's decision. Message, Closed and Thought end in ArmTimer once they have been
// to the rooms, since the earliest due time may have changed. After Stop, handlers still pending
// find stopped_ set and do nothing.
GameServer::GameServer(asio::io_context& io, Settings settings)
    : io_(io),
      settings_(std::move(settings)),
      acceptor_(io),
      store_(settings_.database),
      thinkers_(io, Thinkers::DefaultThreads()),
      rooms_(settings_.pacing, store_,
             [this](const Room& room, std::uint64_t turn, const model::SeatView& view, std::uint64_t seed) {
               // The answer may come when the room has moved on or the server is gone, so it
               // carries the room's code and the turn instead of a reference, and its own copy of
               // self_ to look through.
               thinkers_.Think(room.Level(), view, seed, [self = self_, code = room.Code(), turn](model::Move move) {
                 if (GameServer* server = *self) server->Thought(code, turn, move);
               });
             },
             RingShare{HashRing(settings_.ring), settings_.ringSelf}),
      timer_(io),
      housekeeping_(io),
      self_(std::make_shared<GameServer*>(this)) {
  // Done in the body because the callback given to rooms_ reads self_, the last member to be
  // built.
  rooms_.Resume(Now());
}

// Clears the pointer that sessions and pending decisions share, so that they find null instead of
// a dead server.
GameServer::~GameServer() { *self_ = nullptr; }

// A steady clock, so that setting the wall clock neither hurries nor delays a deadline. Its values
// compare only with one another.
Millis GameServer::Now() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void GameServer::Start() {
  const tcp::endpoint endpoint{asio::ip::make_address(settings_.address), settings_.port};
  acceptor_.open(endpoint.protocol());
  // Has to come before bind to have an effect: a restarted server can then take its port while old
  // connections still linger.
  acceptor_.set_option(asio::socket_base::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen(asio::socket_base::max_listen_connections);
  Accept();
  ArmTimer();
  Housekeeping();
}

std::uint16_t GameServer::Port() const { return acceptor_.local_endpoint().port(); }

void GameServer::Stop() {
  // Set before the cancels: a handler already queued still runs without an error, and only this
  // flag keeps it from starting another wait.
  stopped_ = true;
  boost::system::error_code ignored;
  acceptor_.close(ignored);
  timer_.cancel();
  housekeeping_.cancel();
  store_.Drain();
}

void GameServer::Accept() {
  acceptor_.async_accept([this](boost::system::error_code error, tcp::socket socket) {
    if (stopped_) return;
    if (!error) {
      boost::system::error_code ignored;
      const std::string address = socket.remote_endpoint(ignored).address().to_string();
      // Sends small messages at once instead of holding them back to be joined with later ones.
      socket.set_option(tcp::no_delay(true), ignored);
      // A socket not passed on closes when it goes out of scope. One let in has taken a slot of
      // its address, which its session must give back.
      if (!ignored && OpenConnection(address)) std::make_shared<HttpSession>(std::move(socket), self_, address)->Run();
    }
    Accept();
  });
}

// Finds or makes the address's entry and marks it as seen. The reference stays good while other
// addresses are added, as a std::map does not move its entries.
AddressState& GameServer::Address(const std::string& address, Millis now) {
  const Limits& limits = settings_.limits;
  auto it = addresses_.find(address);
  if (it == addresses_.end()) {
    // Dividing by 60.0 turns the figure per minute into one per second and keeps the fraction: 30
    // a minute gives 0.5.
    it = addresses_
             .emplace(address, AddressState{0, RateLimit(limits.addressMessagesPerSecond, limits.addressMessageBurst),
                                            RateLimit(limits.failedJoinsPerMinute / 60.0, limits.failedJoinsPerMinute)})
             .first;
  }
  it->second.lastSeen = now;
  return it->second;
}

// With a limit of 8, the eighth connection raises the count from 7 to 8 and the ninth is refused.
// Each true needs one CloseConnection, or the slot stays taken and the address is not forgotten.
bool GameServer::OpenConnection(const std::string& address) {
  AddressState& state = Address(address, Now());
  if (state.connections >= settings_.limits.connectionsPerAddress) return false;
  ++state.connections;
  return true;
}

void GameServer::CloseConnection(const std::string& address) {
  const auto it = addresses_.find(address);
  if (it == addresses_.end()) return;
  --it->second.connections;
  it->second.lastSeen = Now();
}

void GameServer::Message(PlaySession& session, const std::string& text) {
  const Millis now = Now();
  // The session's own limit is asked first; a message it turns down is not charged to the address.
  if (!session.rate().Take(now) || !Address(session.address(), now).messages.Take(now)) {
    session.Fail("Too many messages");
    return;
  }
  const Parsed parsed = ParseClientMessage(text);
  if (!parsed.Ok()) {
    session.Fail(parsed.error);
    return;
  }
  const Kind kind = parsed.message.kind;
  if (kind == Kind::Quick || kind == Kind::Create || kind == Kind::Join || kind == Kind::Resume) {
    Seat(session, parsed.message, now);
  } else {
    Act(session, parsed.message, now);
  }
  ArmTimer();
}

// Joins by a code and resumes by a token that find nothing are counted per
// address, so that codes and tokens cannot be tried one after another.
void GameServer::Seat(PlaySession& session, const ClientMessage& message, Millis now) {
  const std::string_view kind = KindName(message.kind);
  // Binding a second seat would overwrite the room and seat that Closed needs to detach the first.
  if (!session.room().empty()) {
    session.Send(std::make_shared<const std::string>(RefusedMessage(kind, "You already have a seat")));
    return;
  }
  const bool guess = message.kind == Kind::Join || message.kind == Kind::Resume;
  AddressState& address = Address(session.address(), now);
  Seating seating;
  switch (message.kind) {
    case Kind::Quick: seating = rooms_.Quick(message.name, message.level, now); break;
    case Kind::Create: seating = rooms_.Create(message.name, message.level, now); break;
    case Kind::Join: seating = rooms_.Join(message.room, message.name, now); break;
    // Message sends only four kinds here, so what is left is Resume.
    default: seating = rooms_.Resume(message.room, message.token); break;
  }
  if (!seating.room) {
    // Only a Join or Resume that found nothing draws on this limit. While it lasts the client gets
    // a refusal and may try again; after that the session fails.
    if (guess && !address.failedJoins.Take(now)) {
      session.Fail("Too many tries with codes that lead nowhere");
      return;
    }
    session.Send(std::make_shared<const std::string>(RefusedMessage(kind, seating.refusal)));
    return;
  }
  Room& room = *seating.room;
  session.Bind(room.Code(), seating.seat);
  // Sent before Attach and StartIfFull, so that the client knows its seat before whatever those
  // two send.
  session.Send(std::make_shared<const std::string>(SeatedMessage(room, seating.seat, seating.seat == 0)));
  room.Attach(seating.seat, session.shared_from_this(), now);
  rooms_.StartIfFull(room, now);
  rooms_.Touched(room);
}

void GameServer::Act(PlaySession& session, const ClientMessage& message, Millis now) {
  const std::string_view kind = KindName(message.kind);
  Room* room = rooms_.Find(session.room());
  std::string refusal;
  if (room) room->Present(session.seat(), now);
  if (!room) {
    refusal = "Take a seat first";
  } else if (message.kind == Kind::Start) {
    // Seat 0 starts a room that was made by hand; a quick room is left to StartIfFull.
    if (session.seat() != 0 || room->Quick()) refusal = "Only the one who made the room starts it";
    else if (room->Stage() != RoomStage::Lobby) refusal = "The match has begun";
    else room->Start(seats::SecondModeNames, now);
  } else if (message.kind == Kind::Ready) {
    room->Ready(session.seat(), now);
  } else {
    // Whatever is not Start, Ready or Bid is taken as a card played.
    const model::Move move = message.kind == Kind::Bid ? model::Move::MakeBid(message.bid)
                                                       : model::Move::PlayCard(message.card);
    refusal = room->Move(session.seat(), move, now);
  }
  if (!refusal.empty()) session.Send(std::make_shared<const std::string>(RefusedMessage(kind, refusal)));
  if (room) {
    // Runs after a refusal too, so that what is due by now need not wait for the timer.
    room->Tick(now);
    rooms_.Touched(*room);
  }
}

void GameServer::Closed(PlaySession& session) {
  if (session.room().empty()) return;
  const Millis now = Now();
  if (Room* room = rooms_.Find(session.room())) {
    room->Detach(session.seat(), &session, now);
    rooms_.Touched(*room);
  }
  // Comes last, because Find and Detach need the room and seat it clears.
  session.Bind({}, model::NoSeat);
  ArmTimer();
}

void GameServer::Thought(const std::string& room, std::uint64_t turn, const model::Move& move) {
  if (stopped_) return;
  rooms_.Thought(room, turn, move, Now());
  ArmTimer();
}

// One timer for every room: it is set for the earliest thing due.
void GameServer::ArmTimer() {
  if (stopped_) return;
  const std::optional<Millis> due = rooms_.NextDue();
  if (!due) return;
  // A wait set for 500 stays when the next thing is due at 800, and is replaced when that is due
  // at 300. Waking early costs one Tick, after which the timer is set again.
  if (timerAt_ != 0 && timerAt_ <= *due) return;
  timerAt_ = *due;
  // Setting a new time cancels the former wait, whose handler then stops at its error. A due time
  // already past becomes a wait of 0.
  timer_.expires_after(std::chrono::milliseconds(std::max<Millis>(0, *due - Now())));
  timer_.async_wait([this](boost::system::error_code error) {
    if (error || stopped_) return;
    OnTimer();
  });
}

void GameServer::OnTimer() {
  // Zero means that no wait is set. With the old time left here, ArmTimer would take the finished
  // wait for a pending one and set no other.
  timerAt_ = 0;
  rooms_.Tick(Now());
  ArmTimer();
}

void GameServer::Housekeeping() {
  housekeeping_.expires_after(FlushEvery);
  housekeeping_.async_wait([this](boost::system::error_code error) {
    if (error || stopped_) return;
    store_.Flush();
    const Millis now = Now();
    // At 50 ms a run, every 200th comes about 10 seconds after the last; only those look for
    // addresses to forget.
    if (++housekeepingRuns_ % 200 != 0) {
      Housekeeping();
      return;
    }
    // An address with open connections stays however long it has been quiet, since its count is
    // still needed.
    std::erase_if(addresses_, [now](const auto& entry) {
      return entry.second.connections == 0 && entry.second.lastSeen + ForgetAddressMs < now;
    });
    Housekeeping();
  });
}

}  // namespace tt::server
