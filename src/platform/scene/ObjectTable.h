// SPDX-License-Identifier: MIT
#pragma once
// The scene's object database: every object in a slot with a generation, so a
// handle to a destroyed object turns false; the objects in creation order; the
// roots of the tree; and the lookups by name and tag.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace tt {

class ObjectTable {
 public:
  ObjectTable();
  ObjectTable(const ObjectTable&) = delete;
  ObjectTable& operator=(const ObjectTable&) = delete;

  // Keeps the object, newest last in creation order; returns its slot.
  std::uint32_t Store(std::unique_ptr<GameObject> object);
  ObjectRef Handle(std::uint32_t slot) const { return ObjectRef(&slots_, slot, slots_[slot].generation); }
  // Drops the objects marked dead from the creation order and frees their slots.
  void RemoveDead(const std::vector<GameObject*>& dead);
  void Clear();

  const std::vector<GameObject*>& Objects() const { return objects_; }
  const std::vector<GameObject*>& Roots() const { return roots_; }
  std::vector<GameObject*>& Roots() { return roots_; }

  // These see only objects active in the hierarchy.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  // Also switched-off objects, never a template or a part of one; the active
  // one first.
  GameObject* FindAny(std::string_view name) const;

 private:
  void Free(std::uint32_t slot);

  // Slot 0 is never used, so a zero handle is null; owned_ runs beside slots_.
  ObjectSlots slots_;
  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<GameObject*> objects_;
  std::vector<GameObject*> roots_;
};

}  // namespace tt
