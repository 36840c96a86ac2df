// SPDX-License-Identifier: MIT
#include "platform/scene/GameObject.h"

#include <stdexcept>
#include <string>

#include "platform/compat/BitCast.h"
#include "platform/scene/Scene.h"

namespace tt {

namespace {

// The table's root and the seats only carry what hangs from them: their world
// pose neither turns nor scales. Handing the formulas below those numbers as
// constants lets the compiler fold away what cannot change a bit (a product
// with one, a quotient by one), so the results are the very same as in full;
// the formulas are always inlined so that the constants reach them.
constexpr Quat kNoTurn{};
constexpr Vec3 kNoScale{1, 1, 1};

[[gnu::always_inline]] inline Vec3 PlaceBy(Vec3 position, Quat rotation, Vec3 scale, Vec3 local) {
  const Vec2 turned = rotation.Rotate({local.x * scale.x, local.y * scale.y});
  return {position.x + turned.x, position.y + turned.y, position.z + local.z * scale.z};
}

[[gnu::always_inline]] inline float Unscale(float value, float scale) { return scale == 0 ? 0 : value / scale; }

[[gnu::always_inline]] inline Vec3 UnplaceBy(Vec3 position, Quat rotation, Vec3 scale, Vec3 world) {
  const Vec2 local = rotation.Inverse().Rotate({world.x - position.x, world.y - position.y});
  return {Unscale(local.x, scale.x), Unscale(local.y, scale.y), Unscale(world.z - position.z, scale.z)};
}

[[gnu::always_inline]] inline Vec3 ScaleBy(Vec3 scale, Vec3 local) {
  return {scale.x * local.x, scale.y * local.y, scale.z * local.z};
}

}  // namespace

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  scene_->OnActiveChanged(*this);
}

GameObject& GameObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range("\"" + name_ + "\" has no child " + std::to_string(index));
  }
  return *children_[static_cast<std::size_t>(index)];
}

void GameObject::SetParent(GameObject* parent) {
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  scene_->Reparent(*this, parent);
  SetPosition(position);
  SetRotation(rotation);
  scene_->OnActiveChanged(*this);
}

// One walk up the parent chain gives all three, where asking for each of them
// at every level would walk it again and again. The pose is handed out where
// it is kept: a copy read back at once from the pieces just written would
// wait on them.
const GameObject::Pose& GameObject::WorldPose() const {
  if (!parent_) {
    pose_ = {localPosition_, localRotation_, localScale_};
    return pose_;
  }
  if (poseKept_) return pose_;
  pose_ = parent_->WorldPose().Carry(localPosition_, localRotation_, localScale_);
  poseKept_ = true;
  return pose_;
}

void GameObject::ForgetPose() {
  // A pose nobody has read since it was last forgotten has nothing to tell; a
  // root keeps none, yet its children may have kept poses made from it.
  if (!poseKept_ && parent_) return;
  poseKept_ = false;
  ++poseVersion_;
  for (GameObject* child : children_) child->ForgetPose();
}

bool GameObject::Pose::OnlyMoves() const {
  return BitCast<std::uint32_t>(rotation.z) == 0 && rotation.w == 1 && scale == kNoScale;
}

template <class Work>
auto GameObject::Pose::Apply(Work work) const {
  return OnlyMoves() ? work(position, kNoTurn, kNoScale) : work(position, rotation, scale);
}

GameObject::Pose GameObject::Pose::Carry(Vec3 localPosition, Quat localRotation, Vec3 localScale) const {
  return Apply([&](Vec3 at, Quat turn, Vec3 scaled) {
    return Pose{PlaceBy(at, turn, scaled, localPosition), turn * localRotation, ScaleBy(scaled, localScale)};
  });
}

GameObject::Placement GameObject::Pose::Unplace(Placement world) const {
  return Apply([&](Vec3 at, Quat turn, Vec3 scaled) {
    return Placement{UnplaceBy(at, turn, scaled, world.position), turn.Inverse() * world.rotation};
  });
}

Vec3 GameObject::Pose::Unplace(Vec3 world) const {
  return Apply([&](Vec3 at, Quat turn, Vec3 scaled) { return UnplaceBy(at, turn, scaled, world); });
}

Quat GameObject::Pose::Turn(Quat local) const {
  return Apply([&](Vec3, Quat turn, Vec3) { return turn * local; });
}

Quat GameObject::Pose::Unturn(Quat world) const {
  return Apply([&](Vec3, Quat turn, Vec3) { return turn.Inverse() * world; });
}

Vec3 GameObject::Pose::Scale(Vec3 local) const {
  return Apply([&](Vec3, Quat, Vec3 scaled) { return ScaleBy(scaled, local); });
}

Vec3 GameObject::Position() const { return parent_ ? WorldPose().position : localPosition_; }

void GameObject::SetPosition(Vec3 world) {
  Store(localPosition_, parent_ ? parent_->WorldPose().Unplace(world) : world);
}

GameObject::Placement GameObject::WorldPlacement() const {
  if (!parent_) return {localPosition_, localRotation_};
  const Pose& pose = WorldPose();
  return {pose.position, pose.rotation};
}

void GameObject::SetWorldPlacement(Placement world) {
  if (!parent_) {
    Store(localPosition_, world.position);
    Store(localRotation_, world.rotation);
    return;
  }
  const Placement local = parent_->WorldPose().Unplace(world);
  Store(localPosition_, local.position);
  Store(localRotation_, local.rotation);
}

Quat GameObject::Rotation() const {
  return parent_ ? parent_->WorldPose().Turn(localRotation_) : localRotation_;
}

void GameObject::SetRotation(Quat world) {
  Store(localRotation_, parent_ ? parent_->WorldPose().Unturn(world) : world);
}

Vec3 GameObject::LossyScale() const {
  return parent_ ? parent_->WorldPose().Scale(localScale_) : localScale_;
}

void GameObject::Destroy() { scene_->Destroy(*this); }

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  Component& c = *component;
  components_.push_back(std::move(component));
  scene_->OnAttached(c);
}

}  // namespace tt
