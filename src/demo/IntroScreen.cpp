// The intro (GameState 25): the ten title letters fly in one after another, each growing and spinning
// into its place with a beep, sparks rise from the tumbling L, then the first spoken sequence follows.
#include "core/InputBits.h"
#include "form/KeshForm.h"

namespace {

// One letter of the title, by the intro clock t (counting down from 1000 by 2 a frame). Over its
// window end < t < start it flies from (restX + dirX d, restY + 5 - d), d = t - end, growing from
// nothing and turning d degrees; from t <= end on it rests at (restX, restY).
struct TIntroLetter {
  int image; // of ImagelistDemo
  int start, end;
  int restX, restY;
  int dirX;  // 1: from the upper right, -2: from the upper left, twice as fast sideways
  int beep;  // the intro clock at which it beeps
  bool tumbles; // keeps turning at rest, by t - TumbleStart degrees
};
constexpr TIntroLetter kLetters[] = {
    {6, 1000, 650, 44, 238, 1, 980, false},  {7, 950, 600, 150, 250, 1, 930, false},
    {8, 900, 550, 200, 250, 1, 880, false},  {9, 850, 500, 260, 230, 1, 830, false},
    {10, 800, 450, 290, 250, 1, 780, false}, {11, 700, 350, 460, 240, -2, 680, false},
    {12, 650, 300, 515, 240, -2, 630, false}, {13, 600, 250, 565, 250, -2, 580, true},
    {14, 550, 200, 620, 250, -2, 530, false}, {15, 500, 150, 680, 250, -2, 480, false},
};
constexpr int kGrowth = 350;       // window length: the scale grows by 1 over it
constexpr int kTumbleStart = 250;  // the L keeps turning and sparks rise from here on
constexpr int kBeep = 42;

} // namespace

void TKeshForm::IntroScreen() {
  --S.ScreenTimer;
  PollInput();
  --S.ScreenTimer;
  const int t = S.ScreenTimer;

  KeshScreen.ResetViewport();
  KeshScreen.BeginScene();
  KeshScreen.Clear(OmegaColor(0, 0, 0, 0));
  Keshsprite.Move(1.0f);

  for (const TIntroLetter& letter : kLetters) {
    if (t <= letter.end || t >= letter.start) continue;
    const int d = t - letter.end;
    const float scale = static_cast<float>(letter.start - t) / kGrowth;
    const int x = letter.restX + letter.dirX * d;
    const int y = letter.restY + 5 - d;
    ImagelistDemo.Item(letter.image).Draw(static_cast<float>(x), static_cast<float>(y), 0, bmNormal, true, clWhite,
                                          scale, scale, static_cast<float>(d));
    // The beep sits where the letter is drawn: left or right, above or below, near as it grows.
    TSoundListItem& beep = Keshsound.SoundList.at(kBeep);
    beep.SoundPositionX = static_cast<float>((x - 400) / 100);
    beep.SoundPositionY = static_cast<float>((y - 300) / 100);
    beep.SoundPositionZ = scale;
    beep.Volume = S.SoundVolume;
    if (t == letter.beep) beep.Play();
  }
  for (const TIntroLetter& letter : kLetters) {
    if (t > letter.end) continue;
    const float angle = letter.tumbles ? static_cast<float>(t - kTumbleStart) : 0.0f;
    ImagelistDemo.Item(letter.image).Draw(static_cast<float>(letter.restX), static_cast<float>(letter.restY), 0,
                                          bmNormal, true, clWhite, 1, 1, angle);
  }
  if (t <= kTumbleStart) {
    // Drawn one by one, so that a fixed seed gives the same sparks on every compiler.
    const int x = 565 + Random(50);
    const int y = 250 + Random(50);
    const int phase = Random(4);
    const int rise = Random(7) - 5;
    const int drift = Random(7) - 3;
    SpawnParticle(65, 3, phase, false, 0.1f, 1.0f, 200, 100, 0, 3, static_cast<float>(rise),
                  static_cast<float>(drift), static_cast<float>(y), static_cast<float>(x));
  }
  SpriteStep();
  KeshScreen.EndScene();

  // An intro entered with an odd clock passes 0 without stopping on it; it ends there all the same.
  if (t <= 0 || SkipPressed()) {
    KillAllSprites();
    EndSequenceKind = 0;
    S.ResumeState = gsMenu;
    StartSequence();
  }
}
