// What the credits, bestiary, item guide and completion screen share: the black scene, the timer with its creatures, the browse frame.
#include "form/KeshForm.h"

namespace {
constexpr int kEmblemImage = 29;
} // namespace

void TKeshForm::CountDownWithCreatures() {
  --S.ScreenTimer;
  if (Random(150) == 0) SpawnBackdropCreature(Random(4));
}

void TKeshForm::BeginBlackScene() {
  KeshScreen.ResetViewport();
  KeshScreen.BeginScene();
  KeshScreen.Clear(OmegaColor(0, 0, 0, 0));
}

bool TKeshForm::BeginBrowseScene(int animEvery, bool torches) {
  CountDownWithCreatures();
  if (S.FrameCounter % animEvery == 0) S.BrowseAnim = static_cast<std::uint8_t>((S.BrowseAnim + 1) % 8);
  const TGameState state = S.GameState;
  PollInput();
  if (MenuFirePressed()) RunFocused();
  StepFocus({BrowseButtons.begin(), BrowseButtons.end()}, MenuRightPressed(), MenuLeftPressed());
  if (S.GameState == state && PadBackPressed()) ButtonBackClick();
  // The back button: its pictures and floating scores must not land on the menu.
  if (S.GameState != state) return false;

  BeginBlackScene();
  if (torches) DrawTorchWall();
  else DrawTileWall();
  Keshsprite.Move(1.0f);
  return true;
}

float TKeshForm::BrowseTextX(float pictureX) { return pictureX < 400 ? 150.0f : 550.0f; }

void TKeshForm::FinishBrowseScene() {
  for (const TOmegaButton* b : BrowseButtons) DrawButtonFrame(*b, ExtrasShadowPattern);
  Imagelistmenu.Item(kEmblemImage).Draw(720, 520, 0, bmKeep, true, OmegaColor(255, 255, 255, 155));
  BrowsePage->Draw();
  SpriteStep();
  DrawMenuCursor();
  KeshScreen.EndScene();
  if (S.ScreenTimer <= 0) LeaveToMainMenu();
}

void TKeshForm::LeaveToMainMenu() {
  LoadMenuBackdrop();
  EnterMainMenu();
  PlayMusic(true);
}
