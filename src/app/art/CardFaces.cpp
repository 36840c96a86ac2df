/*
 * Builds the deck's names and a paint recipe for each, both from the same rank and suit tables. A
 * recipe's painter lays the blank card first, then the two corners and the middle, so that the
 * signs land on top of the paper. Names are rank followed by suit, and the same string looks up
 * the picture, so a change to either table changes names and pictures together.
 */
#include "app/art/CardFaces.h"

#include "app/ArtNames.h"

namespace tt::art {

namespace {

const char* const kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
const char kSuits[] = {'S', 'H', 'C', 'D'};

const Color kRed{0.80f, 0.09f, 0.13f, 1};
const Color kBlack{0.09f, 0.09f, 0.12f, 1};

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
void PaintCorner(Painter& p, std::string_view rank, const char* sign, Color ink, bool flipped) {
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  const float x = flipped ? w - 26 : 26;
  const float y = flipped ? h - 14 : 14;
  // The flipped corner is the first one turned half round, so its suit lies above its rank: y runs
  // 286 to 242 on a 300-unit card, against 14 to 58 upright.
  const float step = flipped ? -1 : 1;
  TextStyle rankStyle;
  rankStyle.size = 46;
  rankStyle.bold = true;
  rankStyle.anchor = TextAnchor::Top;
  // "10" is the one rank with two characters; squeezing it to 72% keeps it near the width of the
  // others.
  rankStyle.widthScale = rank.size() > 1 ? 0.72f : 1;
  rankStyle.rotationDegrees = flipped ? 180 : 0;
  p.Text(rank, {x, y}, rankStyle, ink);
  TextStyle suitStyle = rankStyle;
  suitStyle.size = 34;
  suitStyle.widthScale = 1;
  p.Text(sign, {x, y + step * 44}, suitStyle, ink);
}

void PaintMiddle(Painter& p, std::string_view rank, const char* sign, Color ink) {
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  TextStyle style;
  style.anchor = TextAnchor::Centre;
  if (!IsCourt(rank)) {
    style.size = rank == "A" ? 150 : 120;
    p.Text(sign, {w / 2, h / 2}, style, ink);
    return;
  }
  const Rect frame{52, 58, w - 104, h - 116};
  p.FillRoundedRect(frame, 10, Color{ink.r, ink.g, ink.b, 0.08f});
  p.StrokeRoundedRect(frame, 10, 3, ink);
  style.size = 96;
  style.bold = true;
  style.serif = true;
  p.Text(rank, {w / 2, h / 2 + 14}, style, ink);
  style.size = 40;
  style.bold = false;
  style.serif = false;
  p.Text(sign, {w / 2, frame.y + 30}, style, ink);
}

PictureRecipe FaceRecipe(const std::string& rank, char suit) {
  const Color ink = suit == 'H' || suit == 'D' ? kRed : kBlack;
  const char* sign = SuitSign(suit);
  // The painter outlives this call, so it keeps its own copy of rank; sign can stay a pointer
  // because it refers to a string literal.
  return {Face(rank + suit).name, kCardWidth, kCardHeight, 0, [rank, sign, ink](Painter& p) {
            PaintBlank(p);
            PaintCorner(p, rank, sign, ink, false);
            PaintCorner(p, rank, sign, ink, true);
            PaintMiddle(p, rank, sign, ink);
          },
          kCardPaintScale};
}

}  // namespace

// Suits form the outer loop, so each run of 13 names is one suit; the demo table relies on this
// for its rows.
std::vector<std::string> AllCardNames() {
  std::vector<std::string> names;
  for (char suit : kSuits) {
    for (const char* rank : kRanks) names.push_back(std::string(rank) + suit);
  }
  return names;
}

std::vector<PictureRecipe> CardFacePictures() {
  std::vector<PictureRecipe> recipes;
  for (char suit : kSuits) {
    for (const char* rank : kRanks) recipes.push_back(FaceRecipe(rank, suit));
  }
  return recipes;
}

}  // namespace tt::art
