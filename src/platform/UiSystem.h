#pragma once
// The interface's side of a frame: lays out canvases, finds what a touch is on,
// turns touches into presses of buttons, slider drags and text-field focus.
#include <functional>

#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"

namespace tt {

class Scene;
class GameObject;
class TextInput;
class Text;

class UiSystem {
 public:
  static constexpr float kSliderBandPoints = 12;

  explicit UiSystem(Scene& scene) : scene_(scene) {}

  void HandleInput(const InputFrame& input);
  // The control pressed last.
  GameObject* Selected() const { return selected_.Get(); }
  // Makes a control the one pressed last, as a press would.
  void Select(GameObject& control) { selected_ = &control; }
  TextInput* Focused() const;
  // Gives a field the focus, taking it from any other.
  void Focus(GameObject& field);
  // The topmost shown element that takes touches under the point, or null.
  GameObject* HitTest(Vec2 screenPixel) const;
  // An element's rectangle in screen pixels (its canvas's, for objects without one).
  Rect ScreenRect(const GameObject& object) const;
  // Where a touch reaches the element: its rectangle, and for a slider also
  // the knob past its ends and a band above and below.
  Rect TouchRect(const GameObject& object) const;
  float ScaleFactor(const GameObject& object) const;
  // The element's canvas has less room than its reference size: a small screen.
  bool Compact(const GameObject& object) const;
  // A text's size in screen pixels, on its object.
  float FontPixels(const GameObject& object, const Text& text) const;
  // Opacity of an element, its own times its parents'.
  float Opacity(const GameObject& object) const;
  // Every shown object of every canvas, in drawing order (later on top).
  void ForEachShown(const std::function<void(GameObject&)>& visit) const;
  void Reset();

 private:
  GameObject* ControlAt(Vec2 screenPixel) const;
  void Press(GameObject& control, Vec2 screenPixel);
  void Drag(Vec2 screenPixel);
  void Release(Vec2 screenPixel);
  void Confirm(const TextInput& field);
  void PressEnterButton();
  bool Uncovered(const GameObject& control) const;
  void FocusHomeField();

  Scene& scene_;
  ObjectRef pressed_;
  ObjectRef selected_;
  ObjectRef focused_;
  // The field that takes the focus when shown; it gets it back after a touch
  // that leaves it uncovered and nothing else focused, so typing is never lost.
  ObjectRef home_;
};

}  // namespace tt
