#pragma once
// Handles to scene objects and components that may be destroyed. A handle is a
// slot index plus the slot's generation; destroying an object bumps the
// generation, so every handle to it turns false instead of dangling.
#include <cstdint>

namespace tt {

class Scene;
class GameObject;
class Component;

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const GameObject* object);  // NOLINT: a live object converts to its handle

  GameObject* Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  // Throws when the object is gone: a stale handle used without a check is a bug.
  GameObject* operator->() const;
  GameObject& operator*() const;
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;

 private:
  friend class Scene;
  ObjectRef(Scene* scene, std::uint32_t index, std::uint32_t generation)
      : scene_(scene), index_(index), generation_(generation) {}
  Scene* scene_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

// The component, if its owner is still there. A component lives exactly as
// long as its object, so a live owner makes the remembered address good.
Component* ResolveComponent(const ObjectRef& owner, Component* component);
[[noreturn]] void ThrowStaleHandle(const char* what);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component);  // NOLINT: a live component converts to its handle

  T* Get() const {
    return component_ ? static_cast<T*>(ResolveComponent(owner_, component_)) : nullptr;
  }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* c = Get();
    if (!c) ThrowStaleHandle("component");
    return c;
  }
  T& operator*() const { return *operator->(); }
  friend bool operator==(const Ref&, const Ref&) = default;

 private:
  ObjectRef owner_;
  std::uint64_t serial_ = 0;
  Component* component_ = nullptr;
};

}  // namespace tt
