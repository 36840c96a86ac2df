// SPDX-License-Identifier: MIT
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/UiRect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"

namespace tt {

// Turns each frame's touches, typing and keys into button presses, slider drags and focus changes,
// and works out where elements lie on the screen. HandleInput drives it: the pointer first, then
// typing and Enter, then the other keys, so that later steps see the focus the earlier ones left.
// Rectangles, opacity and scale are computed on request by walking up the parents, and touches and
// keys share one hit test over the drawing order. Controls are kept between frames as references
// and looked up again before use.
UiSystem& Ui(Scene& scene) { return static_cast<UiSystem&>(scene.Interface()); }
const UiSystem& Ui(const Scene& scene) { return static_cast<const UiSystem&>(scene.Interface()); }

static const Canvas* CanvasOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->Parent()) {
    if (const auto* c = o->GetComponent<Canvas>()) return c;
  }
  return nullptr;
}

float UiSystem::ScaleFactor(const GameObject& object) const {
  const Canvas* canvas = CanvasOf(object);
  return canvas ? canvas->ScaleFactor(scene_.Screen()) : 1.0f;
}

bool UiSystem::Compact(const GameObject& object) const {
  const Canvas* canvas = CanvasOf(object);
  return canvas && canvas->Compact(scene_.Screen());
}

float UiSystem::FontPixels(const GameObject& object, const Text& text) const {
  const float size = text.smallFontSize > 0 && Compact(object) ? text.smallFontSize : text.fontSize;
  return size * ScaleFactor(object);
}

// Works down from the canvas by recursion: the parent's rectangle comes first, then the anchors,
// then size and offset scaled by k. With a parent of 1000x500 at the origin, both anchors and the
// pivot at (0.5, 0), sizeDelta 100x40, anchoredPosition (0, 20) and k = 2, the pivot lands at
// (500, 460) and the result is {400, 380, 200, 80}.
Rect UiSystem::ScreenRect(const GameObject& object) const {
  const ScreenSize screen = scene_.Screen();
  const Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  if (object.GetComponent<Canvas>() || !object.Parent()) return whole;
  const Rect parent = ScreenRect(*object.Parent());
  const auto* rect = object.GetComponent<UiRect>();
  if (!rect) return parent;
  // The compact place replaces the regular one as a whole; no field is merged from the other.
  const UiPlace place = rect->compact && Compact(object) ? *rect->compact : rect->Place();
  const UiPlace* r = &place;
  const float k = ScaleFactor(object);
  // Anchors count upward from the parent's bottom edge; the result is y-down.
  const float bottom = parent.y + parent.height;
  const Vec2 aMin{parent.x + parent.width * r->anchorMin.x, bottom - parent.height * r->anchorMin.y};
  const Vec2 aMax{parent.x + parent.width * r->anchorMax.x, bottom - parent.height * r->anchorMax.y};
  const float width = (aMax.x - aMin.x) + r->sizeDelta.x * k;
  // The lower anchor has the larger y on a y-down screen, so the subtraction runs the other way
  // round than for the width.
  const float height = (aMin.y - aMax.y) + r->sizeDelta.y * k;
  const float pivotX = aMin.x + (aMax.x - aMin.x) * r->pivot.x + r->anchoredPosition.x * k;
  const float pivotY = aMin.y + (aMax.y - aMin.y) * r->pivot.y - r->anchoredPosition.y * k;
  return {pivotX - width * r->pivot.x, pivotY - height * (1 - r->pivot.y), width, height};
}

float UiSystem::Opacity(const GameObject& object) const {
  float alpha = 1;
  for (const GameObject* o = &object; o; o = o->Parent()) {
    if (const auto* r = o->GetComponent<UiRect>()) alpha *= r->alpha;
  }
  return alpha;
}

// An inactive object hides its whole subtree. A parent is visited before its children, which puts
// the children on top of it.
static void VisitShown(GameObject& object, const std::function<void(GameObject&)>& visit) {
  if (!object.ActiveInHierarchy()) return;
  visit(object);
  for (GameObject* child : object.Children()) VisitShown(*child, visit);
}

void UiSystem::ForEachShown(const std::function<void(GameObject&)>& visit) const {
  std::vector<std::pair<int, GameObject*>> canvases;
  for (GameObject* root : scene_.Roots()) {
    if (const auto* c = root->GetComponent<Canvas>(); c && root->ActiveInHierarchy()) {
      canvases.emplace_back(c->sortOrder, root);
    }
  }
  // The sort must be stable: canvases of equal sortOrder keep the order of the scene's roots, so
  // drawing and hit testing do not flicker between them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [order, root] : canvases) VisitShown(*root, visit);
}

