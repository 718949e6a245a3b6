// Name entry for the high-score table (GameState 7), over the credits' wall with its two torches.
#include "form/KeshForm.h"

namespace {
constexpr TColor kYellow = OmegaColor(255, 255, 55, 255);
constexpr int kWallImage = 0, kTorchImage = 7, kGlowImage = 9;
} // namespace

void TKeshForm::DrawTileWall() {
  TImageListItem& tile = Imagelistwall.Item(kWallImage);
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 8; ++j)
      tile.Draw(static_cast<float>(80 * i), static_cast<float>(80 * j), (i + i * j) % 8, bmNormal, false, clWhite);
}

void TKeshForm::DrawTorchWall() {
  DrawTileWall();
  TImageListItem& torch = Imagelistwall.Item(kTorchImage);
  torch.Draw(80, 80, 0, bmNormal, false, clWhite);
  torch.Draw(640, 80, 0, bmNormal, false, clWhite);
  if (S.FrameCounter % 12 == 0)
    for (float x : {98.0f, 658.0f}) SpawnParticle(3, 2, 3, false, 0.0f, 0.3f, 150, 40, 0, 2, -1.0f, 0.0f, 107, x);
  // Each glow shifts by a pixel at random: the flames flicker.
  TImageListItem& glow = Imagelistwall.Item(kGlowImage);
  const TColor glowColor = OmegaColor(255, 255, 255, 30);
  glow.Draw(static_cast<float>(40 + Random(2)), static_cast<float>(40 + Random(2)), 0, bmKeep, true, glowColor);
  glow.Draw(static_cast<float>(600 + Random(2)), static_cast<float>(40 + Random(2)), 0, bmKeep, true, glowColor);
}

void TKeshForm::BeginTorchWallScene() {
  KeshScreen.ResetViewport();
  KeshScreen.BeginScene();
  KeshScreen.Clear(OmegaColor(0, 0, 0, 0));
  if (Random(150) == 0) SpawnBackdropCreature(Random(4));
  DrawTorchWall();
  Keshsprite.Move(1.0f);
  SpriteStep();
}

void TKeshForm::EnterNameEntry(std::int32_t finalScore) {
  S.FinalScore = finalScore;
  KillAllSprites();
  S.Player = nullptr;
  ShowPage(NameEntryPage);
  SpawnBackdropCreature(2);
  SpawnBackdropCreature(3);
  KeshBMPfont.Rotation = 0;
  S.ResumeState = gsScoreTable;
  S.GameState = gsNameEntry;
}

void TKeshForm::NameEntryScreen() {
  ShowPage(NameEntryPage);
  if (S.FinalScore < HighScoreTable.back().Score) {
    OpenScoreTable(); // the score does not reach the table: nothing to enter
    return;
  }
  // The OK button takes no focus from the cursor; Enter on the keyboard confirms through it.
  KeshGUI.FocusIndex = NameOkButton->Id();
  // A pad cannot type, but its A (Fire) confirms the texts as they stand, whatever the input choice.
  // The keyboard's Fire key (the digit 1 by default) stays text.
  PollInput();
  if (PadPressed(pbA)) {
    RunFocused();
    return;
  }

  BeginTorchWallScene();

  KeshBMPfont.TextOutEx(350, 15, bmAlphaAdd, "SCORE:", kYellow, 2, 2);
  KeshBMPfont.TextOutEx(144, 120, bmAlphaAdd, "PLEASE ENTER YOUR NAME", kYellow, 2, 2);
  KeshBMPfont.TextOutEx(160, 300, bmAlphaAdd, "ADDITIONAL STATEMENT", kYellow, 2, 2);
  KeshBMPfont.TextOutEx(170, 430, bmAlphaAdd, "YOUR HOMEPAGE-URL, EMAIL-ADDRESS OR", kYellow, 1, 1);
  KeshBMPfont.TextOutEx(170, 442, bmAlphaAdd, "SOMETHING YOU WANT TO TELL THE WORLD", kYellow, 1, 1);
  DrawFinalScore();

  DrawButtonFrame(*NameOkButton);
  Imagelistmenu.Item(29).Draw(720, 520, 0, bmKeep, true, OmegaColor(255, 255, 255, 155));
  const bool cursorShown = S.FrameCounter % 20 < 10;
  NameEdit->CursorVisible = StatementEdit->CursorVisible = cursorShown;

  KeshScreen.SetBlendMode(bmAdd);
  NameEntryPage->Draw();
  DrawMenuCursor();
  KeshScreen.EndScene();
}

void TKeshForm::DrawFinalScore() {
  const std::int32_t s = S.FinalScore;
  // Centred on x 390 by the number of digits.
  const int w = s >= 100000 ? 180 : s >= 10000 ? 120 : s >= 1000 ? 60 : s >= 100 ? 30 : 0;
  ScoreFont.TextOutEx(static_cast<float>(390 - w), 50, bmAlphaAdd, std::to_string(s), OmegaColor(255, 255, 30, 255),
                      1, 1);
}

void TKeshForm::ButtonEditClick() {
  if (S.GameState != gsNameEntry) return;
  EnteredName = NameEdit->Text.substr(0, kNameLength);
  EnteredStatement = StatementEdit->Text.substr(0, kStatementLength);
  try {
    InsertHighScore(S.FinalScore, NameEdit->Text, StatementEdit->Text);
    SaveFailureTold[static_cast<std::size_t>(TSaveKind::HighScores)] = false;
  } catch (const std::exception& e) {
    // The row already stands in memory; the screen is left all the same, so a second OK cannot
    // enter it twice. The next confirmed entry writes the file again.
    TellSaveFailure(TSaveKind::HighScores, e.what());
  }
  if (!S.OnlineSetting) {
    ShowPage(SendScorePage);
    FocusSendPosition(0); // the send button: Fire and Enter act on this page from its first frame
    S.ScreenTimer = 5000;
    ServerMessage.clear();
    S.GameState = gsSendScore;
  } else {
    OpenScoreTable();
  }
}
