// The options screen (GameState 9): detail, volumes, brightness, the input device and the way to the keys page.
#include "audio/AudioFiles.h"
#include "form/KeshForm.h"

namespace {
// The options buttons in page order.
enum : std::size_t { kDetail, kSound, kMusic, kBrightness, kInput, kBack };

// One step of a 0..100 value held down on its button; true when it moved.
bool Step(std::uint8_t& value, int step) {
  const int next = value + step;
  if (next < 0 || next > 100) return false;
  value = static_cast<std::uint8_t>(next);
  return true;
}
} // namespace

void TKeshForm::ButtonDetailClick() { S.DetailLevel = S.DetailLevel >= 2 ? 0 : S.DetailLevel + 1; }

void TKeshForm::ButtonSoundClick() {
  ++S.SoundVolume;
  play_wav(sndBeep);
  if (S.SoundVolume > 100) S.SoundVolume = 0;
}

void TKeshForm::ButtonMusicClick() {
  ++S.MusicVolume;
  if (S.MusicVolume > 100) S.MusicVolume = 0;
}

void TKeshForm::ButtonBrightnessClick() {
  ++S.Brightness;
  if (S.Brightness > 100) S.Brightness = 0;
}

void TKeshForm::OptionsScreen() {
  MenuInput({OptionsButtons.begin(), OptionsButtons.end()});

  const int focus = KeshGUI.FocusIndex;
  const auto focused = [&](std::size_t button) { return OptionsButtons[button]->Id() == focus; };
  // The keys button stands right of Back, outside the round of the six: Right and Left go across,
  // and Up and Down leave it as they leave Back.
  if (focused(kBack) && MenuRightPressed()) FocusButton(KeysButton);
  if (KeysButton->Id() == focus) {
    if (MenuLeftPressed()) FocusButton(OptionsButtons[kBack]);
    if (MenuDownPressed()) FocusButton(OptionsButtons[kDetail]);
    if (MenuUpPressed()) FocusButton(OptionsButtons[kInput]);
  }
  // Held Left or Right moves the focused value by one every frame.
  const auto hold = [&](int step) {
    if (focused(kSound) && Step(S.SoundVolume, step)) play_wav(sndBeep);
    if (focused(kMusic)) Step(S.MusicVolume, step);
    if (focused(kBrightness)) Step(S.Brightness, step);
  };
  if (LeftHeld()) hold(-1);
  if (RightHeld()) hold(1);
  if (focused(kDetail)) {
    if (MenuLeftPressed() && S.DetailLevel > 0) --S.DetailLevel;
    if (MenuRightPressed() && S.DetailLevel < 2) ++S.DetailLevel;
  }

  OptionBars[0]->Position = S.DetailLevel;
  OptionBars[1]->Position = S.SoundVolume;
  OptionBars[2]->Position = S.MusicVolume;
  OptionBars[3]->Position = S.Brightness;
  const auto tint = static_cast<std::uint8_t>(S.Brightness + 155);
  KeshScreen.Red = KeshScreen.Green = KeshScreen.Blue = tint;
  try {
    if (KeshMultimedia.Media.size() > 1) KeshMultimedia.Media[1].Audio.OmegaVolume = S.MusicVolume;
  } catch (const std::exception&) {
    // the menu track's volume waits for a music list that works
  }

  BeginMenuScene();
  DrawMenuTitle();
  for (const TOmegaButton* b : OptionsButtons) DrawButtonFrame(*b);
  DrawButtonFrame(*KeysButton);
  if (S.JoystickMode)
    Imagelistmenu.Item(35).Draw(440, 420, 0, bmNormal, false, clWhite);
  else
    Imagelistmenu.Item(36).Draw(405, 420, 0, bmNormal, false, clWhite);
  OptionsPage->Draw();
  DrawMenuCursor();
  FinishMenuScene();
}
