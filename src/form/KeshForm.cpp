// The form's construction: every engine component wired to the one backend, with its designed settings.
#include "form/KeshForm.h"

namespace {
// The keyboard's assignments before the configuration overrides some of them: the fixed Escape
// and left Alt of entries 30 and 31 make "any key pressed" see them.
constexpr std::array<int, 32> DesignedAssigns() {
  std::array<int, 32> a{};
  a[0] = 200; // cursor up
  a[1] = 208; // cursor down
  a[2] = 203; // cursor left
  a[3] = 205; // cursor right
  a[4] = 57;  // space
  a[5] = 29;  // left Ctrl
  a[6] = 28;  // Enter
  a[30] = 1;  // Escape
  a[31] = 56; // left Alt
  return a;
}
} // namespace

TKeshForm::TKeshForm(std::unique_ptr<TBackend> backend)
    : KeshScreen(std::move(backend)), KeshInput(&KeshScreen.Backend()), KeshFader1(&KeshScreen),
      KeshFader2(&KeshScreen), Imagelistmenu(&KeshScreen, "Imagelistmenu"),
      ImagelistDemo(&KeshScreen, "ImagelistDemo"), ImageListFont(&KeshScreen, "ImageListFont"),
      Imagelistwall(&KeshScreen, "Imagelistwall"), ImageListMan(&KeshScreen, "ImageListMan"),
      Imagelistmonster(&KeshScreen, "Imagelistmonster"),
      Imagelistkarten(&KeshScreen, "Imagelistkarten"),
      Imagelistvorder(&KeshScreen, "Imagelistvorder"),
      ImageListInterface(&KeshScreen, "ImageListInterface") {
  KeshScreen.Width = 800;
  KeshScreen.Height = 600;
  KeshScreen.FullScreen = true;
  KeshScreen.Bpp = 32;

  KeshTimer.Enabled = false;
  KeshTimer.TargetFPS = 50;
  KeshTimer.MinFPS = 45;
  KeshTimer.MaxFPS = 55;
  KeshTimer.OnTimer = [this] { KeshTimerTimer(); };

  KeshInput.Assigns = DesignedAssigns();
  KeshInput.Keyboard.Enabled = true;
  KeshInput.Joystick.Enabled = true; // the pad drives the menus whatever JoystickMode says
  KeshInput.DeadZone = 20;

  KeshFader1.FadeSpeed = 1;
  KeshFader2.FadeSpeed = 1;
}

TKeshForm::~TKeshForm() = default;
