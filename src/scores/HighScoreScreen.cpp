// The local high-score table (GameState 6): the rows fly in over the world map.
#include <cctype>

#include "core/InputBits.h"
#include "form/KeshForm.h"

namespace {
// Shows the local score table and handles its input, one frame per call of HighScoreScreen. The
// screen is entered directly through OpenScoreTable or by way of the menu fade through
// ButtonScoreClick. S.ScreenTimer counts down and drives both the arrival of the rows and the
// automatic return to the main menu. The row and heading helpers also serve the online list.
constexpr int kScoreBackdrop = 10; // of Imagelistkarten
} // namespace

std::string UpperCased(std::string text) {
  // The cast matters: toupper is undefined for negative values, which a plain char above 127 can
  // have.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void TKeshForm::CreateScoreRow(int place, const HighScoreEntry& entry, int line) {
  const float y = static_cast<float>(148 + 16 * line);
  CreateDriftingLine(ZeroPad(std::to_string(place), 2), 0, y);
  CreateDriftingLine(UpperCased(entry.Name), 40, y);
  CreateDriftingLine(ZeroPad(std::to_string(entry.Score), 6), 308, y);
  CreateDriftingLine(UpperCased(entry.Statement), 408, y);
}

void TKeshForm::DrawScoreListHead(int titleImage) {
  // A calm ground of the world's land and sea: the map with its place names fought with the rows.
  Imagelistkarten.Item(kScoreBackdrop).Draw(0, 0, 0, bmKeep, true, clWhite);
  Imagelistmenu.Item(titleImage).DrawEx(240, 0, 0, bmAdd, false, clWhite, 1, 1, 0);
  const TColor head = OmegaColor(255, 255, 255, 205);
  KeshBMPfont.TextOutEx(40, 100, bmAlphaAdd, "NAME", head, 2, 2);
  KeshBMPfont.TextOutEx(285, 100, bmAlphaAdd, "SCORE", head, 2, 2);
  KeshBMPfont.TextOutEx(440, 100, bmAlphaAdd, "STATEMENT", head, 2, 2);
}

void TKeshForm::OpenScoreTable() {
  ShowPage(ScoreTablePage);
  FocusButton(ScoreTableButtons[0]);
  EnterScoreTable();
}

void TKeshForm::EnterScoreTable() {
  KillAllSprites();
  S.Player = nullptr;
  S.ScrollX = S.ScrollY = S.PlayerDeltaX = S.PlayerDeltaY = 0;
  S.ScreenTimer = 1000;
  S.GameState = gsScoreTable;
}

void TKeshForm::HighScoreScreen() {
  --S.ScreenTimer;
  PollInput();
  if (MenuFirePressed()) RunFocused();
  if (MenuLeftPressed() || MenuRightPressed())
    FocusButton(KeshGUI.FocusIndex == ScoreTableButtons[0]->Id() ? ScoreTableButtons[1] : ScoreTableButtons[0]);

  KeshScreen.ResetViewport();
  KeshScreen.BeginScene();
  KeshScreen.Clear(OmegaColor(0, 0, 0, 0));
  Keshsprite.Move(1.0f);
  DrawScoreListHead(23);

  // Row i flies in when the timer reads 998 - 2i; a button that already left the table makes none.
  const int i = (998 - S.ScreenTimer) / 2;
  if (S.GameState == gsScoreTable && S.ScreenTimer <= 998 && S.ScreenTimer % 2 == 0 && i < static_cast<int>(kHighScoreRows))
    CreateScoreRow(i + 1, HighScoreTable[static_cast<std::size_t>(i)], i);

  if (S.ScreenTimer <= 0 || BackPressed()) {
    S.ScreenTimer = 255;
    KillAllSprites();
    EnterMainMenu();
    PlayMusic(true);
  }

  DrawButtonFrame(*ScoreTableButtons[0]);
  DrawButtonFrame(*ScoreTableButtons[1]);
  ScoreTablePage->Draw();
  SpriteStep();
  DrawMenuCursor();
  KeshScreen.EndScene();
  DriftBackdrop();
}

void TKeshForm::ButtonScoreClick() {
  ShowPage(ScoreTablePage);
  FocusButton(ScoreTableButtons[0]);
  KeshFader1.Reset();
  S.ScrollX = S.ScrollY = S.PlayerDeltaX = S.PlayerDeltaY = 0;
  EnterMenuFade(gsScoreTable);
}
