// SPDX-License-Identifier: MIT
#include "app/art/GameIcon.h"

#include <array>

namespace tt::art {

namespace {

// Designed on 512 x 512; the recipe's scale paints it at any size.
constexpr float kSide = 512;

const Color kFeltLight{0.13f, 0.47f, 0.28f, 1};
const Color kFeltDark{0.03f, 0.2f, 0.11f, 1};
const Color kPaper{0.98f, 0.98f, 0.96f, 1};
const Color kEdge{0.5f, 0.5f, 0.5f, 1};
const Color kInk{0.08f, 0.08f, 0.1f, 1};

// A card as a quadrilateral turned about its centre by (cos, sin).
std::array<Vec2, 4> CardCorners(Vec2 centre, Vec2 half, float cosine, float sine) {
  std::array<Vec2, 4> corners;
  const std::array<Vec2, 4> unit{Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    const float x = unit[i].x * half.x, y = unit[i].y * half.y;
    // With y pointing down, a positive sine turns clockwise: at 0.174, about 10 degrees, the top
    // edge moves right by 170 x 0.174, about 30 units.
    corners[i] = {centre.x + x * cosine - y * sine, centre.y + x * sine + y * cosine};
  }
  return corners;
}

void PaintCard(Painter& p, const std::array<Vec2, 4>& corners, const Paint& face) {
  p.FillPolygon(corners, Color{0, 0, 0, 0.35f}, 14);
  p.FillPolygon(corners, kEdge, 2);
  std::array<Vec2, 4> inner = corners;
  // Opposite corners of a rectangle share its centre at any turn, so their midpoint serves as the
  // fixed point for shrinking the face. The grey left uncovered is a rim of roughly 5 units.
  const Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  for (Vec2& v : inner) v = {centre.x + (v.x - centre.x) * 0.96f, centre.y + (v.y - centre.y) * 0.97f};
  p.FillPolygon(inner, face, 1.5f);
}

// The two cards, drawn through `at`, which places the design's points and
// scales its lengths by `k`.
struct Placement {
  float k = 1;
  Vec2 offset;
  Vec2 operator()(Vec2 v) const { return {offset.x + v.x * k, offset.y + v.y * k}; }
};

void PaintCards(Painter& p, const Placement& at) {
  const Vec2 half{118 * at.k, 170 * at.k};
  // The back leans left, the ace right, as a hand fans them.
  PaintCard(p, CardCorners(at({206, 262}), half, 0.966f, -0.259f),
            Paint::Linear(at({100, 100}), Color{0.2f, 0.35f, 0.8f, 1}, at({300, 420}), Color{0.07f, 0.14f, 0.42f, 1}));
  PaintCard(p, CardCorners(at({306, 262}), half, 0.985f, 0.174f), kPaper);
  TextStyle sign;
  sign.size = 230 * at.k;
  p.Text("\u2660", at({312, 270}), sign, kInk);
  TextStyle rank;
  rank.size = 80 * at.k;
  rank.bold = true;
  rank.rotationDegrees = 10;
  p.Text("A", at({262, 152}), rank, kInk);
}

void PaintIcon(Painter& p) {
  p.FillRoundedRect({8, 8, kSide - 16, kSide - 16}, 96,
                    Paint::Radial({kSide / 2, kSide / 2}, kSide * 0.6f, kFeltLight, kFeltDark), 2);
  PaintCards(p, {});
}

// A home screen cuts the maskable icon to its own shape, as small as the
// circle in the middle 80%: the felt fills every pixel, and the cards, whose
// corners reach 281 pixels from the middle, are drawn at 0.7 so they stay
// inside that circle (205 pixels) with a little room.
void PaintMaskableIcon(Painter& p) {
  p.FillRect({0, 0, kSide, kSide}, Paint::Radial({kSide / 2, kSide / 2}, kSide * 0.7f, kFeltLight, kFeltDark));
  constexpr float k = 0.7f;
  // The pair's middle is (250, 262) in the design.
  PaintCards(p, {k, {kSide / 2 - 250 * k, kSide / 2 - 262 * k}});
}

}  // namespace

PictureRecipe IconRecipe(int pixels) {
  PictureRecipe recipe{"Icon", static_cast<int>(kSide), static_cast<int>(kSide), 0, PaintIcon};
  // For 128 pixels the scale is 128 / 512 = 0.25.
  recipe.scale = static_cast<float>(pixels) / kSide;
  return recipe;
}

PictureRecipe MaskableIconRecipe(int pixels) {
  PictureRecipe recipe{"MaskableIcon", static_cast<int>(kSide), static_cast<int>(kSide), 0, PaintMaskableIcon};
  recipe.scale = static_cast<float>(pixels) / kSide;
  return recipe;
}

}  // namespace tt::art
