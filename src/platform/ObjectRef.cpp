/*
 * Turns handles back into live objects by asking the scene whether slot and generation still
 * match. Get answers a stale or empty handle with null, while the operators throw.
 */
#include "platform/ObjectRef.h"

#include <stdexcept>
#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace tt {

ObjectRef::ObjectRef(const GameObject* object) {
  if (object) *this = object->GetScene().HandleOf(*object);
}

GameObject* ObjectRef::Get() const {
  return scene_ ? scene_->Resolve(index_, generation_) : nullptr;
}

GameObject* ObjectRef::operator->() const {
  GameObject* o = Get();
  if (!o) ThrowStaleHandle("scene object");
  return o;
}

GameObject& ObjectRef::operator*() const { return *operator->(); }

Component* ResolveComponent(const ObjectRef& owner, Component* component) {
  // The owner is tested first, since the component's memory may be gone along with it.
  return owner.Get() && !component->destroyed_ ? component : nullptr;
}

void ThrowStaleHandle(const char* what) {
  throw std::logic_error(std::string("used a handle to a destroyed ") + what);
}

}  // namespace tt
