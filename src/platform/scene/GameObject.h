// SPDX-License-Identifier: MIT
#pragma once
// A scene object: named, tagged, with its own active flag, a parent, ordered
// children, a transform and its components. The scene owns every object.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/geometry/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace tt {

class Scene;

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool ActiveSelf() const { return activeSelf_; }
  void SetActive(bool active);
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  bool IsTemplate() const { return template_; }

  GameObject* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Throws when the index is out of range.
  GameObject& Child(int index) const;
  const std::vector<GameObject*>& Children() const { return children_; }
  // Makes this the last child of parent (null: a root), keeping its world place.
  void SetParent(GameObject* parent);

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 local) { Store(localPosition_, local); }
  Quat Rotation() const;
  void SetRotation(Quat world);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) { Store(localScale_, scale); }
  Vec3 LossyScale() const;
  // Position and rotation together, for what moves and turns an object every
  // frame: the chain above is consulted once instead of for each.
  struct Placement {
    Vec3 position;
    Quat rotation;
  };
  Placement WorldPlacement() const;
  void SetWorldPlacement(Placement world);
  // Changes whenever this object's world pose may have changed (it, or one
  // above it, moved, turned, was scaled or got a new parent) since it was last read.
  std::uint64_t PoseVersion() const { return poseVersion_; }

  // The first component of type T; for an interface T, the first component
  // that implements it.
  template <class T>
  T* GetComponent() const {
    if constexpr (requires { typename T::ComponentType; }) {
      static_assert(std::is_same_v<typename T::ComponentType, T>, "components do not derive from one another");
      for (const auto& c : components_) {
        if (c->Type() == &kComponentType<T>) return static_cast<T*>(c.get());
      }
    } else {
      for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
      }
    }
    return nullptr;
  }
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  ObjectRef Ref() const { return ObjectRef(this); }
  Scene& GetScene() const { return *scene_; }
  std::uint64_t Serial() const { return serial_; }
  // Destroyed at the end of the frame, with its children.
  void Destroy();

 private:
  friend class Scene;
  friend class ObjectTable;
  friend class ObjectRef;
  GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}
  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    // The world pose of what hangs from this pose with the given local one.
    Pose Carry(Vec3 localPosition, Quat localRotation, Vec3 localScale) const;
    // The local placement under this pose of a world one.
    Placement Unplace(Placement world) const;
    Vec3 Unplace(Vec3 world) const;
    Quat Turn(Quat local) const;
    Quat Unturn(Quat world) const;
    Vec3 Scale(Vec3 local) const;
    // Neither turned nor scaled: the formulas then take the numbers as constants.
    bool OnlyMoves() const;
    template <class Work>
    auto Apply(Work work) const;
  };
  const Pose& WorldPose() const;
  // The world pose is kept once worked out (a seat's, asked for by each of its
  // cards every frame) until this object or one above it moves. A kept pose
  // implies kept poses all the way up, so forgetting stops at a forgotten one.
  void ForgetPose();
  // Writing back the very bits already there (an eased object that has come to
  // rest, a card placed where it lies) moves nothing, so the kept poses below
  // stay good.
  template <class Value>
  void Store(Value& field, const Value& value) {
    if (std::memcmp(&field, &value, sizeof(Value)) == 0) return;
    field = value;
    ForgetPose();
  }
  void Attach(std::unique_ptr<Component> component);

  Scene* scene_;
  std::string name_;
  std::string tag_;
  std::uint32_t slot_ = 0;
  std::uint64_t serial_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool template_ = false;
  bool destroyQueued_ = false;
  bool dead_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  mutable Pose pose_;
  mutable bool poseKept_ = false;
  std::uint64_t poseVersion_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace tt
