// SPDX-License-Identifier: MIT
#include "motion/CardsAnim.h"

#include <array>
#include <cstring>
#include <optional>
#include <sstream>
#include <string_view>

#include "motion/SeatPlaces.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "prefs/Pace.h"

namespace tt {

namespace {

constexpr float kEase = 0.1f;
constexpr double kPhaseSeconds = 2;

// The poses use a handful of angles; each is turned into a rotation once.
template <int Degrees>
Quat Turn() {
  static const Quat rotation = Quat::FromDegrees(Degrees);
  return rotation;
}

struct BackPlace {
  Vec2 at;
  Quat turn;
};
using Pose = std::array<BackPlace, 3>;

std::optional<Pose> FanPose(std::string_view seat, float x, float y) {
  if (seat == "Bot1") {
    return Pose{{{{-(x + 0.2f), 0.4f}, Turn<116>()}, {{-x, 0}, Turn<90>()}, {{-(x + 0.1f), -0.4f}, Turn<64>()}}};
  }
  if (seat == "Bot2") {
    return Pose{{{{0.6f, y + 0.2f}, Turn<26>()}, {{0, y}, Turn<0>()}, {{-0.6f, y + 0.2f}, Turn<-26>()}}};
  }
  if (seat == "Bot3") {
    return Pose{{{{x + 0.2f, 0.4f}, Turn<-116>()}, {{x, 0}, Turn<-90>()}, {{x + 0.1f, -0.4f}, Turn<-64>()}}};
  }
  return std::nullopt;
}

std::optional<Pose> StackPose(std::string_view seat, float x, float y) {
  auto all = [](BackPlace p) { return Pose{p, p, p}; };
  if (seat == "Bot1") return all({{-x, 0}, Turn<90>()});
  if (seat == "Bot2") return all({{0, y}, Turn<0>()});
  if (seat == "Bot3") return all({{x, 0}, Turn<-90>()});
  return std::nullopt;
}

template <class Value>
bool SameBits(const Value& a, const Value& b) {
  return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

// While neither the object nor its place has changed since an ease left it
// exactly where it was, the next ease would come out the same again.
bool StillAtRest(const BackAtRest& rest, const ObjectRef& back, const GameObject& object, BackPlace place) {
  return rest.back == back && rest.poseVersion == object.PoseVersion() && SameBits(rest.at, place.at) &&
         SameBits(rest.turn, place.turn);
}

// The share of the way an ease covers in a step: a tenth at the normal pace;
// at the fast pace what two such steps cover.
float EaseFor(int pace) { return pace == 1 ? kEase : 1 - (1 - kEase) * (1 - kEase); }

// Eases one back object a share of the way to its place each frame step.
void EaseTowards(const ObjectRef& back, BackPlace place, BackAtRest& rest, float ease) {
  GameObject* object = back.Get();
  if (!object || StillAtRest(rest, back, *object, place)) return;
  const GameObject::Placement now = object->WorldPlacement();
  const std::uint64_t read = object->PoseVersion();
  const Vec3 p = now.position;
  object->SetWorldPlacement({{p.x + (place.at.x - p.x) * ease, p.y + (place.at.y - p.y) * ease, 0},
                             Quat::Nlerp(now.rotation, place.turn, ease)});
  rest = object->PoseVersion() == read ? BackAtRest{back, place.at, place.turn, read} : BackAtRest{};
}

void EaseInto(const std::optional<Pose>& pose, const std::array<const ObjectRef*, 3>& backs,
              std::array<BackAtRest, 3>& rests, float ease) {
  if (!pose) return;
  for (std::size_t i = 0; i < backs.size(); ++i) EaseTowards(*backs[i], (*pose)[i], rests[i], ease);
}

}  // namespace

void CardsAnim::OnFirstFrame() {
  // The seats' places, as "Bot1" (bai) works them out: the same rule for the same screen.
  const motion::SeatPlace place = motion::SeatPlaceFor(GetScene().Screen());
  Xpos = place.x;
  Ypos = place.y;
  pace_ = prefs::PaceFactor(*Device().prefs);
  std::ostringstream line;
  line << Xpos << ' ' << Ypos;
  Device().log->Write(line.str());
}

void CardsAnim::OnFrame() {
  const std::string& seat = Object().Name();
  if (AnimateNow) {
    EaseInto(FanPose(seat, Xpos, Ypos), {&Back1, &Back2, &Back3}, rests_, EaseFor(pace_));
    StartSequence(ChangeAnim());
  }
  if (DoIt) {
    EaseInto(StackPose(seat, Xpos, Ypos), {&Back1, &Back2, &Back3}, rests_, EaseFor(pace_));
    StartSequence(DoingIt());
  }
}

Sequence CardsAnim::ChangeAnim() {
  co_await WaitSeconds(prefs::PlaySeconds(*Device().prefs, kPhaseSeconds));
  DoIt = true;
  AnimateNow = false;
}

Sequence CardsAnim::DoingIt() {
  co_await WaitSeconds(prefs::PlaySeconds(*Device().prefs, kPhaseSeconds));
  DoIt = false;
}

}  // namespace tt
