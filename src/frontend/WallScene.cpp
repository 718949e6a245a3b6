// The torch-lit wall behind the credits, bestiary, item guide and completion screen, and the browse screens' shared frame.
#include "core/KeshForm.h"

namespace {
constexpr int kWallImage = 0, kTorchImage = 7, kGlowImage = 9;
constexpr int kWallColumns = 10, kWallRows = 8, kWallVariants = 8;
// The torches hang at these screen points; their flames rise from beside them.
constexpr struct {
  float x, y, flameX;
  int glowX;
} kTorches[] = {{80, 80, 98, 40}, {640, 80, 658, 600}};
constexpr int kFlameEvery = 12, kGlowY = 40;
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

void TKeshForm::DrawWallTiles() {
  TImageListItem& tile = Imagelistwall.Item(kWallImage);
  for (int i = 0; i < kWallColumns; ++i)
    for (int j = 0; j < kWallRows; ++j)
      tile.Draw(static_cast<float>(80 * i), static_cast<float>(80 * j), (i + i * j) % kWallVariants, bmNormal, false,
                clWhite);
}

void TKeshForm::DrawTorches() {
  for (const auto& torch : kTorches) Imagelistwall.Item(kTorchImage).Draw(torch.x, torch.y, 0, bmNormal, false, clWhite);
  if (S.FrameCounter % kFlameEvery == 0)
    for (const auto& torch : kTorches)
      SpawnParticle(3, 2, 3, false, 0.0f, 0.3f, 150, 40, 0, 2, -1.0f, 0.0f, 107, torch.flameX);
  // A fresh pixel of jitter each frame makes the glows flicker.
  for (const auto& torch : kTorches) {
    const int dx = Random(2), dy = Random(2);
    Imagelistwall.Item(kGlowImage).Draw(static_cast<float>(torch.glowX + dx), static_cast<float>(kGlowY + dy), 0,
                                        bmKeep, true, OmegaColor(255, 255, 255, 30));
  }
}

bool TKeshForm::BeginBrowseScene(int animEvery, bool torches) {
  CountDownWithCreatures();
  if (S.FrameCounter % animEvery == 0) S.BrowseAnim = static_cast<std::uint8_t>((S.BrowseAnim + 1) % 8);
  const std::uint8_t state = S.GameState;
  KeshInput.Update();
  if (MenuFirePressed()) RunFocused();
  StepFocus({BrowseButtons.begin(), BrowseButtons.end()}, MenuRightPressed(), MenuLeftPressed());
  // The back button: its pictures and floating scores must not land on the menu.
  if (S.GameState != state) return false;

  BeginBlackScene();
  DrawWallTiles();
  if (torches) DrawTorches();
  Keshsprite.Move(1.0f);
  return true;
}

float TKeshForm::BrowseTextX(float pictureX) { return pictureX < 400 ? 150.0f : 550.0f; }

void TKeshForm::FinishBrowseScene() {
  for (const TOmegaButton* b : BrowseButtons) DrawButtonFrame(*b);
  Imagelistmenu.Item(kEmblemImage).Draw(720, 520, 0, bmKeep, true, OmegaColor(255, 255, 255, 155));
  BrowsePage->Draw();
  SpriteStep();
  DrawMenuCursor();
  KeshScreen.EndScene();
  if (S.ScreenTimer <= 0) LeaveToMainMenu();
}

void TKeshForm::LeaveToMainMenu() {
  LoadMenuBackdrop();
  ShowPage(MainMenuPage);
  FocusButton(MainMenuButtons[0]);
  S.GameState = 0;
  PlayMusic(true);
}
