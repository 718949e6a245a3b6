// The intro: its clock, the letters' flight and rest, the beeps, the sparks, and skipping it with Quit.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SequenceRig.h"
#include "creatures/Particle.h"

using sequence_test::TSequenceRig;

namespace {
// Ticks until the intro clock shows t (it starts at 1000 and falls by 2 a frame).
void RunIntroTo(TSequenceRig& rig, int t) {
  while (rig.S.GameState == gsIntro && rig.S.ScreenTimer > t) rig.Tick();
  ASSERT_EQ(rig.S.ScreenTimer, t);
}
} // namespace

TEST(Intro, TheClockTakesEvenValuesForFiveHundredFramesThenTheFirstSequenceStarts) {
  TSequenceRig rig;
  ASSERT_EQ(rig.S.GameState, gsIntro);
  ASSERT_EQ(rig.S.ScreenTimer, 1000);
  int frames = 0;
  while (rig.S.GameState == gsIntro && frames < 1000) {
    rig.Tick();
    ++frames;
    if (rig.S.GameState == gsIntro) {
      EXPECT_EQ(rig.S.ScreenTimer % 2, 0) << "frame " << frames;
      EXPECT_EQ(rig.S.ScreenTimer, 1000 - 2 * frames);
    }
  }
  EXPECT_EQ(frames, 500);
  EXPECT_EQ(rig.S.GameState, gsSequence);
  EXPECT_EQ(rig.form->EndSequenceKind, 0);
  EXPECT_EQ(rig.S.ResumeState, gsMenu);
  EXPECT_EQ(rig.S.ScreenTimer, 0);
  EXPECT_EQ(rig.Sprites("Demosprite"), 2);
  EXPECT_EQ(rig.Sprites("particle"), 0) << "the sparks go with the intro";
  EXPECT_EQ(rig.Plays("Kesh01"), 1) << "the intro's music goes on into the sequence";
}

TEST(Intro, EachLetterBeepsOnceWhereItIsDrawn) {
  struct TBeep {
    int t;
    float x, y; // the beep's place: (drawn x - 400) div 100, (drawn y - 300) div 100
  };
  // At each beep the letter has 330 frames of its window left and a scale of 20/350.
  const std::vector<TBeep> kPlaced = {{980, 0, -3}, {830, 1, -3}, {680, -6, -3}, {480, -3, -3}};
  TSequenceRig rig;
  rig.S.SoundVolume = 60;
  std::vector<int> beeps;
  while (rig.S.GameState == gsIntro) {
    const int before = rig.Plays("KV_beep");
    rig.Tick();
    if (rig.Plays("KV_beep") == before) continue;
    EXPECT_EQ(rig.Plays("KV_beep"), before + 1);
    const int t = rig.S.ScreenTimer;
    beeps.push_back(t);
    const TSoundListItem& beep = rig.form->Keshsound.SoundList[42];
    EXPECT_EQ(beep.Volume, 60);
    EXPECT_FLOAT_EQ(beep.SoundPositionZ, 20.0f / 350) << "t " << t;
    for (const TBeep& placed : kPlaced)
      if (placed.t == t) {
        EXPECT_EQ(beep.SoundPositionX, placed.x) << "t " << t;
        EXPECT_EQ(beep.SoundPositionY, placed.y) << "t " << t;
      }
  }
  EXPECT_EQ(beeps, (std::vector<int>{980, 930, 880, 830, 780, 680, 630, 580, 530, 480}));
}

