// SPDX-License-Identifier: MIT
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sequence.h"

namespace tt {

// Connects a component to its scene through the object it is attached to, so these calls need that
// object set first. Setting the same enabled state again does nothing.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  OnEnabledChanged();
  if (enabled) GetScene().NoteStartable();
}

Scene& Component::GetScene() const { return object_->GetScene(); }

Services& Component::Device() const { return GetScene().Device(); }

void Component::StartSequence(Sequence sequence) {
  GetScene().StartSequence(*this, std::move(sequence));
}

}  // namespace tt
