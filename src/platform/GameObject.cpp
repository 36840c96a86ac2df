/*
 * Keeps each object's place relative to its parent and works out its place in the scene on demand.
 * World poses are kept after the first reading and forgotten down the tree, while setters turn
 * world values back into local ones through the parent's pose. Changes of activity, parent and
 * components are passed on to the scene.
 */
#include "platform/GameObject.h"

#include <stdexcept>
#include <string>

#include "platform/Scene.h"

namespace tt {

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

// The world position and rotation are read under the old parent and written back under the new
// one, so the object stays where it was. The scale is not put back here.
void GameObject::SetParent(GameObject* parent) {
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  scene_->Reparent(*this, parent);
  SetPosition(position);
  SetRotation(rotation);
  scene_->OnActiveChanged(*this);
}

// One walk up the parent chain gives all three, where asking for each of them
// at every level would walk it again and again.
GameObject::Pose GameObject::WorldPose() const {
  if (!parent_) return {localPosition_, localRotation_, localScale_};
  if (poseKept_) return pose_;
  const Pose parent = parent_->WorldPose();
  pose_ = {parent.Place(localPosition_), parent.rotation * localRotation_,
           {parent.scale.x * localScale_.x, parent.scale.y * localScale_.y, parent.scale.z * localScale_.z}};
  // Reading the parent's pose above made the parent keep its own unless it is a root, so a kept
  // pose has kept poses above it. ForgetPose relies on this when it stops early.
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

// Scale comes first, then rotation, then the parent's position; z is scaled and shifted but never
// turned.
Vec3 GameObject::Pose::Place(Vec3 local) const {
  const Vec2 turned = rotation.Rotate({local.x * scale.x, local.y * scale.y});
  return {position.x + turned.x, position.y + turned.y, position.z + local.z * scale.z};
}

Vec3 GameObject::Position() const { return parent_ ? WorldPose().position : localPosition_; }

// A parent flattened to scale 0 has no inverse, so 0 stands in for an infinite or undefined
// result.
static float Unscale(float value, float scale) { return scale == 0 ? 0 : value / scale; }

// Undoes Place in reverse order. With no rotation, a parent at x 2 with scale 2 turns world x 6
// into local (6 - 2) / 2 = 2.
Vec3 GameObject::Pose::Unplace(Vec3 world) const {
  const Vec2 local = rotation.Inverse().Rotate({world.x - position.x, world.y - position.y});
  return {Unscale(local.x, scale.x), Unscale(local.y, scale.y), Unscale(world.z - position.z, scale.z)};
}

void GameObject::SetPosition(Vec3 world) {
  Store(localPosition_, parent_ ? parent_->WorldPose().Unplace(world) : world);
}

GameObject::Placement GameObject::WorldPlacement() const {
  if (!parent_) return {localPosition_, localRotation_};
  const Pose pose = WorldPose();
  return {pose.position, pose.rotation};
}

void GameObject::SetWorldPlacement(Placement world) {
  if (!parent_) {
    Store(localPosition_, world.position);
    Store(localRotation_, world.rotation);
    return;
  }
  const Pose parent = parent_->WorldPose();
  Store(localPosition_, parent.Unplace(world.position));
  // World rotation is parent times local, so the parent's inverse must stand on the left.
  Store(localRotation_, parent.rotation.Inverse() * world.rotation);
}

Quat GameObject::Rotation() const {
  return parent_ ? parent_->WorldPose().rotation * localRotation_ : localRotation_;
}

void GameObject::SetRotation(Quat world) {
  Store(localRotation_, parent_ ? parent_->WorldPose().rotation.Inverse() * world : world);
}

Vec3 GameObject::LossyScale() const {
  if (!parent_) return localScale_;
  const Vec3 p = parent_->WorldPose().scale;
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Component* GameObject::ComponentBySerial(std::uint64_t serial) const {
  for (const auto& c : components_) {
    // A component marked destroyed may still be in the list, and it counts as gone.
    if (c->serial_ == serial) return c->destroyed_ ? nullptr : c.get();
  }
  return nullptr;
}

void GameObject::Destroy() { scene_->Destroy(*this); }

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  // The reference is taken before the move empties the pointer; the component itself stays at the
  // same address.
  Component& c = *component;
  components_.push_back(std::move(component));
  scene_->OnAttached(c);
}

}  // namespace tt