// A control that is enabled but not interactable still takes the touch, so the tap does not fall
// through to what lies behind it. An image counts only while some of it can be seen.
static bool TakesTouches(const GameObject& object, float opacity) {
  if (const auto* b = object.GetComponent<Button>(); b && b->Enabled()) return true;
  if (const auto* s = object.GetComponent<Slider>(); s && s->Enabled()) return true;
  if (const auto* t = object.GetComponent<TextInput>(); t && t->Enabled()) return true;
  const auto* image = object.GetComponent<Image>();
  return image && image->Enabled() && image->blocksTouches && image->color.a * opacity > 0;
}

Rect UiSystem::TouchRect(const GameObject& object) const {
  const Rect r = ScreenRect(object);
  if (!object.GetComponent<Slider>()) return r;
  // The whole knob, which overhangs the ends by half its width, and a band a
  // finger's tip above and below the track.
  const float overhang = r.height / 2;
  const float band = kSliderBandPoints * scene_.Screen().pointScale;
  return {r.x - overhang, r.y - band, r.width + 2 * overhang, r.height + 2 * band};
}

GameObject* UiSystem::HitTest(Vec2 screenPixel) const {
  GameObject* top = nullptr;
  // Objects come in drawing order, so each later match overwrites the earlier one and the last is
  // the topmost.
  ForEachShown([&](GameObject& o) {
    // A canvas's own rectangle is the whole screen; counted here, it could take touches
    // everywhere.
    if (o.GetComponent<Canvas>()) return;
    if (TakesTouches(o, Opacity(o)) && TouchRect(o).Contains(screenPixel)) top = &o;
  });
  return top;
}

// Climbs from the element hit to the nearest enabled control, so a touch on a picture inside a
// button finds the button. A control that is not interactable ends the climb with null instead of
// passing the touch to a parent.
GameObject* UiSystem::ControlAt(Vec2 screenPixel) const {
  for (GameObject* o = HitTest(screenPixel); o; o = o->Parent()) {
    if (const auto* b = o->GetComponent<Button>(); b && b->Enabled()) return b->interactable ? o : nullptr;
    if (const auto* s = o->GetComponent<Slider>(); s && s->Enabled()) return s->interactable ? o : nullptr;
    if (const auto* t = o->GetComponent<TextInput>(); t && t->Enabled()) return o;
  }
  return nullptr;
}

TextInput* UiSystem::Focused() const {
  GameObject* o = focused_.Get();
  return o && o->ActiveInHierarchy() ? o->GetComponent<TextInput>() : nullptr;
}

void UiSystem::Focus(GameObject& field) {
  auto* input = field.GetComponent<TextInput>();
  if (!input) return;
  // The old field is cleared before the new one is set, so focusing the same field again leaves it
  // focused.
  if (TextInput* f = Focused()) f->focused = false;
  input->focused = true;
  focused_ = &field;
  if (input->focusWhenShown) home_ = &field;
}

void UiSystem::Press(GameObject& control, Vec2 screenPixel) {
  pressed_ = &control;
  selected_ = &control;
  // The knob jumps to the touched point at once, without waiting for the finger to move.
  if (control.GetComponent<Slider>()) Drag(screenPixel);
}

void UiSystem::Drag(Vec2 screenPixel) {
  GameObject* o = pressed_.Get();
  if (!o || !o->ActiveInHierarchy()) return;
  auto* slider = o->GetComponent<Slider>();
  if (!slider) return;
  const Rect r = ScreenRect(*o);
  // Guards the division below.
  if (r.width <= 0) return;
  // Measured on the track itself, not the wider touch area: with the track at x = 100 and 200
  // wide, a touch at 150 gives 0.25, and one at 95, on the overhang, is held at 0.
  slider->SetFraction(std::clamp((screenPixel.x - r.x) / r.width, 0.0f, 1.0f));
}

void UiSystem::Release(Vec2 screenPixel) {
  // The reference is cleared before anything else, so an early return leaves no stale press behind
  // and code run by the button finds none in progress.
  GameObject* o = std::exchange(pressed_, ObjectRef{}).Get();
  if (!o || !o->ActiveInHierarchy()) return;
  auto* button = o->GetComponent<Button>();
  // Lifting the finger elsewhere cancels the press, and so does the button being covered or
  // ceasing to be interactable while it was held.
  if (button && ControlAt(screenPixel) == o) {
    button->Press();
  }
}

