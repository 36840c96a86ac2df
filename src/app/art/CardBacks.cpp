// SPDX-License-Identifier: MIT
#include "app/art/CardBacks.h"

#include <cmath>
#include <iterator>

#include "app/ArtNames.h"
#include "app/art/CardFaces.h"
#include "prefs/Preferences.h"

namespace tt::art {

namespace {

// Builds the recipes for the card-back pictures, one for each entry of a design table. An entry
// holds two colours and a painter function. When a recipe is painted, the blank card and its
// coloured field go down first and the entry's pattern goes over them. The patterns take their
// positions from the shared field rectangle and the card's centre, so they follow a change of card
// size, while spacings and radii stay fixed.
constexpr float kW = kCardWidth;
constexpr float kH = kCardHeight;
const Rect kField{16, 16, kW - 32, kH - 32};

void PaintCard(Painter& p, Color field, Color edge) {
  p.FillRoundedRect({1, 1, kW - 2, kH - 2}, 16, Color{0.97f, 0.97f, 0.95f, 1}, 1.5f);
  p.StrokeRoundedRect({2, 2, kW - 4, kH - 4}, 15, 2, Color{0.55f, 0.55f, 0.55f, 1});
  p.FillRoundedRect(kField, 8, field);
  p.StrokeRoundedRect(kField, 8, 3, edge);
}

// Diagonal lines both ways inside the field make a diamond lattice.
void PaintLattice(Painter& p) {
  const Color line{0.55f, 0.7f, 1, 0.55f};
  const float step = 28;
  // Starting a full field height left of the field lets lines that enter through its side fill the
  // lower corner too.
  for (float d = -kField.height; d < kField.width; d += step) {
    const float x0 = kField.x + d, x1 = x0 + kField.height;
    const float top = kField.y + 3, bottom = kField.y + kField.height - 3;
    // Cutting x to 3 inside the field must move y equally to keep the 45-degree slope: at d = -28,
    // x0 is -12 and a0 is 19, so the falling line starts 31 below top.
    const float a0 = std::max(x0, kField.x + 3), a1 = std::min(x1, kField.x + kField.width - 3);
    if (a1 <= a0) continue;
    p.Line({a0, top + (a0 - x0)}, {a1, top + (a1 - x0)}, 2, line);
    p.Line({a0, bottom - (a0 - x0)}, {a1, bottom - (a1 - x0)}, 2, line);
  }
  p.FillCircle({kW / 2, kH / 2}, 30, Color{0.08f, 0.16f, 0.45f, 1});
  p.StrokeCircle({kW / 2, kH / 2}, 30, 3, Color{0.85f, 0.9f, 1, 1});
}

void PaintRings(Painter& p) {
  const Color gold{0.98f, 0.8f, 0.38f, 0.9f};
  for (float r = 14; r < 88; r += 14) p.StrokeCircle({kW / 2, kH / 2}, r, 3, gold);
  for (float y = kField.y + 18; y < kField.y + kField.height - 8; y += 30) {
    for (float x = kField.x + 18; x < kField.x + kField.width - 8; x += 30) {
      const float dx = x - kW / 2, dy = y - kH / 2;
      // The largest ring has radius 84; dots of radius 4 centred beyond 96 stay clear of it.
      if (std::sqrt(dx * dx + dy * dy) > 96) p.FillCircle({x, y}, 4, gold);
    }
  }
}

void PaintStripes(Painter& p) {
  const Color stripe{0.3f, 0.7f, 0.45f, 0.6f};
  for (float y = kField.y + 12; y < kField.y + kField.height; y += 20) {
    p.Line({kField.x + 4, y}, {kField.x + kField.width - 4, y}, 6, stripe);
  }
  p.FillCircle({kW / 2, kH / 2}, 46, Paint::Radial({kW / 2, kH / 2 - 12}, 52, Color{1, 0.9f, 0.5f, 1},
                                                   Color{0.82f, 0.58f, 0.16f, 1}));
  p.StrokeCircle({kW / 2, kH / 2}, 46, 3, Color{0.35f, 0.24f, 0.05f, 1});
  TextStyle style;
  style.size = 62;
  p.Text("\u2660", {kW / 2, kH / 2}, style, Color{0.06f, 0.3f, 0.18f, 1});
}

// Design n's field, its edge and what is painted on the field, by design number.
struct BackDesign {
  Color field;
  Color edge;
  void (*paint)(Painter&);
};
// The index is the design number that Back(i) names, so reordering entries swaps the pictures; the
// assertion below checks only the count.
constexpr BackDesign kDesigns[] = {
    {Color{0.1f, 0.22f, 0.58f, 1}, Color{0.05f, 0.1f, 0.3f, 1}, PaintLattice},
    {Color{0.62f, 0.07f, 0.12f, 1}, Color{0.35f, 0.02f, 0.05f, 1}, PaintRings},
    {Color{0.05f, 0.38f, 0.22f, 1}, Color{0.02f, 0.18f, 0.1f, 1}, PaintStripes},
};
static_assert(std::size(kDesigns) == prefs::CardBackDesigns, "one painting for each card-back design");

}  // namespace

std::vector<PictureRecipe> CardBackPictures() {
  const int w = kCardWidth, h = kCardHeight;
  std::vector<PictureRecipe> recipes;
  for (int i = 0; i < prefs::CardBackDesigns; ++i) {
    // The recipe's lambda captures this copy by value, since the local is gone after each pass.
    const BackDesign design = kDesigns[i];
    recipes.push_back({Back(i).name, w, h, 0,
                       [design](Painter& p) {
                         PaintCard(p, design.field, design.edge);
                         design.paint(p);
                       },
                       kCardPaintScale});
  }
  return recipes;
}

}  // namespace tt::art
