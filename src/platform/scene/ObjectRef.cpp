// SPDX-License-Identifier: MIT
#include "platform/scene/ObjectRef.h"

#include <stdexcept>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tt {

// Makes a handle by asking the object's scene for its slot and current generation, a null pointer
// giving the empty handle, and turns a dereference of a stale or empty handle into a thrown
// logic_error.
ObjectRef::ObjectRef(const GameObject* object) {
  if (object) *this = object->GetScene().HandleOf(*object);
}

GameObject* ObjectRef::operator->() const {
  GameObject* o = Get();
  if (!o) ThrowStaleHandle("scene object");
  return o;
}

GameObject& ObjectRef::operator*() const { return *operator->(); }

void ThrowStaleHandle(const char* what) {
  throw std::logic_error(std::string("used a handle to a destroyed ") + what);
}

}  // namespace tt
