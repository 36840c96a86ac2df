// SPDX-License-Identifier: MIT
#pragma once
// The base of every component. The framework calls the three hooks itself and
// checks the enabled flag itself; no hook calls a base version.
#include <cstdint>
#include <memory>

#include "platform/scene/ObjectRef.h"

namespace tt {

class GameObject;
class Scene;
class Sequence;
struct Services;

// One address per component type: GetComponent compares these instead of
// casting, since components do not derive from one another.
template <class T>
inline constexpr char kComponentType = 0;

class Component {
 public:
  virtual ~Component() = default;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  GameObject& Object() const { return *object_; }
  Scene& GetScene() const;
  Services& Device() const;
  std::uint64_t Serial() const { return serial_; }

  // Runs the sequence at once up to its first wait; it then lives with this
  // component's object and stops when the object is deactivated or destroyed.
  void StartSequence(Sequence sequence);

  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual const void* Type() const = 0;

 protected:
  Component() = default;
  // A copy carries the field values and the enabled flag, not the lifecycle.
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;

  // When the object first becomes active in the hierarchy, even if disabled.
  virtual void OnCreate() {}
  // Once, before the first frame step, for an enabled component.
  virtual void OnFirstFrame() {}
  // Every frame while enabled and active in the hierarchy. Reaching this base
  // version tells the scene the component has no frame step, so that it stops
  // visiting it.
  virtual void OnFrame() { noFrameStep_ = true; }
  // For framework components that must react at once (a sound source falls silent).
  virtual void OnEnabledChanged() {}
  // When the object stops being active in the hierarchy: switched off,
  // destroyed, or gone with the whole scene at a reload.
  virtual void OnDeactivated() {}

 private:
  friend class Scene;
  friend class GameObject;
  template <class T>
  friend class Ref;
  GameObject* object_ = nullptr;
  std::uint64_t serial_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool noFrameStep_ = false;
};

// Gives a component its copy for template copies.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using ComponentType = Derived;
  const void* Type() const final { return &kComponentType<Derived>; }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

template <class T>
Ref<T>::Ref(T* component) {
  if (component) {
    owner_ = ObjectRef(&component->Object());
    serial_ = component->Serial();
    component_ = component;
  }
}

// A component lives exactly as long as its object, so a live owner makes the
// remembered address good.
template <class T>
T* Ref<T>::Get() const {
  if (!component_ || !owner_.Get()) return nullptr;
  return static_cast<const Component*>(component_)->destroyed_ ? nullptr : component_;
}

}  // namespace tt
