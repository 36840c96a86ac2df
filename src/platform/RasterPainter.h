#pragma once
// Paints into a Raster in software: every shape is a signed distance, so edges
// are anti-aliased exactly and the result is the same on every machine.
#include "platform/GlyphSource.h"
#include "platform/Painter.h"
#include "platform/Raster.h"

namespace tt {

class RasterPainter : public Painter {
 public:
  // glyphs may be null: text is then left out.
  RasterPainter(Raster& raster, GlyphSource* glyphs) : raster_(raster), glyphs_(glyphs) {}

  int Width() const override { return raster_.Width(); }
  int Height() const override { return raster_.Height(); }
  void FillRect(Rect r, const Paint& paint) override;
  void FillRoundedRect(Rect r, float radius, const Paint& paint, float feather) override;
  void StrokeRoundedRect(Rect r, float radius, float width, const Paint& paint) override;
  void FillCircle(Vec2 centre, float radius, const Paint& paint, float feather) override;
  void StrokeCircle(Vec2 centre, float radius, float width, const Paint& paint) override;
  void FillPolygon(std::span<const Vec2> points, const Paint& paint, float feather) override;
  void Line(Vec2 a, Vec2 b, float width, const Paint& paint) override;
  void Text(std::string_view text, Vec2 at, const TextStyle& style, const Paint& paint) override;

 private:
  Raster& raster_;
  GlyphSource* glyphs_;
};

}  // namespace tt
