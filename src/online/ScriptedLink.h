// SPDX-License-Identifier: MIT
#pragma once
// A link to no server at all, for tests: the test plays the server, pushing
// its messages in and reading what the game sent, and can drop the link or
// refuse it as a network would.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "online/ServerLink.h"

namespace tt::online {

// What the test holds of the link, shared with the link the session owns.
struct LinkScript {
  // Open() opens at once; false leaves it Connecting until Accept().
  bool openAtOnce = true;
  LinkState state = LinkState::Closed;
  std::string reason;
  // Every address opened, in order.
  std::vector<std::string> opened;
  // What the game sent while the link was open (or queued while connecting).
  std::vector<std::string> sent;
  std::vector<std::string> queued;
  std::vector<std::string> inbox;

  void Push(std::string text) { inbox.push_back(std::move(text)); }
  void Accept() {
    state = LinkState::Open;
    reason.clear();
    for (std::string& text : queued) sent.push_back(std::move(text));
    queued.clear();
  }
  // The network went away, or the server closed with a reason.
  void Drop(std::string why) {
    state = LinkState::Failed;
    reason = std::move(why);
    queued.clear();
  }
  // The last message sent, "" when none.
  std::string Last() const { return sent.empty() ? std::string() : sent.back(); }
};

class ScriptedLink final : public ServerLink {
 public:
  explicit ScriptedLink(std::shared_ptr<LinkScript> script) : script_(std::move(script)) {}

  void Open(const std::string& url) override {
    script_->opened.push_back(url);
    script_->inbox.clear();
    script_->state = LinkState::Connecting;
    if (script_->openAtOnce) script_->Accept();
  }
  void Send(const std::string& text) override {
    if (script_->state == LinkState::Open) script_->sent.push_back(text);
    if (script_->state == LinkState::Connecting) script_->queued.push_back(text);
  }
  std::vector<std::string> Receive() override {
    if (script_->state != LinkState::Open) return {};
    return std::exchange(script_->inbox, {});
  }
  LinkState State() const override { return script_->state; }
  std::string Reason() const override { return script_->state == LinkState::Open ? std::string() : script_->reason; }
  void Close() override {
    if (script_->state == LinkState::Open || script_->state == LinkState::Connecting) script_->state = LinkState::Closed;
    script_->queued.clear();
  }

 private:
  std::shared_ptr<LinkScript> script_;
};

}  // namespace tt::online
