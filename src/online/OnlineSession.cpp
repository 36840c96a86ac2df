// SPDX-License-Identifier: MIT
#include "online/OnlineSession.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <variant>

#include "online/ServerMessages.h"

namespace tt::online {

namespace {

// Keeps a player's seat at the server across dropped links, turning the game's calls into messages
// and the server's answers into state the game reads. Moves leave through Send, which reopens a
// link that is down; Poll drains the link, and Read applies each message to the ticket, the seats,
// the view and the queue of updates. Poll also drives the timed retries through Dropped. Connect
// has to come first, since each address is built on the base it stores.
constexpr std::int64_t FirstRetryMs = 500;
constexpr std::int64_t LongestRetryMs = 15000;
constexpr const char* UnreadableServer = "The server sent a message this game cannot read";

std::int64_t SteadyMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool Down(LinkState state) { return state == LinkState::Closed || state == LinkState::Failed; }

}  // namespace

// A number other than 0 and 2, even one out of range, falls back to "normal".
std::string LevelName(int level) {
  switch (level) {
    case 0: return "easy";
    case 2: return "hard";
    default: return "normal";
  }
}

OnlineSession::OnlineSession(std::unique_ptr<ServerLink> link) : OnlineSession(std::move(link), SteadyMillis) {}

OnlineSession::OnlineSession(std::unique_ptr<ServerLink> link, Clock clock)
    : link_(std::move(link)), clock_(std::move(clock)) {}

OnlineSession::~OnlineSession() {
  if (link_) link_->Close();
}

void OnlineSession::Connect(const std::string& url) {
  base_ = url;
  while (!base_.empty() && base_.back() == '/') base_.pop_back();
  error_.clear();
  Open("");
}

void OnlineSession::Open(const std::string& room) {
  if (opened_) link_->Close();
  opened_ = true;
  linkRoom_ = room;
  // An answer to a resume sent on the old link cannot arrive on this one. Callers that resume set
  // the flag again after Open, not before.
  resuming_ = false;
  link_->Open(base_ + "/play" + (room.empty() ? "" : "?room=" + room));
}

// A move made while the link is down takes the seat back first, or the
// server would read it from a connection that holds no seat.
void OnlineSession::Send(const std::string& text) {
  if (opened_ && !Down(link_->State())) {
    link_->Send(text);
    return;
  }
  if (ticket_ && !ticketRefused_) {
    // This open replaces the retry that was pending. The resume is sent ahead of the move, and
    // links keep the order of what is queued while connecting.
    retryAt_ = 0;
    Open(ticket_->room);
    link_->Send(ResumeMessage(*ticket_));
    resuming_ = true;
  } else {
    // With no ticket to use, the same room's address is opened again, or the bare endpoint after
    // Leave.
    Open(linkRoom_);
  }
  link_->Send(text);
}

void OnlineSession::Quick(const std::string& name, const std::string& level) { Send(QuickMessage(name, level)); }

void OnlineSession::Create(const std::string& name, const std::string& level) { Send(CreateMessage(name, level)); }

void OnlineSession::Join(const std::string& room, const std::string& name) {
  // The room is part of the address, so a link opened for another room is replaced before the join
  // is sent.
  if (linkRoom_ != room) Open(room);
  Send(JoinMessage(room, name));
}

void OnlineSession::Resume(const SeatTicket& ticket) {
  ticket_ = ticket;
  ticketRefused_ = false;
  error_.clear();
  if (linkRoom_ != ticket.room || Down(link_->State())) Open(ticket.room);
  link_->Send(ResumeMessage(ticket));
  resuming_ = true;
}

void OnlineSession::Start() { Send(StartMessage()); }

void OnlineSession::Leave() {
  if (opened_) link_->Close();
  opened_ = false;
  linkRoom_.clear();
  ticket_.reset();
  stage_ = RoomStage::Lobby;
  seats_ = {};
  updates_.clear();
  view_.reset();
  refusal_.clear();
  retryAt_ = 0;
  resuming_ = false;
}

void OnlineSession::Bid(int bid) { Send(BidMessage(bid)); }

void OnlineSession::Play(model::CardCode card) { Send(PlayMessage(card)); }

void OnlineSession::Ready() { Send(ReadyMessage()); }

void OnlineSession::Poll() {
  if (!opened_) return;
  // Messages are read before the link's state, so an error sent just ahead of a close is stored
  // first, and Dropped then starts no retry.
  for (const std::string& text : link_->Receive()) {
    if (!Read(text)) {
      Failed(UnreadableServer);
      return;
    }
  }
  if (Down(link_->State())) Dropped(clock_());
}

bool OnlineSession::Read(const std::string& text) {
  std::optional<ServerMessage> message = ReadServerMessage(text);
  if (!message) return false;
  if (auto* seated = std::get_if<Seated>(&*message)) Take(std::move(seated->ticket));
  if (auto* seats = std::get_if<SeatsNow>(&*message)) {
    stage_ = seats->stage;
    seats_ = std::move(seats->seats);
  }
  if (auto* update = std::get_if<OnlineUpdate>(&*message)) Take(std::move(*update));
  if (auto* refused = std::get_if<Refused>(&*message)) RefusedMove(refused->move, refused->reason);
  if (auto* error = std::get_if<ServerError>(&*message)) Failed(error->reason);
  return true;
}

void OnlineSession::Take(SeatTicket ticket) {
  ticket_ = std::move(ticket);
  ticketRefused_ = false;
  resuming_ = false;
  // Being seated ends the backoff: the next drop waits 500 ms again.
  retryWaitMs_ = 0;
  error_.clear();
}

void OnlineSession::Take(OnlineUpdate update) {
  for (const OnlineEvent& e : update.events) {
    const bool moved = e.event.kind == model::EventKind::BidMade || e.event.kind == model::EventKind::CardPlayed;
    // A move the seat made itself carries None and so wipes an earlier mark. The bound keeps a
    // value that is no seat from indexing the array.
    if (moved && e.event.seat < model::Seats) autoMoves_[e.event.seat] = e.made;
  }
  if (update.view.phase == model::Phase::MatchOver) stage_ = RoomStage::Finished;
  // Copied before the update is moved into the queue; the other way round would read a moved-from
  // object.
  view_ = update.view;
  updates_.push_back(std::move(update));
}

// A refused resume means the token leads nowhere (the room is gone, or it
// was never this seat's): the device stops offering it.
void OnlineSession::RefusedMove(const std::string& move, const std::string& reason) {
  refusal_ = reason;
  // Only a resume still awaiting its answer costs the ticket; other refusals just leave their
  // reason for TakeRefusal.
  if (move != "resume" || !resuming_) return;
  resuming_ = false;
  ticket_.reset();
  ticketRefused_ = true;
  error_ = reason;
}

// The server said why it closes, or broke the protocol: trying again would
// only meet the same end.
void OnlineSession::Failed(const std::string& reason) {
  error_ = reason;
  refusal_ = reason;
  retryAt_ = 0;
  link_->Close();
  opened_ = false;
}

// A link that dropped under a seat is opened again with the ticket, each try
// waiting twice as long as the one before, up to a limit.
void OnlineSession::Dropped(std::int64_t now) {
  if (!ticket_ || stage_ == RoomStage::Finished || !error_.empty()) return;
  // Zero means no try is planned. The first poll after a drop only sets the time, and a later one
  // opens the link. While tries keep failing the waits run 500, 1000, 2000, 4000, 8000, then 15000
  // instead of 16000.
  if (retryAt_ == 0) {
    retryWaitMs_ = retryWaitMs_ == 0 ? FirstRetryMs : std::min(retryWaitMs_ * 2, LongestRetryMs);
    retryAt_ = now + retryWaitMs_;
    return;
  }
  if (now < retryAt_) return;
  retryAt_ = 0;
  Open(ticket_->room);
  link_->Send(ResumeMessage(*ticket_));
  resuming_ = true;
}

LinkState OnlineSession::Link() const { return opened_ ? link_->State() : LinkState::Closed; }

std::optional<SeatTicket> OnlineSession::Ticket() const { return ticket_; }

RoomStage OnlineSession::Stage() const { return stage_; }

const std::array<SeatInfo, model::Seats>& OnlineSession::Seats() const { return seats_; }

std::optional<OnlineUpdate> OnlineSession::TakeUpdate() {
  if (updates_.empty()) return std::nullopt;
  OnlineUpdate update = std::move(updates_.front());
  updates_.pop_front();
  return update;
}

std::string OnlineSession::TakeRefusal() { return std::exchange(refusal_, {}); }

std::string OnlineSession::Error() const {
  // The session's own error outranks the link's reason, and it outlives the link, which Failed
  // marks as not opened.
  if (!error_.empty()) return error_;
  return opened_ && Down(link_->State()) ? link_->Reason() : std::string();
}

}  // namespace tt::online
