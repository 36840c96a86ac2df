// SPDX-License-Identifier: MIT
#pragma once
// The interface's side of a frame: lays out canvases, finds what a touch is on,
// turns touches into presses of buttons, slider drags and text-field focus,
// and moves the key focus: Tab and the arrows go from control to control in
// reading order, Enter or Space presses the one in focus.
#include <functional>
#include <vector>

#include "platform/geometry/Math.h"
#include "platform/scene/Input.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/UiHooks.h"

namespace tt {

class Scene;
class GameObject;
class TextInput;
class Text;

class UiSystem : public UiHooks {
 public:
  static constexpr float kSliderBandPoints = 12;

  explicit UiSystem(Scene& scene) : scene_(scene) {}

  void HandleInput(const InputFrame& input) override;
  // The control pressed last.
  GameObject* Selected() const override { return selected_.Get(); }
  // Makes a control the one pressed last, as a press would.
  void Select(GameObject& control) { selected_ = &control; }
  TextInput* Focused() const;
  // Gives a field the focus, taking it from any other.
  void Focus(GameObject& field);
  // The topmost shown element that takes touches under the point, or null.
  GameObject* HitTest(Vec2 screenPixel) const;
  bool Covers(Vec2 screenPixel) const override { return HitTest(screenPixel) != nullptr; }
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
  void Reset() override;

  // The control the keys act on, shown by the focus ring; null when the keys
  // are the game's (after the last control, Tab comes back to the game).
  GameObject* KeyFocus() const;
  // The keys, and Enter, that no control took in this frame: the game's own.
  // None while a text field has the focus.
  const std::vector<Key>& GameKeys() const { return gameKeys_; }
  bool GameEnter() const { return gameEnter_; }
  // A game object the keys have chosen (a card of the hand), ringed while no
  // control has the key focus.
  void SetWorldFocus(GameObject* object);
  GameObject* WorldFocus() const;
  // Every control the keys can reach now (shown, enabled, nothing over it), in
  // reading order: row by row from the top, each row from the left, the
  // controls of one panel together.
  std::vector<GameObject*> KeyControls() const;
  // Presses a button as a tap on it would, the control pressed last then
  // being it; false for anything the keys could not reach now.
  bool PressControl(GameObject& control);

 private:
  void HandleKeys(const InputFrame& input);
  // Takes one key; false when it is left to the game.
  bool TakeKey(Key key);
  void StepKeyFocus(int step);
  void SetKeyFocus(GameObject* control);
  bool PressKeyFocus();
  bool Reachable(const GameObject& control) const;
  GameObject* ControlAt(Vec2 screenPixel) const;
  void Press(GameObject& control, Vec2 screenPixel);
  void Drag(Vec2 screenPixel);
  void Release(Vec2 screenPixel);
  void Confirm(const TextInput& field);
  bool PressEnterButton();
  bool Uncovered(const GameObject& control) const;
  void FocusHomeField();

  Scene& scene_;
  ObjectRef pressed_;
  ObjectRef selected_;
  ObjectRef focused_;
  // The field that takes the focus when shown; it gets it back after a touch
  // that leaves it uncovered and nothing else focused, so typing is never lost.
  ObjectRef home_;
  ObjectRef keyFocus_;
  ObjectRef worldFocus_;
  std::vector<Key> gameKeys_;
  bool gameEnter_ = false;
};

// The scene's interface, which is a UiSystem whenever an Application runs the scene.
UiSystem& Ui(Scene& scene);
const UiSystem& Ui(const Scene& scene);

}  // namespace tt
