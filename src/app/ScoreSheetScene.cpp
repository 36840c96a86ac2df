#include "app/ScoreSheetScene.h"

#include <array>
#include <string>

#include "app/ArtNames.h"
#include "app/SceneWidgets.h"
#include "platform/Button.h"
#include "platform/Text.h"
#include "scores/FirstRoundControl.h"
#include "scores/MatchNames.h"
#include "scores/ScoreBoard.h"

namespace tt {

namespace {

using namespace widgets;

constexpr std::array<const char*, 4> SeatHeadings{"You", "Bot 1", "Bot 2", "Bot 3"};
constexpr float RowHeight = 86;
constexpr float FirstRowY = 250;
constexpr float LabelX = -380;
constexpr float FirstCellX = -160;
constexpr float CellStep = 190;

UiRect CellRect(int column, float y) {
  return UiRect::At({0.5f, 0.5f}, {FirstCellX + CellStep * static_cast<float>(column), y}, {180, 70});
}

// Cells 0..3 come first, so the board finds them by child index.
GameObject& MakeRow(Scene& scene, GameObject& panel, const std::string& name, const std::string& label,
                    const std::string& cellPrefix, float y) {
  GameObject& row = MakeRect(scene, name, panel, UiRect::Fill());
  for (int seat = 0; seat < 4; ++seat) {
    MakeLabel(scene, cellPrefix + std::to_string(seat + 1), row, CellRect(seat, y), "-", 46, Paper);
  }
  MakeLabel(scene, name + "Label", row, UiRect::At({0.5f, 0.5f}, {LabelX, y}, {220, 70}), label, 40, Paper);
  return row;
}

GameObject& MakeTotalsRow(Scene& scene, GameObject& panel, float y) {
  GameObject& row = MakeRow(scene, panel, names::TotalsRow, "Total", "Total", y);
  for (int seat = 0; seat < 4; ++seat) {
    GameObject& cell = row.Child(seat);
    cell.GetComponent<Text>()->bold = true;
    GameObject& marker =
        MakeImage(scene, "Winner" + std::to_string(seat + 1), cell, UiRect::At({0.5f, 0}, {0, -12}, {120, 14}),
                  art::WinnerMarker, Gold);
    marker.SetActive(false);
  }
  return row;
}

}  // namespace

void BuildScoreSheet(Scene& scene, ScoreBoard& board) {
  GameObject& canvas = MakeCanvas(scene, "ScoreSheet", 50);
  GameObject& panel = MakeImage(scene, names::ScoreCardPanel, canvas, UiRect::Fill(), art::Dimmer);
  panel.SetActive(false);
  GameObject& sheet = MakeImage(scene, "ScoreCard", panel, UiRect::At({0.5f, 0.5f}, {0, 0}, {1200, 900}),
                                art::Panel, Paper);
  MakeLabel(scene, "ScoreCardTitle", sheet, UiRect::At({0.5f, 0.5f}, {0, 380}, {800, 90}), "Scores", 64, Paper);
  for (int seat = 0; seat < 4; ++seat) {
    MakeLabel(scene, "Heading" + std::to_string(seat + 1), sheet, CellRect(seat, FirstRowY + RowHeight),
              SeatHeadings[seat], 40, Paper);
  }
  board.Scores.clear();
  board.Scores.push_back(&MakeTotalsRow(scene, sheet, FirstRowY - 6 * RowHeight));
  for (int round = 1; round <= 5; ++round) {
    GameObject& row = MakeRow(scene, sheet, "Round" + std::to_string(round), "Round " + std::to_string(round),
                              std::string(names::CellPrefix), FirstRowY - static_cast<float>(round - 1) * RowHeight);
    row.SetActive(false);
    board.Scores.push_back(&row);
  }
  GameObject& ok = MakeButton(scene, names::ScoreOK, sheet, UiRect::At({0.5f, 0.5f}, {0, -370}, {360, 110}),
                              "OK", art::ButtonAccent);
  ok.GetComponent<Button>()->Bind(board, &ScoreBoard::OKbutton);
  board.ScoreCardPanel = &panel;
}

GameObject& BuildScoreStrip(Scene& scene, ScoreBoard& board) {
  GameObject& canvas = MakeCanvas(scene, "ScoreStrip", 10);
  GameObject& strip = MakeImage(scene, "ScoreStripPanel", canvas, UiRect::At({1, 1}, {-170, -150}, {300, 260}),
                                art::Panel, {1, 1, 1, 0.85f});
  board.ScreenScore.clear();
  for (int seat = 0; seat < 4; ++seat) {
    const float y = 95 - 50 * static_cast<float>(seat);
    MakeLabel(scene, "ScreenScoreName" + std::to_string(seat + 1), strip,
              UiRect::At({0.5f, 0.5f}, {-60, y}, {160, 46}), SeatHeadings[seat], 34, Paper);
    GameObject& total = MakeLabel(scene, "ScreenScore" + std::to_string(seat + 1), strip,
                                  UiRect::At({0.5f, 0.5f}, {80, y}, {110, 46}), "0", 34, Paper);
    board.ScreenScore.push_back(total.GetComponent<Text>());
  }
  // Beside the strip, level with its top: below it, the button would cover
  // the bid of the seat on the right.
  GameObject& button = MakeButton(scene, names::ScoreSheetButton, strip,
                                  UiRect::At({0, 1}, {-150, -40}, {260, 80}), "Score sheet", art::Button);
  button.GetComponent<Button>()->Bind(board, &ScoreBoard::ShowScoreBoard);
  auto& firstRound = strip.AddComponent<FirstRoundControl>();
  firstRound.board = &board;
  firstRound.control = &button;
  canvas.SetActive(false);
  return canvas;
}

}  // namespace tt
