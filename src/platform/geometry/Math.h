// SPDX-License-Identifier: MIT
#pragma once
// Small value types of the table's geometry: scene units, x right, y up.
#include <cmath>

namespace tt {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(Vec3, Vec3) = default;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
  float SquaredLength() const { return x * x + y * y + z * z; }
  float Length() const { return std::sqrt(SquaredLength()); }
};

inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

// Moves current towards target by at most maxDelta, landing exactly on it when closer.
inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  const Vec3 d = target - current;
  const float squared = d.SquaredLength();
  if (squared == 0 || squared <= maxDelta * maxDelta) return target;
  return current + d * (maxDelta / std::sqrt(squared));
}

// A rotation about the z axis, kept as the unit quaternion (0, 0, z, w) so that
// interpolating two rotations is the exact normalised linear interpolation.
struct Quat {
  float z = 0;
  float w = 1;
  friend bool operator==(Quat, Quat) = default;

  static Quat FromDegrees(float degrees) {
    const double half = degrees * 3.14159265358979323846 / 360.0;
    return {static_cast<float>(std::sin(half)), static_cast<float>(std::cos(half))};
  }
  float Degrees() const {
    return static_cast<float>(2.0 * std::atan2(z, w) * 180.0 / 3.14159265358979323846);
  }
  friend Quat operator*(Quat a, Quat b) { return {a.w * b.z + a.z * b.w, a.w * b.w - a.z * b.z}; }
  Quat Inverse() const { return {-z, w}; }
  Vec2 Rotate(Vec2 v) const {
    const float c = w * w - z * z;
    const float s = 2 * w * z;
    return {c * v.x - s * v.y, s * v.x + c * v.y};
  }
  // Normalised linear interpolation along the shorter way; t is clamped to [0, 1].
  static Quat Nlerp(Quat a, Quat b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    if (a.z * b.z + a.w * b.w < 0) b = {-b.z, -b.w};
    Quat r{a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    const float length = std::sqrt(r.z * r.z + r.w * r.w);
    return length > 0 ? Quat{r.z / length, r.w / length} : Quat{};
  }
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  friend bool operator==(Color, Color) = default;
};

struct ScreenSize {
  int width = 1920;
  int height = 1080;
  // Screen pixels to a point (a CSS pixel in a browser): 1 on most desktops,
  // 2 to 3 on a phone. What a finger can hit is counted in points.
  float pointScale = 1;
  friend bool operator==(ScreenSize, ScreenSize) = default;
};

// A rectangle in screen pixels, y downward from the top-left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace tt
