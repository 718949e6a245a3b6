// The completion screen after the last environment (GameState 27): congratulations over the wall, then name entry.
#include "form/KeshForm.h"

namespace {
constexpr int kTitleImage = 7;
constexpr int kPicture = 38; // the treasure of the eight worlds, 440 x 230, between the words and the button
} // namespace

void TKeshForm::CompletionScreen() {
  BeginBlackScene();
  CountDownWithCreatures();
  PollInput();

  DrawTileWall();
  Imagelistmenu.Item(kPicture).Draw(180, 236, 0, bmNormal, false, clWhite);
  Keshsprite.Move(1.0f);
  TImageListItem& title = Imagelistmenu.Item(kTitleImage);
  title.Draw(248, 16, 8, bmNormal, false, OmegaColor(0, 0, 0, 110));
  title.Draw(240, 20, 0, bmNormal, false, OmegaColor(255, 255, 255, 155));
  SpriteStep();

  // The same way on as the continue button's click.
  if (S.ScreenTimer <= 0 || AnyKeyPressed()) ButtonBackClick();

  DrawButtonFrame(*ContinueButton, ExtrasShadowPattern);
  ContinuePage->Draw();
  KeshBMPfont.TextOutEx(250, 130, bmNormal, "CONGRATULATIONS,", clWhite, 1, 1);
  KeshBMPfont.TextOutEx(40, 210, bmNormal, "YOU ARE A GREAT KESHVALE AND ADVENTURER.", clWhite, 1, 1);
  DrawMenuCursor();
  KeshScreen.EndScene();
}
