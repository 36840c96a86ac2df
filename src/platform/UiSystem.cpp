/*
 * Turns each frame's input into button presses, slider changes and text edits, and works out where
 * elements lie on the screen. Nothing about layout is cached: rectangles, scale and opacity are
 * recomputed by climbing the parents at every query. A touch goes through HitTest, which walks the
 * shown objects in drawing order, then ControlAt, which climbs from the hit to the control that
 * owns it. The pressed, selected, focused and home references persist between frames, so they are
 * looked up again and checked before input acts on them.
 */
#include "platform/UiSystem.h"

#include <algorithm>
#include <vector>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/TextInput.h"
#include "platform/UiRect.h"

namespace tt {

// The nearest canvas wins, counting the object itself. Callers must handle null: without a canvas
// the scale is 1 and the layout is not compact.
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
  // A smallFontSize of 0 means there is no compact size. With fontSize 24, smallFontSize 30 and
  // scale 0.5, a compact canvas gives 15 pixels and a roomy one 12.
  const float size = text.smallFontSize > 0 && Compact(object) ? text.smallFontSize : text.fontSize;
  return size * ScaleFactor(object);
}

Rect UiSystem::ScreenRect(const GameObject& object) const {
  const ScreenSize screen = scene_.Screen();
  const Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  // Ends the recursion: a canvas or a root fills the screen, whatever UiRect it may carry.
  if (object.GetComponent<Canvas>() || !object.Parent()) return whole;
  const Rect parent = ScreenRect(*object.Parent());
  const auto* rect = object.GetComponent<UiRect>();
  if (!rect) return parent;
  const UiPlace place = rect->compact && Compact(object) ? *rect->compact : rect->Place();
  const UiPlace* r = &place;
  const float k = ScaleFactor(object);
  // Anchors count upward from the parent's bottom edge; the result is y-down.
  const float bottom = parent.y + parent.height;
  const Vec2 aMin{parent.x + parent.width * r->anchorMin.x, bottom - parent.height * r->anchorMin.y};
  const Vec2 aMax{parent.x + parent.width * r->anchorMax.x, bottom - parent.height * r->anchorMax.y};
  const float width = (aMax.x - aMin.x) + r->sizeDelta.x * k;
  // In y-down pixels the upper anchor has the smaller y, hence the reversed subtraction. Equal
  // anchors leave just the scaled sizeDelta.
  const float height = (aMin.y - aMax.y) + r->sizeDelta.y * k;
  const float pivotX = aMin.x + (aMax.x - aMin.x) * r->pivot.x + r->anchoredPosition.x * k;
  const float pivotY = aMin.y + (aMax.y - aMin.y) * r->pivot.y - r->anchoredPosition.y * k;
  // pivot.y counts from the bottom, so the top edge lies 1 - pivot.y of the height above the
  // pivot. In a parent 100 high at y 0, with anchors and pivot at the bottom, sizeDelta.y 20,
  // anchoredPosition.y 10 and scale 1, pivotY is 90 and the rectangle runs from 70 to 90.
  return {pivotX - width * r->pivot.x, pivotY - height * (1 - r->pivot.y), width, height};
}

float UiSystem::Opacity(const GameObject& object) const {
  float alpha = 1;
  for (const GameObject* o = &object; o; o = o->Parent()) {
    if (const auto* r = o->GetComponent<UiRect>()) alpha *= r->alpha;
  }
  return alpha;
}

// Parents come before their children, so children draw on top. An inactive object cuts off its
// whole subtree.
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
  // The sort must be stable: canvases with equal sortOrder keep the order of the scene's roots,
  // which decides both drawing and touches.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [order, root] : canvases) VisitShown(*root, visit);
}

// A control that is not interactable still takes the touch, so it shields what lies beneath it. An
// image does so only while its combined opacity is above zero.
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
  // A 200 by 20 slider at x 100 reaches from 90 to 310; with pointScale 2 the band is 24, making
  // it 68 high.
  return {r.x - overhang, r.y - band, r.width + 2 * overhang, r.height + 2 * band};
}

