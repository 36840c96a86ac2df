// SPDX-License-Identifier: MIT
#include "platform/scene/Animation.h"

#include <stdexcept>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/UiRect.h"

namespace tt {

// Plays one clip at a time on the component's object. Play selects a clip by its index and rewinds
// it, Advance moves the time on, and Apply samples each track and writes the value to the object
// or its components. Because the playing clip is held as an index, clips must not be removed or
// reordered while one plays.
void Animation::OnCreate() {
  GetScene().RegisterAnimation(*this);
  if (playOnCreate && !defaultClip.empty()) PlayDefault();
}

// Playing the running clip again restarts it; among clips of the same name the first wins.
void Animation::Play(std::string_view name) {
  for (std::size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name != name) continue;
    playing_ = static_cast<int>(i);
    timeMicros_ = 0;
    // The next Advance then shows time 0 instead of skipping a whole frame's time.
    fresh_ = true;
    lastPlayed_ = clips[i].name;
    return;
  }
  throw std::logic_error("\"" + Object().Name() + "\" has no clip \"" + std::string(name) + "\"");
}

void Animation::Advance(std::int64_t deltaMicros) {
  if (playing_ < 0) return;
  if (!fresh_) timeMicros_ += deltaMicros;
  fresh_ = false;
  const AnimClip& clip = clips[static_cast<std::size_t>(playing_)];
  const float t = static_cast<float>(timeMicros_) / 1e6f;
  // The last step is applied at exactly the clip's length, so the object ends on the final values
  // even when a frame overshoots.
  if (t >= clip.length) playing_ = -1;
  Apply(clip, t >= clip.length ? clip.length : t);
}

// Keys must be in time order. Outside them the first or last value holds; between (0 s, 0) and (2
// s, 10), 0.5 s gives 2.5.
static float Sample(const std::vector<AnimKey>& keys, float t) {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    const AnimKey& a = keys[i - 1];
    const AnimKey& b = keys[i];
    const float span = b.time - a.time;
    return span <= 0 ? b.value : a.value + (b.value - a.value) * (t - a.time) / span;
  }
  return keys.back().value;
}

void Animation::Apply(const AnimClip& clip, float time) {
  GameObject& o = Object();
  auto* rect = o.GetComponent<UiRect>();
  for (const AnimTrack& track : clip.tracks) {
    const float v = Sample(track.keys, time);
    // Read afresh for each track, or a ScaleY track would undo what ScaleX has just set.
    Vec3 position = o.LocalPosition();
    Vec3 scale = o.LocalScale();
    switch (track.property) {
      case AnimProperty::Opacity:
        if (rect) {
          rect->alpha = v;
        } else if (auto* sprite = o.GetComponent<Sprite>()) {
          sprite->color.a = v;
        }
        break;
      case AnimProperty::PositionX:
        if (rect) rect->anchoredPosition.x = v; else o.SetLocalPosition({v, position.y, position.z});
        break;
      case AnimProperty::PositionY:
        if (rect) rect->anchoredPosition.y = v; else o.SetLocalPosition({position.x, v, position.z});
        break;
      case AnimProperty::ScaleX: o.SetLocalScale({v, scale.y, scale.z}); break;
      case AnimProperty::ScaleY: o.SetLocalScale({scale.x, v, scale.z}); break;
      // The sampled value is interpolated, so keys 0 and 1 switch the object halfway between them.
      case AnimProperty::Active: o.SetActive(v >= 0.5f); break;
    }
  }
}

}  // namespace tt
