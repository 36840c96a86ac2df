// SPDX-License-Identifier: MIT
#include "app/art/CardFaces.h"

#include "app/ArtNames.h"

namespace tt::art {

namespace {

const char* const kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
const char kSuits[] = {'S', 'H', 'C', 'D'};

const Color kRed{0.80f, 0.09f, 0.13f, 1};
const Color kBlack{0.09f, 0.09f, 0.12f, 1};
// Dark enough to read on the white face (over 5:1) and far apart in hue from
// the red, so that a glance tells all four suits apart.
const Color kBlue{0.05f, 0.30f, 0.78f, 1};
const Color kGreen{0.0f, 0.46f, 0.18f, 1};

// Where and how large a corner's rank and suit sign are drawn.
struct CornerSize {
  float inset;
  float top;
  float rank;
  float suit;
  float gap;
};
constexpr CornerSize kCorner{26, 14, 46, 34, 44};
// Large enough to read from arm's length on a phone: nearly twice the letters.
constexpr CornerSize kLargeCorner{38, 8, 80, 62, 74};

const char* SuitSign(char suit) {
  switch (suit) {
    case 'S': return "\u2660";
    case 'H': return "\u2665";
    case 'C': return "\u2663";
    // Diamonds share the default branch, so a letter outside the suit table would also come out as
    // a diamond.
    default: return "\u2666";
  }
}

bool IsCourt(std::string_view rank) { return rank == "J" || rank == "Q" || rank == "K"; }

void PaintBlank(Painter& p) {
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  p.FillRoundedRect({1, 1, w - 2, h - 2}, 16,
                    Paint::Linear({0, 0}, Color{1, 1, 1, 1}, {0, h}, Color{0.94f, 0.94f, 0.91f, 1}), 1.5f);
  p.StrokeRoundedRect({2, 2, w - 4, h - 4}, 15, 2, Color{0.55f, 0.55f, 0.55f, 1});
}

// The rank over a small suit sign; drawn upside down for the opposite corner.
void PaintCorner(Painter& p, std::string_view rank, const char* sign, Color ink, bool flipped, CornerSize size) {
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  const float x = flipped ? w - size.inset : size.inset;
  const float y = flipped ? h - size.top : size.top;
  const float step = flipped ? -1 : 1;
  TextStyle rankStyle;
  rankStyle.size = size.rank;
  rankStyle.bold = true;
  rankStyle.anchor = TextAnchor::Top;
  rankStyle.widthScale = rank.size() > 1 ? 0.72f : 1;
  rankStyle.rotationDegrees = flipped ? 180 : 0;
  p.Text(rank, {x, y}, rankStyle, ink);
  TextStyle suitStyle = rankStyle;
  suitStyle.size = size.suit;
  suitStyle.widthScale = 1;
  p.Text(sign, {x, y + step * size.gap}, suitStyle, ink);
}

// With large corners the middle gives them room: a smaller sign, a narrower frame.
void PaintMiddle(Painter& p, std::string_view rank, const char* sign, Color ink, bool largeIndex) {
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  TextStyle style;
  style.anchor = TextAnchor::Centre;
  if (!IsCourt(rank)) {
    style.size = (rank == "A" ? 150.0f : 120.0f) * (largeIndex ? 0.7f : 1.0f);
    p.Text(sign, {w / 2, h / 2}, style, ink);
    return;
  }
  const float inset = largeIndex ? 72 : 52;
  const Rect frame{inset, 58 + (inset - 52) * 1.5f, w - 2 * inset, h - 116 - (inset - 52) * 3};
  p.FillRoundedRect(frame, 10, Color{ink.r, ink.g, ink.b, 0.08f});
  p.StrokeRoundedRect(frame, 10, 3, ink);
  style.size = largeIndex ? 72 : 96;
  style.bold = true;
  style.serif = true;
  p.Text(rank, {w / 2, h / 2 + 14}, style, ink);
  style.size = 40;
  style.bold = false;
  style.serif = false;
  p.Text(sign, {w / 2, frame.y + 30}, style, ink);
}

PictureRecipe FaceRecipe(const std::string& rank, char suit, DeckLook look) {
  const Color ink = SuitInk(suit, look);
  const char* sign = SuitSign(suit);
  const CornerSize corner = look.largeIndex ? kLargeCorner : kCorner;
  return {Face(rank + suit).name, kCardWidth, kCardHeight, 0, [rank, sign, ink, corner, look](Painter& p) {
            PaintBlank(p);
            PaintCorner(p, rank, sign, ink, false, corner);
            PaintCorner(p, rank, sign, ink, true, corner);
            PaintMiddle(p, rank, sign, ink, look.largeIndex);
          },
          kCardPaintScale};
}

}  // namespace

Color SuitInk(char suit, DeckLook look) {
  switch (suit) {
    case 'H': return kRed;
    case 'D': return look.fourColours ? kBlue : kRed;
    case 'C': return look.fourColours ? kGreen : kBlack;
    default: return kBlack;
  }
}

// Suits form the outer loop, so each run of 13 names is one suit; the demo table relies on this
// for its rows.
std::vector<std::string> AllCardNames() {
  std::vector<std::string> names;
  for (char suit : kSuits) {
    for (const char* rank : kRanks) names.push_back(std::string(rank) + suit);
  }
  return names;
}

std::vector<PictureRecipe> CardFacePictures(DeckLook look) {
  std::vector<PictureRecipe> recipes;
  for (char suit : kSuits) {
    for (const char* rank : kRanks) recipes.push_back(FaceRecipe(rank, suit, look));
  }
  return recipes;
}

}  // namespace tt::art
