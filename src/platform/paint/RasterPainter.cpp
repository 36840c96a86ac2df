// SPDX-License-Identifier: MIT
#include "platform/paint/RasterPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tt {

namespace {

// Paints shapes by giving one fill loop a signed distance in raster pixels, which it turns into
// coverage and blends with the paint's colour. The painter's methods first bring positions, radii
// and widths to raster scale through On, so the helpers need not know the scale. Text takes
// another path: a glyph mask is rendered at its scaled size, and raster pixels around the anchor
// are mapped back into it and sampled. Both paths take their colour from a Shader built on the
// scaled paint and clip their loops to the raster before blending.
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Length(float x, float y) { return std::sqrt(x * x + y * y); }

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Premultiplied(const Color& c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

// The premultiplied colour of a paint at a point.
class Shader {
 public:
  explicit Shader(const Paint& p) : paint_(p), solid_(Premultiplied(p.from)) {
    const float dx = p.end.x - p.start.x, dy = p.end.y - p.start.y;
    lengthSquared_ = dx * dx + dy * dy;
  }
  Color At(Vec2 q) const {
    switch (paint_.kind) {
      case Paint::Kind::Solid: return solid_;
      case Paint::Kind::Linear: {
        // With start and end on one point the division below would be by zero, so the from colour
        // stands in.
        if (lengthSquared_ <= 0) return solid_;
        // Projects q onto the line from start to end: from (0, 0) to (10, 0), the point (2.5, 7)
        // gives 25 / 100 = 0.25.
        const float t = ((q.x - paint_.start.x) * (paint_.end.x - paint_.start.x) +
                         (q.y - paint_.start.y) * (paint_.end.y - paint_.start.y)) / lengthSquared_;
        return Premultiplied(Mix(paint_.from, paint_.to, Clamp01(t)));
      }
      case Paint::Kind::Radial: {
        // A radial paint keeps its radius in end.x, which is why On scales that number by itself
        // instead of mapping end as a point.
        const float radius = paint_.end.x;
        if (radius <= 0) return solid_;
        const float t = Length(q.x - paint_.start.x, q.y - paint_.start.y) / radius;
        return Premultiplied(Mix(paint_.from, paint_.to, Clamp01(t)));
      }
    }
    return solid_;
  }

 private:
  Paint paint_;
  Color solid_;
  float lengthSquared_ = 0;
};

// Fills the pixels of bounds by coverage from a signed distance (negative inside).
template <class DistanceFn>
void FillDistance(Raster& raster, Rect bounds, DistanceFn distance, const Paint& paint, float feather) {
  const Shader shader(paint);
  // Coverage divides by feather, so a hard edge still needs a small positive width.
  feather = std::max(feather, 0.01f);
  const float pad = feather;
  const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x - pad)));
  const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y - pad)));
  const int x1 = std::min(raster.Width(), static_cast<int>(std::ceil(bounds.x + bounds.width + pad)));
  const int y1 = std::min(raster.Height(), static_cast<int>(std::ceil(bounds.y + bounds.height + pad)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec2 q{x + 0.5f, y + 0.5f};
      // The ramp is one feather wide and centred on the edge: with feather 1, distances -0.5, 0
      // and 0.5 give coverage 1, 0.5 and 0.
      const float coverage = Clamp01(0.5f - distance(q) / feather);
      if (coverage > 0) raster.Blend(x, y, shader.At(q), coverage);
    }
  }
}

float RoundedRectDistance(Rect r, float radius, Vec2 q) {
  // A corner cannot be rounder than half the shorter side: a 20 by 10 rectangle takes a radius of
  // at most 5.
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
  const Vec2 c = r.Centre();
  const float qx = std::fabs(q.x - c.x) - (r.width / 2 - radius);
  const float qy = std::fabs(q.y - c.y) - (r.height / 2 - radius);
  // The first term measures from the corner centres outwards, the second applies inside them. At
  // the centre of a 20 by 10 rectangle with radius 2, qx is -8 and qy is -3, giving 0 - 3 - 2 =
  // -5, the depth below the nearest edge.
  return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SegmentDistance(Vec2 a, Vec2 b, Vec2 q) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float lengthSquared = dx * dx + dy * dy;
  // Clamping t measures past either end from the end point itself, which gives lines round ends. A
  // segment of no length acts as a point.
  const float t = lengthSquared > 0 ? Clamp01(((q.x - a.x) * dx + (q.y - a.y) * dy) / lengthSquared) : 0;
  return Length(q.x - (a.x + t * dx), q.y - (a.y + t * dy));
}

