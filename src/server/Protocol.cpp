// SPDX-License-Identifier: MIT
#include "server/Protocol.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/store/PrintableText.h"
#include "server/SecureRandom.h"

namespace tt::server {

namespace {

using Json = nlohmann::json;
using Kind = ClientMessage::Kind;

// The table is read both ways: ParseClientMessage finds the kind for "t", KindName the name for a
// kind. A new kind needs a row here and a case in ReadFields if it carries fields.
constexpr std::array<std::pair<std::string_view, Kind>, 8> Kinds{{{"quick", Kind::Quick},
                                                                  {"create", Kind::Create},
                                                                  {"join", Kind::Join},
                                                                  {"start", Kind::Start},
                                                                  {"resume", Kind::Resume},
                                                                  {"bid", Kind::Bid},
                                                                  {"play", Kind::Play},
                                                                  {"ready", Kind::Ready}}};

// The reason must not be empty, since Parsed::Ok takes an empty error for success.
Parsed Malformed(std::string why) { return {{}, std::move(why)}; }

// A missing field and one of another type both give null. The pointer leads into the JSON value
// and lasts only as long as it does.
const std::string* StringField(const Json& json, const char* key) {
  const auto it = json.find(key);
  return it != json.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

// Upper-case digits are refused, as Room::SeatOfToken compares tokens byte for byte.
bool IsToken(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// Missing is the default level; a level the game does not have is an error.
bool ReadLevel(const Json& json, policies::Level& level) {
  const auto it = json.find("level");
  // The level is left as the message was built, which is Normal.
  if (it == json.end()) return true;
  const auto read = it->is_string() ? policies::LevelFromKey(it->get_ref<const std::string&>()) : std::nullopt;
  if (read) level = *read;
  return read.has_value();
}

// The fields each kind needs, read into the message; an error when one is wrong.
std::string ReadFields(const Json& json, ClientMessage& m) {
  switch (m.kind) {
    case Kind::Quick:
    case Kind::Create:
    case Kind::Join: {
      const std::string* name = StringField(json, "name");
      if (!name) return "a name is needed";
      m.name = PrintableText(*name, NameCharacters);
      // Quick and Create are complete here. Join still needs its room and falls through to share
      // that step with Resume, leaving before the token.
      if (m.kind != Kind::Join) return ReadLevel(json, m.level) ? "" : R"(a level is "easy", "normal" or "hard")";
      [[fallthrough]];
    }
    case Kind::Resume: {
      const std::string* room = StringField(json, "room");
      // A missing room and a code that cannot be normalised both end up empty and get the same
      // answer.
      m.room = room ? NormalRoomCode(*room) : std::string();
      if (m.room.empty()) return "a room code is six letters and digits";
      if (m.kind == Kind::Join) return {};
      const std::string* token = StringField(json, "token");
      if (!token || !IsToken(*token)) return "a seat token is 32 hex digits";
      m.token = *token;
      return {};
    }
    case Kind::Bid: {
      const auto it = json.find("bid");
      // A number written 3.0 is a float to the JSON library and is refused, though its value is
      // whole.
      if (it == json.end() || !it->is_number_integer()) return "a bid is a whole number";
      const auto bid = it->get<std::int64_t>();
      // The range is checked before narrowing: 4294967299 cut to 32 bits would pass for a bid of
      // 3, but becomes -100 here. Whether the game allows the bid is left to the match.
      m.bid = bid < -100 || bid > 100 ? -100 : static_cast<int>(bid);
      return {};
    }
    case Kind::Play: {
      const std::string* card = StringField(json, "card");
      const auto code = card ? model::CodeOf(*card) : std::nullopt;
      if (!code) return "a card is named as \"10H\"";
      m.card = *code;
      return {};
    }
    case Kind::Start:
    case Kind::Ready:
      return {};
  }
  return {};
}

}  // namespace

Parsed ParseClientMessage(std::string_view text) {
  // The false turns exceptions off: bad text comes back as a discarded value.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return Malformed("not a JSON message");
  if (!json.is_object()) return Malformed("a message is a JSON object");
  const auto version = json.find("v");
  if (version == json.end() || !version->is_number_integer()) return Malformed("no protocol version");
  // Compared in 64 bits, since 4294967297 narrowed to an int would pass for version 1.
  if (version->get<std::int64_t>() != ProtocolVersion) {
    return Malformed("this server speaks protocol version " + std::to_string(ProtocolVersion));
  }
  const std::string* type = StringField(json, "t");
  if (!type) return Malformed("no message type");
  Parsed parsed;
  const auto kind = std::find_if(Kinds.begin(), Kinds.end(), [&](const auto& k) { return k.first == *type; });
  if (kind == Kinds.end()) return Malformed("unknown message type");
  parsed.message.kind = kind->second;
  // An empty string means the fields were good. On an error the message may be partly filled, so
  // callers must ask Ok first.
  parsed.error = ReadFields(json, parsed.message);
  return parsed;
}

std::string_view KindName(ClientMessage::Kind kind) {
  for (const auto& k : Kinds) {
    if (k.second == kind) return k.first;
  }
  return {};
}

}  // namespace tt::server
