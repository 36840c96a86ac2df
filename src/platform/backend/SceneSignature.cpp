// SPDX-License-Identifier: MIT
#include "platform/backend/SceneSignature.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiSystem.h"

namespace tt {

namespace {

// FNV-1a, fed field by field.
class Hasher {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    // The result depends on byte order, and the unsigned multiplication wraps by design.
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void Add(const T& v) {
    // Hashes the value's raw bytes, so T must be plain data without pointers or padding, or equal
    // values could hash differently.
    Bytes(&v, sizeof v);
  }
  void Add(std::string_view s) {
    // The length goes in first to keep neighbouring strings apart: "ab" then "c" must not equal
    // "a" then "bc".
    Add(s.size());
    Bytes(s.data(), s.size());
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ull;
};

// Places and turns as they land on the screen, to a quarter of a pixel and a
// tenth of a degree: a motion that eases towards its end forever (the back
// objects' stack) stops asking for new frames once its steps no longer show.
std::int64_t Quantum(float value, float steps) { return static_cast<std::int64_t>(std::lround(value * steps)); }

void AddSprite(Hasher& h, const Camera& camera, const GameObject& o, const Sprite& s) {
  h.Add(o.Serial());
  const Vec3 p = o.Position();
  const Vec2 onScreen = camera.WorldToScreen({p.x, p.y});
  // In quarter pixels, 10.05 and 10.1 both round to 40 and count as the same place, while 10.2
  // becomes 41.
  h.Add(Quantum(onScreen.x, 4));
  h.Add(Quantum(onScreen.y, 4));
  h.Add(Quantum(o.Rotation().Degrees(), 10));
  const Vec3 scale = o.LossyScale();
  // The size is hashed as it appears in pixels, so a change in the camera's pixels per unit alters
  // the signature too.
  h.Add(Quantum(scale.x * s.size.x * camera.PixelsPerUnit(), 4));
  h.Add(Quantum(scale.y * s.size.y * camera.PixelsPerUnit(), 4));
  // The explicit view picks the overload that reads characters; a string object passed directly
  // would match the template and have its own bytes hashed.
  h.Add(std::string_view(s.picture.name));
  h.Add(s.size);
  h.Add(s.drawingOrder);
  h.Add(s.color);
  h.Add(s.dimmed);
}

void AddInterface(Hasher& h, const UiSystem& ui, const GameObject& o) {
  h.Add(o.Serial());
  const Rect r = ui.ScreenRect(o);
  for (const float edge : {r.x, r.y, r.width, r.height}) h.Add(Quantum(edge, 4));
  h.Add(ui.Opacity(o));
  if (const auto* image = o.GetComponent<Image>(); image && image->Enabled()) {
    h.Add(std::string_view(image->picture.name));
    h.Add(image->color);
  }
  if (const auto* text = o.GetComponent<Text>(); text && text->Enabled()) {
    h.Add(std::string_view(text->text));
    h.Add(text->fontSize);
    h.Add(text->color);
    h.Add(text->align);
    h.Add(text->bold);
  }
  if (const auto* slider = o.GetComponent<Slider>(); slider && slider->Enabled()) h.Add(slider->Fraction());
  // Only the focus is added here, since a field writes its characters to a Text, which is hashed
  // as such.
  if (const auto* input = o.GetComponent<TextInput>(); input && input->Enabled()) h.Add(input->focused);
}

}  // namespace

std::uint64_t SceneSignature(const Scene& scene) {
  Hasher h;
  h.Add(scene.Screen());
  for (const GameObject* o : scene.Objects()) {
    // Hidden objects add nothing, so showing or hiding a sprite changes the signature through its
    // presence alone.
    if (!o->ActiveInHierarchy()) continue;
    if (const auto* s = o->GetComponent<Sprite>(); s && s->Enabled()) AddSprite(h, scene.MainCamera(), *o, *s);
  }
  // Visits in drawing order, so swapping two overlapping canvases also yields a new value.
  Ui(scene).ForEachShown([&](GameObject& o) { AddInterface(h, Ui(scene), o); });
  return h.Value();
}

}  // namespace tt