// Counts the edges to the right of q that cross its height, plus one for rising y and minus one
// for falling; a result other than zero means inside. Each edge includes its lower y and excludes
// its upper one, so a vertex shared by two edges is not counted twice.
int Winding(std::span<const Vec2> points, Vec2 q) {
  int winding = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    const float side = (b.x - a.x) * (q.y - a.y) - (q.x - a.x) * (b.y - a.y);
    if (a.y <= q.y && b.y > q.y && side > 0) ++winding;
    if (a.y > q.y && b.y <= q.y && side < 0) --winding;
  }
  return winding;
}

// Needs at least one point, as it reads points[0]; FillPolygon turns away fewer than three and
// Line passes two.
Rect Bounds(std::span<const Vec2> points) {
  float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (Vec2 p : points) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Rect Grow(Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// The tight box of the inked pixels of a mask.
Rect InkBox(const GlyphMask& mask) {
  int minX = mask.width, minY = mask.height, maxX = -1, maxY = -1;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      // Fainter pixels do not widen the box, so they cannot shift the anchor, but Text still
      // samples and paints them.
      if (mask.coverage[static_cast<std::size_t>(y) * mask.width + x] < 8) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return {};
  // Both limits are inclusive, hence the added one: ink in columns 3 to 7 is 5 wide.
  return {static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX + 1),
          static_cast<float>(maxY - minY + 1)};
}

// Where the anchor lies on the ink box, as a fraction of its size.
Vec2 AnchorFraction(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::TopLeft: return {0, 0};
    case TextAnchor::Top: return {0.5f, 0};
    case TextAnchor::Centre: return {0.5f, 0.5f};
    case TextAnchor::Bottom: return {0.5f, 1};
    case TextAnchor::Left: return {0, 0.5f};
    case TextAnchor::Right: return {1, 0.5f};
  }
  return {0.5f, 0.5f};
}

// Blends the four nearest mask pixels, whose centres lie at whole coordinates. Outside the mask
// counts as zero, so ink touching its border fades out instead of being cut off.
float SampleMask(const GlyphMask& mask, float x, float y) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const float fx = x - ix, fy = y - iy;
  auto at = [&](int px, int py) -> float {
    if (px < 0 || py < 0 || px >= mask.width || py >= mask.height) return 0;
    return mask.coverage[static_cast<std::size_t>(py) * mask.width + px] / 255.0f;
  };
  const float top = at(ix, iy) * (1 - fx) + at(ix + 1, iy) * fx;
  const float bottom = at(ix, iy + 1) * (1 - fx) + at(ix + 1, iy + 1) * fx;
  return top * (1 - fy) + bottom * fy;
}

}  // namespace

Paint RasterPainter::On(const Paint& p) const {
  if (p.kind == Paint::Kind::Linear) return Paint::Linear(On(p.start), p.from, On(p.end), p.to);
  if (p.kind == Paint::Kind::Radial) return Paint::Radial(On(p.start), p.end.x * scale_, p.from, p.to);
  return p;
}

void RasterPainter::FillRect(Rect r, const Paint& paint) { FillRoundedRect(r, 0, paint, 1); }

void RasterPainter::FillRoundedRect(Rect r, float radius, const Paint& paint, float feather) {
  const Rect s = On(r);
  const float rs = radius * scale_, f = Feather(feather);
  FillDistance(raster_, Grow(s, f), [&](Vec2 q) { return RoundedRectDistance(s, rs, q); }, On(paint), f);
}

void RasterPainter::StrokeRoundedRect(Rect r, float radius, float width, const Paint& paint) {
  const Rect s = On(r);
  const float rs = radius * scale_, ws = width * scale_;
  // The absolute distance to the outline less half the width makes a band on both sides of it: at
  // width 4, a pixel 1 away from the outline gets 1 - 2 = -1 and is inside.
  FillDistance(raster_, Grow(s, ws), [&](Vec2 q) { return std::fabs(RoundedRectDistance(s, rs, q)) - ws / 2; },
               On(paint), 1);
}

void RasterPainter::FillCircle(Vec2 centre, float radius, const Paint& paint, float feather) {
  const Vec2 c = On(centre);
  const float rs = radius * scale_, f = Feather(feather);
  const Rect box{c.x - rs, c.y - rs, 2 * rs, 2 * rs};
  FillDistance(raster_, Grow(box, f), [&](Vec2 q) { return Length(q.x - c.x, q.y - c.y) - rs; }, On(paint), f);
}

