// SPDX-License-Identifier: MIT
#include "platform/scene/ObjectTable.h"

#include <algorithm>

namespace tt {

// Keeps the objects in reusable slots and looks them up by name or tag with scans in creation
// order. Store fills a slot, a freed one first, and Free raises the slot's generation, so older
// handles no longer match once it is filled again. The two vectors grow together from the
// placeholder at 0, so one index serves both.
ObjectTable::ObjectTable() {
  slots_.emplace_back();
  owned_.emplace_back();
}

std::uint32_t ObjectTable::Store(std::unique_ptr<GameObject> object) {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
    owned_.emplace_back();
  }
  slots_[slot].object = object.get();
  objects_.push_back(object.get());
  owned_[slot] = std::move(object);
  return slot;
}

void ObjectTable::RemoveDead(const std::vector<GameObject*>& dead) {
  if (dead.empty()) return;
  // Filtered before the loop below, as the test reads dead_ from objects that Free deletes.
  std::erase_if(objects_, [](GameObject* o) { return o->dead_; });
  for (GameObject* o : dead) Free(o->slot_);
}

void ObjectTable::Free(std::uint32_t slot) {
  ++slots_[slot].generation;
  slots_[slot].object = nullptr;
  freeSlots_.push_back(slot);
  // Deleted last, so handles to the object already give null while its destructor runs.
  owned_[slot].reset();
}

void ObjectTable::Clear() {
  objects_.clear();
  roots_.clear();
  for (std::uint32_t i = 1; i < slots_.size(); ++i) {
    if (slots_[i].object) Free(i);
  }
}

GameObject* ObjectTable::Find(std::string_view name) const {
  for (GameObject* o : objects_) {
    if (o->activeInHierarchy_ && !o->dead_ && o->name_ == name) return o;
  }
  return nullptr;
}

GameObject* ObjectTable::FindWithTag(std::string_view tag) const {
  for (GameObject* o : objects_) {
    if (o->activeInHierarchy_ && !o->dead_ && o->tag_ == tag) return o;
  }
  return nullptr;
}

std::vector<GameObject*> ObjectTable::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (GameObject* o : objects_) {
    if (o->activeInHierarchy_ && !o->dead_ && o->tag_ == tag) found.push_back(o);
  }
  return found;
}

GameObject* ObjectTable::FindAny(std::string_view name) const {
  if (GameObject* shown = Find(name)) return shown;
  for (GameObject* o : objects_) {
    if (o->name_ != name) continue;
    bool inTemplate = false;
    // The flag sits on a template's root, so a part is recognised only by walking up.
    for (const GameObject* p = o; p && !inTemplate; p = p->parent_) inTemplate = p->template_;
    if (!inTemplate) return o;
  }
  return nullptr;
}

}  // namespace tt
