// SPDX-License-Identifier: MIT
#pragma once
// Paints into a Raster in software: every shape is a signed distance, so edges
// are anti-aliased exactly and the result is the same on every machine.
#include <algorithm>

#include "platform/paint/GlyphSource.h"
#include "platform/paint/Painter.h"
#include "platform/paint/Raster.h"

namespace tt {

class RasterPainter : public Painter {
 public:
  // glyphs may be null: text is then left out. The painting's coordinates are
  // multiplied by scale on the raster, whose size the painting sees divided by it.
  RasterPainter(Raster& raster, GlyphSource* glyphs, float scale = 1)
      : raster_(raster), glyphs_(glyphs), scale_(scale) {}

  int Width() const override { return static_cast<int>(raster_.Width() / scale_ + 0.5f); }
  int Height() const override { return static_cast<int>(raster_.Height() / scale_ + 0.5f); }
  void FillRect(Rect r, const Paint& paint) override;
  void FillRoundedRect(Rect r, float radius, const Paint& paint, float feather) override;
  void StrokeRoundedRect(Rect r, float radius, float width, const Paint& paint) override;
  void FillCircle(Vec2 centre, float radius, const Paint& paint, float feather) override;
  void StrokeCircle(Vec2 centre, float radius, float width, const Paint& paint) override;
  void FillPolygon(std::span<const Vec2> points, const Paint& paint, float feather) override;
  void Line(Vec2 a, Vec2 b, float width, const Paint& paint) override;
  void Text(std::string_view text, Vec2 at, const TextStyle& style, const Paint& paint) override;

 private:
  Vec2 On(Vec2 v) const { return {v.x * scale_, v.y * scale_}; }
  Rect On(Rect r) const { return {r.x * scale_, r.y * scale_, r.width * scale_, r.height * scale_}; }
  Paint On(const Paint& p) const;
  // Soft edges shrink with the picture; an anti-aliased edge stays a pixel wide.
  float Feather(float f) const { return std::max(f * scale_, std::min(f, 1.0f)); }

  Raster& raster_;
  GlyphSource* glyphs_;
  float scale_;
};

}  // namespace tt