void RasterPainter::StrokeCircle(Vec2 centre, float radius, float width, const Paint& paint) {
  const Vec2 c = On(centre);
  const float rs = radius * scale_, ws = width * scale_;
  const Rect box{c.x - rs, c.y - rs, 2 * rs, 2 * rs};
  FillDistance(raster_, Grow(box, ws), [&](Vec2 q) { return std::fabs(Length(q.x - c.x, q.y - c.y) - rs) - ws / 2; },
               On(paint), 1);
}

void RasterPainter::FillPolygon(std::span<const Vec2> points, const Paint& paint, float feather) {
  if (points.size() < 3) return;
  std::vector<Vec2> scaled(points.size());
  std::transform(points.begin(), points.end(), scaled.begin(), [&](Vec2 v) { return On(v); });
  // The distance to the nearest edge, starting with the one that closes the outline; the winding
  // number then supplies the sign. Each pixel in the box visits the whole outline, so the cost
  // grows with box area times point count.
  auto distance = [&](Vec2 q) {
    float nearest = SegmentDistance(scaled.back(), scaled[0], q);
    for (std::size_t i = 0; i + 1 < scaled.size(); ++i) nearest = std::min(nearest, SegmentDistance(scaled[i], scaled[i + 1], q));
    return Winding(scaled, q) != 0 ? -nearest : nearest;
  };
  const float f = Feather(feather);
  FillDistance(raster_, Grow(Bounds(scaled), f), distance, On(paint), f);
}

void RasterPainter::Line(Vec2 a, Vec2 b, float width, const Paint& paint) {
  const Vec2 pts[2] = {On(a), On(b)};
  const float ws = width * scale_;
  FillDistance(raster_, Grow(Bounds(pts), ws), [&](Vec2 q) { return SegmentDistance(pts[0], pts[1], q) - ws / 2; },
               On(paint), 1);
}

void RasterPainter::Text(std::string_view text, Vec2 at, const TextStyle& style, const Paint& paint) {
  if (!glyphs_ || text.empty()) return;
  const GlyphMask mask = glyphs_->Render(text, style.size * scale_, style.bold, style.serif);
  at = On(at);
  const Rect ink = InkBox(mask);
  // Text without ink, such as spaces, leaves an empty box and nothing to paint.
  if (ink.width <= 0) return;
  // Each picture pixel is mapped back into the mask: squeeze and turn about the anchor.
  const Vec2 f = AnchorFraction(style.anchor);
  const Vec2 pivot{ink.x + ink.width * f.x, ink.y + ink.height * f.y};
  const float turn = style.rotationDegrees * std::numbers::pi_v<float> / 180;
  const float c = std::cos(turn), s = std::sin(turn);
  // Keeps the division by sx below finite when the width scale is zero or negative.
  const float sx = std::max(style.widthScale, 0.01f);
  // The ink box's diagonal reaches its far corner from any anchor at any turn, and 2 more pixels
  // leave room for the blended rim: 30 by 40 ink gives 52.
  const float reach = Length(ink.width * sx, ink.height) + 2;
  const Shader shader(On(paint));
  const int x0 = std::max(0, static_cast<int>(at.x - reach));
  const int x1 = std::min(raster_.Width(), static_cast<int>(at.x + reach) + 1);
  const int y0 = std::max(0, static_cast<int>(at.y - reach));
  const int y1 = std::min(raster_.Height(), static_cast<int>(at.y + reach) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float dx = x + 0.5f - at.x, dy = y + 0.5f - at.y;
      // Undoes the turn first and the squeeze second, the reverse of how the text is laid out.
      // Unturned at width scale 0.5, a pixel 3 to the right of the anchor reads the mask 6 to the
      // right of the pivot.
      const float u = (c * dx + s * dy) / sx, v = -s * dx + c * dy;
      // The pivot counts from pixel edges while SampleMask counts from centres, hence the half:
      // unturned and unsqueezed, dx 0.5 at pivot 3 reads column 3 exactly.
      const float coverage = SampleMask(mask, pivot.x + u - 0.5f, pivot.y + v - 0.5f);
      if (coverage > 0) raster_.Blend(x, y, shader.At({x + 0.5f, y + 0.5f}), coverage);
    }
  }
}

}  // namespace tt
