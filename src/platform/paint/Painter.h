// SPDX-License-Identifier: MIT
#pragma once
// Backend-neutral painting of one picture, W x H pixels, y downward from the
// top-left corner. The game's art is written against this, so the pictures can
// be made by any backend (or checked in tests) without the game knowing how.
#include <span>
#include <string_view>

#include "platform/geometry/Math.h"

namespace tt {

// A solid colour or a gradient between two colours; gradients are given in the
// picture's pixel coordinates.
struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Color from;
  Color to;
  Vec2 start;  // linear: where `from` is; radial: the centre
  Vec2 end;    // linear: where `to` is; radial: end.x is the radius of `to`

  Paint() = default;
  Paint(Color c) : from(c), to(c) {}  // NOLINT: a colour paints itself
  static Paint Linear(Vec2 a, Color ca, Vec2 b, Color cb) { return {Kind::Linear, ca, cb, a, b}; }
  static Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return {Kind::Radial, inner, outer, centre, {radius, 0}};
  }

 private:
  Paint(Kind k, Color f, Color t, Vec2 s, Vec2 e) : kind(k), from(f), to(t), start(s), end(e) {}
};

enum class TextAnchor { TopLeft, Top, Centre, Bottom, Left, Right };

struct TextStyle {
  float size = 40;  // pixels of the font's em
  bool bold = false;
  bool serif = false;
  // The point given to Text is this place on the ink's bounding box.
  TextAnchor anchor = TextAnchor::Centre;
  float widthScale = 1;  // squeezes wide strings such as "10"
  float rotationDegrees = 0;  // clockwise on the picture, about the anchor point
};

class Painter {
 public:
  virtual ~Painter() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Shapes are anti-aliased over `feather` pixels; a wide feather makes a soft
  // glow or shadow.
  virtual void FillRect(Rect r, const Paint& paint) = 0;
  virtual void FillRoundedRect(Rect r, float radius, const Paint& paint, float feather = 1) = 0;
  virtual void StrokeRoundedRect(Rect r, float radius, float width, const Paint& paint) = 0;
  virtual void FillCircle(Vec2 centre, float radius, const Paint& paint, float feather = 1) = 0;
  virtual void StrokeCircle(Vec2 centre, float radius, float width, const Paint& paint) = 0;
  // Any simple polygon, convex or not (non-zero winding).
  virtual void FillPolygon(std::span<const Vec2> points, const Paint& paint, float feather = 1) = 0;
  // A stroke with round ends.
  virtual void Line(Vec2 a, Vec2 b, float width, const Paint& paint) = 0;
  virtual void Text(std::string_view text, Vec2 at, const TextStyle& style, const Paint& paint) = 0;
};

}  // namespace tt