void UiSystem::HandleInput(const InputFrame& input) {
  gameKeys_.clear();
  gameEnter_ = false;
  // A control hidden or covered since (its dialog closed, another opened) loses the ring.
  if (GameObject* f = keyFocus_.Get(); f && !Reachable(*f)) keyFocus_ = {};
  if (input.touchBegan) {
    // A pointer at work needs no ring; the keys take it up again with Tab.
    keyFocus_ = {};
    GameObject* control = ControlAt(input.touchPosition);
    if (TextInput* f = Focused()) f->focused = false;
    focused_ = {};
    if (control) {
      if (control->GetComponent<TextInput>()) Focus(*control);
      Press(*control, input.touchPosition);
    }
  } else if (input.touchHeld) {
    Drag(input.touchPosition);
  }
  // Not an else branch: a touch that begins and ends within one frame must still count as a tap.
  if (input.touchEnded) Release(input.touchPosition);
  if (TextInput* field = Focused()) {
    for (int i = 0; i < input.backspaces; ++i) field->Backspace();
    if (!input.typedText.empty()) field->Type(input.typedText);
    if (input.enterPressed) Confirm(*field);
  } else if (input.enterPressed && !PressKeyFocus() && !PressEnterButton()) {
    gameEnter_ = true;
  }
  HandleKeys(input);
  // Runs after the release and the keys, so the home field takes the focus only if neither of them
  // left a field focused.
  if (input.touchEnded && !Focused()) FocusHomeField();
}

// The topmost shown button that Enter presses, when nothing covers it.
bool UiSystem::PressEnterButton() {
  GameObject* found = nullptr;
  ForEachShown([&](GameObject& o) {
    if (const auto* b = o.GetComponent<Button>(); b && b->Enabled() && b->pressedByEnter) found = &o;
  });
  // Only the topmost candidate is tried; when a dialog covers it, no button further down is
  // pressed in its place.
  if (!found || !Uncovered(*found)) return false;
  selected_ = found;
  found->GetComponent<Button>()->Press();
  return true;
}

void UiSystem::HandleKeys(const InputFrame& input) {
  for (const Key key : input.keys) {
    // Focused is asked after TakeKey, which may have moved the focus. A field focused by touch has
    // no key focus, so TakeKey refuses its arrows, and the second test is what keeps them from the
    // game.
    if (!TakeKey(key) && !Focused()) gameKeys_.push_back(key);
  }
}

// Tab always moves the focus; the arrows move it from a button, and change a
// slider's value; the rest is for the game unless a text field has the focus.
bool UiSystem::TakeKey(Key key) {
  if (key == Key::Tab || key == Key::BackTab) {
    StepKeyFocus(key == Key::Tab ? 1 : -1);
    return true;
  }
  GameObject* focus = KeyFocus();
  if (!focus) return false;
  if (auto* slider = focus->GetComponent<Slider>(); slider && (key == Key::Left || key == Key::Right)) {
    const float range = slider->maxValue - slider->minValue;
    // A slider from 0 to 1 moves by 0.1 and one from 0 to 5 by 1; whole numbers step by 1 whatever
    // the range.
    const float step = slider->wholeNumbers || range >= 2 ? 1 : range / 10;
    slider->SetValue(slider->Value() + (key == Key::Left ? -step : step));
    return true;
  }
  if (focus->GetComponent<TextInput>()) {
    if (key == Key::Up || key == Key::Down) StepKeyFocus(key == Key::Up ? -1 : 1);
    return true;  // the rest is the field's typing
  }
  switch (key) {
    case Key::Left:
    case Key::Up: StepKeyFocus(-1); return true;
    case Key::Right:
    case Key::Down: StepKeyFocus(1); return true;
    case Key::Space: return PressKeyFocus();
    default: return false;
  }
}

// A control that a dialog has covered since, or that has gone, has the focus no more.
GameObject* UiSystem::KeyFocus() const {
  GameObject* f = keyFocus_.Get();
  return f && Reachable(*f) ? f : nullptr;
}

void UiSystem::SetWorldFocus(GameObject* object) { worldFocus_ = object; }

GameObject* UiSystem::WorldFocus() const {
  GameObject* f = worldFocus_.Get();
  return f && f->ActiveInHierarchy() ? f : nullptr;
}

// What the keys may act on follows what a tap could do: shown, enabled, interactable where the
// control has that flag, and not covered.
bool UiSystem::Reachable(const GameObject& control) const {
  if (!control.ActiveInHierarchy()) return false;
  if (const auto* b = control.GetComponent<Button>(); b && !(b->Enabled() && b->interactable)) return false;
  if (const auto* s = control.GetComponent<Slider>(); s && !(s->Enabled() && s->interactable)) return false;
  if (const auto* t = control.GetComponent<TextInput>(); t && !t->Enabled()) return false;
  return Uncovered(control);
}

