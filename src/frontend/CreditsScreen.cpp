// The credits (GameState 8): lines rising over the torch-lit wall while the logo passes, until a key or the timer ends them.
#include <cmath>

#include "form/KeshForm.h"

namespace {
// Each line rises from below the screen when the credits' timer reaches its value.
struct TCreditLine {
  std::int32_t timer;
  const char* text;
};
constexpr TCreditLine kCreditLines[] = {
    {3900, "CODING:"},
    {3800, "THE KESHVALE TEAM"},
    {3600, "GRAFIX AND SOUNDTRACK:"},
    {3500, "THE KESHVALE ART ROOM"},
    {3100, "OUR THANKS GO TO"},
    {3000, "ALL WHO SHARE OUR ENGINE"},
    {2900, "THE KESHVALE FORUM"},
    {2800, "AND ITS NIGHT OWLS"},
    {2700, "WHO LENT A HAND FOR CODING"},
    {2600, "EVERY PLAYER WHO FELL"},
    {2500, "INTO OUR TRAPS FOR TESTING"},
    {2300, "THE TOMB PAINTER FOR THE GIFT"},
    {2200, "OF HIS EGYPTIAN TEXTURES"},
    {2000, "THE KEEPERS OF OUR SERVER"},
    {1900, "FOR HOSTING"},
    {1800, "THE ONLINE HIGHSCORE LIST"},
    {1500, "KESHVALE 2004"},
};
constexpr float kLineX = 50, kLineY = 610, kLineSpeed = -0.8f;

constexpr int kLogoImage = 37, kPlaqueImage = 6;
constexpr std::int32_t kLogoGone = 2600;

// The logo rises from below, stays opaque and fades out as it leaves the top.
int LogoAlpha(std::int32_t timer) {
  if (timer > 3549) return (timer - 40) % 256; // still below the screen then
  if (timer > 2850) return 255;
  return timer - kLogoGone;
}
} // namespace

void TKeshForm::CreditsScreen() {
  BeginBlackScene();
  CountDownWithCreatures();
  PollInput();
  // Fire clicks the focused button only when it is one of the extras page the credits came from (its credits
  // button starts them again); shown as a menu attraction, the focus is a hidden main-menu button, and Fire there
  // must not start a game or quit the program.
  if (MenuFirePressed())
    if (TGUIComponent* focused = KeshGUI.Find(KeshGUI.FocusIndex); focused && &focused->Page() == ExtrasPage)
      focused->Click();

  DrawTorchWall();
  Keshsprite.Move(1.0f);
  SpriteStep();

  const std::int32_t t = S.ScreenTimer;
  if (t > kLogoGone)
    Imagelistmenu.Item(kLogoImage)
        .Draw(150, std::round(static_cast<float>(t - 2650) * 0.8f), 0, bmAlphaAdd, true,
              OmegaColor(255, 255, 255, LogoAlpha(t)));
  for (const TCreditLine& line : kCreditLines)
    if (line.timer == t) CreateCreditLine(line.text, kLineX, kLineY, 0, kLineSpeed);
  ImageListInterface.Item(kPlaqueImage).Draw(250, 0, 0, bmNormal, false, clWhite);

  // Any key ends them; on the pad, whose A is the menus' Fire above, B or Back.
  if (S.ScreenTimer <= 0 || KeshInput.Keyboard.InputPressed != 0 || PadBackPressed()) {
    KeshBMPfont.Rotation = 0;
    KeshBMPfont.CharRotation = 0;
    LeaveToMainMenu();
    S.ScreenTimer = 1000;
  }
  KeshScreen.EndScene();
}

void TKeshForm::ButtonCreditsClick() {
  S.ScreenTimer = 4000;
  HideAllPages();
  KillAllSprites();
  S.Player = nullptr;
  S.ScrollX = S.ScrollY = S.PlayerDeltaX = S.PlayerDeltaY = 0;
  SpawnBackdropCreature(2);
  SpawnBackdropCreature(3);
  S.GameState = gsCredits;
}
