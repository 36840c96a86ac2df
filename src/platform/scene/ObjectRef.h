// SPDX-License-Identifier: MIT
#pragma once
// Handles to scene objects and components that may be destroyed. A handle is a
// slot index plus the slot's generation; destroying an object bumps the
// generation, so every handle to it turns false instead of dangling.
#include <cstdint>
#include <vector>

namespace tt {

class Scene;
class GameObject;
class Component;

// A place in the scene's table of objects: the object now in it (none while
// free) and how many objects have left it. Handles look here directly, as they
// are asked many times a frame.
struct ObjectSlot {
  GameObject* object = nullptr;
  std::uint32_t generation = 1;
};
using ObjectSlots = std::vector<ObjectSlot>;

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const GameObject* object);  // NOLINT: a live object converts to its handle

  GameObject* Get() const {
    if (!slots_ || index_ >= slots_->size()) return nullptr;
    const ObjectSlot& slot = (*slots_)[index_];
    return slot.generation == generation_ ? slot.object : nullptr;
  }
  explicit operator bool() const { return Get() != nullptr; }
  // Throws when the object is gone: a stale handle used without a check is a bug.
  GameObject* operator->() const;
  GameObject& operator*() const;
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;

 private:
  friend class Scene;
  friend class ObjectTable;
  ObjectRef(const ObjectSlots* slots, std::uint32_t index, std::uint32_t generation)
      : slots_(slots), index_(index), generation_(generation) {}
  const ObjectSlots* slots_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

[[noreturn]] void ThrowStaleHandle(const char* what);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component);  // NOLINT: a live component converts to its handle

  T* Get() const;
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
  T* component_ = nullptr;
};

}  // namespace tt