std::vector<GameObject*> UiSystem::KeyControls() const {
  std::vector<GameObject*> controls;
  ForEachShown([&](GameObject& o) {
    if (!o.GetComponent<Button>() && !o.GetComponent<Slider>() && !o.GetComponent<TextInput>()) return;
    const Rect r = ScreenRect(o);
    if (r.width > 0 && r.height > 0 && Reachable(o)) controls.push_back(&o);
  });
  std::stable_sort(controls.begin(), controls.end(), [this](const GameObject* a, const GameObject* b) {
    return ScreenRect(*a).Centre().y < ScreenRect(*b).Centre().y;
  });
  // Controls whose middles lie within half a height of the row's first make one row.
  for (std::size_t row = 0; row < controls.size();) {
    const Rect first = ScreenRect(*controls[row]);
    std::size_t end = row + 1;
    while (end < controls.size() && ScreenRect(*controls[end]).Centre().y - first.Centre().y < first.height / 2) ++end;
    std::stable_sort(controls.begin() + static_cast<std::ptrdiff_t>(row), controls.begin() + static_cast<std::ptrdiff_t>(end),
                     [this](const GameObject* a, const GameObject* b) { return ScreenRect(*a).x < ScreenRect(*b).x; });
    row = end;
  }
  // The controls of one panel stay together, the panels in the order of their
  // first control: a tray's switches are not interleaved with the page beside it.
  std::vector<GameObject*> grouped;
  grouped.reserve(controls.size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const GameObject* group = controls[i]->Parent();
    // An earlier control with the same parent means the group has been added already. The order
    // A1, B1, A2 becomes A1, A2, B1.
    if (std::any_of(controls.begin(), controls.begin() + static_cast<std::ptrdiff_t>(i),
                    [group](const GameObject* c) { return c->Parent() == group; })) {
      continue;
    }
    for (std::size_t j = i; j < controls.size(); ++j) {
      if (controls[j]->Parent() == group) grouped.push_back(controls[j]);
    }
  }
  return grouped;
}

// One step along the controls; a step past either end comes back to the game.
void UiSystem::StepKeyFocus(int step) {
  const std::vector<GameObject*> controls = KeyControls();
  // Without a key focus the search is for null, which is not in the list, so the step starts from
  // the game's stop. With three controls, a step forward from the last goes 2, 3, then -1; a step
  // back from -1 gives -2, then 2.
  const auto at = std::find(controls.begin(), controls.end(), KeyFocus());
  const auto count = static_cast<std::ptrdiff_t>(controls.size());
  // The game's own stop sits at -1, before the first control and after the last.
  std::ptrdiff_t index = at == controls.end() ? -1 : at - controls.begin();
  index += step;
  if (index < -1) index = count - 1;
  if (index >= count) index = -1;
  SetKeyFocus(index < 0 ? nullptr : controls[static_cast<std::size_t>(index)]);
}

// Keeps the typing focus in line with the key focus: a text field reached by key takes the typing,
// and moving to another control or to the game ends it.
void UiSystem::SetKeyFocus(GameObject* control) {
  keyFocus_ = control;
  if (control && control->GetComponent<TextInput>()) {
    Focus(*control);
  } else if (TextInput* f = Focused()) {
    f->focused = false;
    focused_ = {};
  }
}

bool UiSystem::PressKeyFocus() {
  GameObject* focus = KeyFocus();
  return focus && PressControl(*focus);
}

bool UiSystem::PressControl(GameObject& control) {
  auto* button = control.GetComponent<Button>();
  if (!button || !Reachable(control)) return false;
  selected_ = &control;
  button->Press();
  return true;
}

bool UiSystem::Uncovered(const GameObject& control) const {
  // Only the centre is tested. The element hit there may be a child of the control, such as its
  // picture, hence the climb through the parents.
  for (const GameObject* o = HitTest(ScreenRect(control).Centre()); o; o = o->Parent()) {
    if (o == &control) return true;
  }
  return false;
}

void UiSystem::FocusHomeField() {
  GameObject* field = home_.Get();
  if (field && field->ActiveInHierarchy() && Uncovered(*field)) Focus(*field);
}

// Enter does what a tap on the field's confirm button would, while that is shown.
void UiSystem::Confirm(const TextInput& field) {
  GameObject* button = field.confirm.Get();
  if (!button || !button->ActiveInHierarchy()) return;
  auto* press = button->GetComponent<Button>();
  if (!press || !press->Enabled()) return;
  selected_ = button;
  press->Press();
}

void UiSystem::Reset() {
  pressed_ = {};
  selected_ = {};
  focused_ = {};
  home_ = {};
  keyFocus_ = {};
  worldFocus_ = {};
}

}  // namespace tt