GameObject* UiSystem::HitTest(Vec2 screenPixel) const {
  GameObject* top = nullptr;
  ForEachShown([&](GameObject& o) {
    // A canvas object's rectangle is the whole screen, so it is left out as a target. Later hits
    // overwrite earlier ones, which leaves the topmost.
    if (o.GetComponent<Canvas>()) return;
    if (TakesTouches(o, Opacity(o)) && TouchRect(o).Contains(screenPixel)) top = &o;
  });
  return top;
}

// The first enabled control on the way up decides, so a touch on a button's child image finds the
// button. A button or slider that is not interactable ends the search with null instead of passing
// the touch to a parent.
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
  // The old flag is cleared before the new one is set, so focusing the same field again leaves it
  // focused.
  if (TextInput* f = Focused()) f->focused = false;
  input->focused = true;
  focused_ = &field;
  if (input->focusWhenShown) home_ = &field;
}

void UiSystem::Press(GameObject& control, Vec2 screenPixel) {
  pressed_ = &control;
  selected_ = &control;
  // Moves the slider to the touch at once, before any movement.
  if (control.GetComponent<Slider>()) Drag(screenPixel);
}

void UiSystem::Drag(Vec2 screenPixel) {
  GameObject* o = pressed_.Get();
  if (!o || !o->ActiveInHierarchy()) return;
  auto* slider = o->GetComponent<Slider>();
  if (!slider) return;
  const Rect r = ScreenRect(*o);
  if (r.width <= 0) return;
  // Measured on the track, not on the wider TouchRect, so touches on the overhang clamp to an end.
  // For a track at x 100, 200 wide, a touch at 150 gives 0.25 and one at 95 gives 0.
  slider->SetFraction(std::clamp((screenPixel.x - r.x) / r.width, 0.0f, 1.0f));
}

void UiSystem::Release(Vec2 screenPixel) {
  // Cleared before the button runs, so its action finds no control still held. The press counts
  // only if the finger lifts over the same control.
  GameObject* o = std::exchange(pressed_, ObjectRef{}).Get();
  if (!o || !o->ActiveInHierarchy()) return;
  auto* button = o->GetComponent<Button>();
  if (button && ControlAt(screenPixel) == o) {
    button->Press();
  }
}

void UiSystem::HandleInput(const InputFrame& input) {
  if (input.touchBegan) {
    GameObject* control = ControlAt(input.touchPosition);
    // Must come before focused_ is emptied, because Focused() finds the field through it.
    if (TextInput* f = Focused()) f->focused = false;
    focused_ = {};
    if (control) {
      if (control->GetComponent<TextInput>()) Focus(*control);
      Press(*control, input.touchPosition);
    }
  } else if (input.touchHeld) {
    Drag(input.touchPosition);
  }
  // Tested apart from touchBegan, so a tap that starts and ends within one frame still presses its
  // button.
  if (input.touchEnded) Release(input.touchPosition);
  if (TextInput* field = Focused()) {
    // Backspaces apply before the frame's typed text, and Enter comes last so that confirming sees
    // the finished value.
    for (int i = 0; i < input.backspaces; ++i) field->Backspace();
    if (!input.typedText.empty()) field->Type(input.typedText);
    if (input.enterPressed) Confirm(*field);
  } else if (input.enterPressed) {
    PressEnterButton();
  }
  if (input.touchEnded && !Focused()) FocusHomeField();
}

// The topmost shown button that Enter presses, when nothing covers it.
void UiSystem::PressEnterButton() {
  GameObject* found = nullptr;
  ForEachShown([&](GameObject& o) {
    if (const auto* b = o.GetComponent<Button>(); b && b->Enabled() && b->pressedByEnter) found = &o;
  });
  if (!found || !Uncovered(*found)) return;
  selected_ = found;
  found->GetComponent<Button>()->Press();
}

bool UiSystem::Uncovered(const GameObject& control) const {
  // Only the centre point is tested. A hit on a child of the control counts as uncovered, while no
  // hit at all counts as covered.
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
  // Works without a hit test, so unlike PressEnterButton it also presses a button that something
  // covers.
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
}

}  // namespace tt