TEST(Intro, LettersGrowAndTurnOnTheirPathsThenRest) {
  struct TLetterCase {
    int t;
    int image;
    bool drawn;
    float x, y, scale, angle;
  };
  const TLetterCase kCases[] = {
      {800, 6, true, 194, 93, 200.0f / 350, 150},  // first five: from the upper right
      {800, 7, true, 350, 55, 150.0f / 350, 200},
      {800, 10, false, 0, 0, 0, 0},                // its window opens after t = 800
      {650, 6, true, 44, 238, 1, 0},               // at rest from the end of its window
      {300, 13, true, 465, 205, 300.0f / 350, 50}, // last five: from the upper left, twice as fast sideways
      {300, 12, true, 515, 240, 1, 0},
      {100, 13, true, 565, 250, 1, -150},          // the L keeps turning at rest
      {100, 15, true, 680, 250, 1, 0},
  };
  TSequenceRig rig;
  for (const TLetterCase& c : kCases) {
    RunIntroTo(rig, c.t);
    const std::vector<TDrawCall> draws = rig.Draws(rig.form->ImagelistDemo, c.image);
    SCOPED_TRACE("t " + std::to_string(c.t) + ", image " + std::to_string(c.image));
    ASSERT_EQ(draws.size(), c.drawn ? 1u : 0u);
    if (!c.drawn) continue;
    const TDrawCall& d = draws[0];
    EXPECT_EQ(d.x, c.x);
    EXPECT_EQ(d.y, c.y);
    EXPECT_FLOAT_EQ(d.scaleX, c.scale);
    EXPECT_FLOAT_EQ(d.scaleY, c.scale);
    EXPECT_FLOAT_EQ(d.angle, c.angle);
    EXPECT_TRUE(d.additive);
    EXPECT_EQ(d.blend, bmNormal);
    EXPECT_EQ(d.color, clWhite);
    EXPECT_EQ(d.centerX, 0.5f);
  }
}

TEST(Intro, SparksRiseFromTheLFromTwoHundredFiftyOn) {
  TSequenceRig rig;
  RunIntroTo(rig, 252);
  EXPECT_EQ(rig.Sprites("particle"), 0);
  for (int frames = 1; frames <= 26; ++frames) {
    rig.Tick();
    EXPECT_EQ(rig.Sprites("particle"), frames) << "one spark a frame";
  }
  for (const auto& sprite : rig.form->Keshsprite.Sprites()) {
    const auto* spark = dynamic_cast<const TParticle*>(sprite.get());
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->Kind, 65);
  }
  // The newest spark has not moved yet: it sits in the box over the L, give or take its spread.
  const auto* newest = dynamic_cast<const TParticle*>(rig.form->Keshsprite.Sprites().front().get());
  ASSERT_NE(newest, nullptr);
  EXPECT_GE(newest->X, 563);
  EXPECT_LE(newest->X, 616);
  EXPECT_GE(newest->Y, 248);
  EXPECT_LE(newest->Y, 301);
}

TEST(Intro, QuitSkipsToTheFirstSequenceAndQuitAgainToTheMenu) {
  TSequenceRig rig;
  rig.Tick(10);
  rig.PressQuit();
  EXPECT_EQ(rig.S.GameState, gsSequence);
  EXPECT_EQ(rig.S.ScreenTimer, 0);
  EXPECT_EQ(rig.form->EndSequenceKind, 0);
  EXPECT_EQ(rig.S.ResumeState, gsMenu);
  EXPECT_EQ(rig.Sprites("Demosprite"), 2);

  // A key still held from the intro does not skip the sequence as well.
  rig.SetQuit(true);
  rig.Tick(320);
  rig.SetQuit(false);
  rig.Tick();
  ASSERT_EQ(rig.S.GameState, gsSequence);
  EXPECT_EQ(rig.Plays("kvd_keshdemo"), 1);
  EXPECT_TRUE(rig.form->KeshSpeech.Media[0].Playing());

  rig.PressQuit();
  EXPECT_EQ(rig.S.GameState, gsMenu);
  EXPECT_EQ(rig.S.ScreenTimer, 1000);
  EXPECT_EQ(rig.Sprites("Demosprite"), 0);
  EXPECT_FALSE(rig.form->KeshSpeech.Media[0].Playing()) << "the dialogue stops with the sequence";
  EXPECT_TRUE(rig.form->KeshMultimedia.Media[1].Playing()) << "the menu's music";
}

TEST(Intro, LeftAloneTheGameReachesTheMainMenuAfterTheIntroAndTheFirstSequence) {
  TSequenceRig rig;
  int tick = 0;
  std::vector<std::pair<int, int>> states; // (first tick, GameState) of each screen in turn
  while (tick < 3000 && (states.empty() || states.back().second != 0)) {
    rig.Tick();
    ++tick;
    if (states.empty() || states.back().second != rig.S.GameState) states.push_back({tick, rig.S.GameState});
  }
  // 500 frames of intro, then 2101 of the sequence; its last frame hands over to the menu.
  EXPECT_EQ(states, (std::vector<std::pair<int, int>>{{1, 25}, {500, 24}, {2601, 0}}));
  EXPECT_TRUE(rig.form->MainMenuPage->Visible);
  rig.Tick();
  EXPECT_FALSE(rig.form->KeshScreen.LastFrame().calls.empty()) << "the menu draws";
}
