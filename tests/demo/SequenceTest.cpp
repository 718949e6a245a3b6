// The spoken sequences: their lengths, the dialogue at frame 300, the figures' walk and pictures, the
// logo after the intro, and the hand-over to the menu, the next stage or the completion screen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "SequenceRig.h"

using sequence_test::TSequenceRig;

namespace {
struct TKindCase {
  int kind;
  int resume;
  const char* clip; // file of the dialogue
  int speechIndex;
  int frames;    // the sequence's length
  int nextState; // where it hands over
};
const TKindCase kKinds[] = {
    {0, 0, "kvd_keshdemo", 0, 2101, 0},
    {1, 1, "kvd_keshseq1", 1, 2401, 4},
    {2, 1, "kvd_keshseq2", 2, 1801, 4},
    {3, 27, "kvd_keshend", 3, 2201, 27},
};

// The one visible page of the GUI, and the button under the cursor, which the GUI focuses next.
void ExpectPageAndFocus(const TSequenceRig& rig, const TOmegaGUIList* page, const TGUIComponent* button) {
  int visible = 0;
  for (const auto& p : rig.form->KeshGUI.Pages()) visible += p->Visible;
  EXPECT_EQ(visible, 1);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->Visible);
  const TMouseReading cursor = rig.form->KeshGUI.Mouse();
  EXPECT_EQ(rig.form->KeshGUI.ComponentAt(cursor.x, cursor.y), button);
}

// The figure's own draw (the second of its two; the first is its shadow).
TDrawCall Figure(const TSequenceRig& rig, const TOmegaImageList& list, int image) {
  const std::vector<TDrawCall> draws = rig.Draws(list, image);
  EXPECT_EQ(draws.size(), 2u) << list.Name() << " image " << image;
  return draws.size() == 2 ? draws[1] : TDrawCall{};
}
} // namespace

TEST(Sequence, EachKindSpeaksFromFrameThreeHundredAndHandsOverAtItsEnd) {
  for (const TKindCase& c : kKinds) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    TSequenceRig rig;
    rig.S.NextEnvironment = 1;
    rig.S.NextStageIndex = 0;
    rig.StartSequence(c.kind, c.resume);
    ASSERT_EQ(rig.S.GameState, gsSequence);
    rig.Tick(299);
    EXPECT_EQ(rig.Plays("kvd_"), 0) << "no dialogue before the figures meet";
    rig.Tick();
    EXPECT_EQ(rig.Plays(c.clip), 1);
    EXPECT_EQ(rig.Plays("kvd_"), 1) << "played once, by one of the two figures";
    EXPECT_TRUE(rig.form->KeshSpeech.Media[static_cast<std::size_t>(c.speechIndex)].Playing());
    EXPECT_EQ(Figure(rig, rig.form->ImageListMan, 0).x, 220) << "they have just met";
    EXPECT_EQ(Figure(rig, rig.form->ImagelistDemo, 2).x, 500);

    EXPECT_EQ(300 + rig.RunSequence(), c.frames);
    EXPECT_EQ(rig.Plays("kvd_"), 1);
    EXPECT_EQ(rig.S.GameState, c.nextState);
    EXPECT_EQ(rig.Sprites("Demosprite"), 0);
    if (c.resume == 0) {
      EXPECT_EQ(rig.S.ScreenTimer, 1000);
      EXPECT_TRUE(rig.form->KeshMultimedia.Media[1].Playing()) << "the menu's music";
      ExpectPageAndFocus(rig, rig.form->MainMenuPage, rig.form->MainMenuButtons[0]);
    } else if (c.resume == 1) {
      EXPECT_NE(rig.S.Player, nullptr) << "the next environment's first stage has started";
      EXPECT_EQ(rig.S.ResumeState, gsPlay);
    } else {
      EXPECT_EQ(rig.S.ScreenTimer, 3000);
      ExpectPageAndFocus(rig, rig.form->ContinuePage, rig.form->ContinueButton);
    }
  }
}

TEST(Sequence, AfterAFastStageItRunsAtTheMenuRate) {
  TSequenceRig rig;
  TOmegaTimer& timer = rig.form->KeshTimer;
  timer.MaxFPS = 90; // as a stage at the highest speed leaves them
  timer.MinFPS = 80;
  timer.TargetFPS = 85;
  rig.StartSequence(1, 1);
  EXPECT_EQ(timer.MaxFPS, 60);
  EXPECT_EQ(timer.MinFPS, 50);
  EXPECT_EQ(timer.TargetFPS, 55);
}

TEST(Sequence, QuitEndsItAtOnceAndStopsTheDialogue) {
  TSequenceRig rig;
  rig.S.NextEnvironment = 2;
  rig.StartSequence(2, 1);
  rig.Tick(400);
  ASSERT_TRUE(rig.form->KeshSpeech.Media[2].Playing());
  rig.PressQuit();
  EXPECT_EQ(rig.S.GameState, gsStageMap);
  EXPECT_EQ(rig.S.Environment, 0) << "the stage map takes the environment over later";
  EXPECT_EQ(rig.S.NextEnvironment, 2);
  EXPECT_FALSE(rig.form->KeshSpeech.Media[2].Playing());
}

TEST(Sequence, AKindWithoutAScriptEndsAtTheLongestLengthInSilence) {
  TSequenceRig rig;
  rig.StartSequence(7, 27);
  EXPECT_EQ(rig.RunSequence(), 2451);
  EXPECT_EQ(rig.Plays("kvd_"), 0);
  EXPECT_EQ(rig.S.GameState, gsCompletion);
}

TEST(Sequence, ADialogueThatCannotPlayLeavesTheTimingAlone) {
  TSequenceRig rig;
  rig.form->KeshSpeech.Media.clear();
  rig.StartSequence(2, 27);
  EXPECT_EQ(rig.RunSequence(), 1801);
  EXPECT_EQ(rig.Plays("kvd_"), 0);
  EXPECT_FALSE(rig.S.MediaProblem);
  EXPECT_EQ(rig.S.GameState, gsCompletion);
}

TEST(Sequence, TheFiguresWalkInTalkAndWalkOffTheWayTheyCame) {
  TSequenceRig rig;
  rig.StartSequence(0, 0);
  TKeshForm& f = *rig.form;
  rig.Tick(); // t = 1: nobody has moved yet
  TDrawCall man = Figure(rig, f.ImageListMan, 0), companion = Figure(rig, f.ImagelistDemo, 2);
  EXPECT_EQ(man.x, -80);
  EXPECT_EQ(companion.x, 800);
  EXPECT_EQ(man.y, 400);
  EXPECT_TRUE(man.mirrorX) << "facing right";
  EXPECT_FALSE(companion.mirrorX);
  EXPECT_FLOAT_EQ(man.scaleX, 2);
  // The shadow: the same picture, up and to the right, in translucent black.
  const TDrawCall shadow = rig.Draws(f.ImageListMan, 0).at(0);
  EXPECT_EQ(shadow.x, man.x + 8);
  EXPECT_EQ(shadow.y, man.y - 4);
  EXPECT_EQ(shadow.color, OmegaColor(0, 0, 0, 110));
  EXPECT_EQ(shadow.mirrorX, man.mirrorX);

  rig.Tick(3); // t = 4: the first step of 4 pixels
  EXPECT_EQ(Figure(rig, f.ImageListMan, 0).x, -76);
  EXPECT_EQ(Figure(rig, f.ImagelistDemo, 2).x, 796);

  rig.Tick(808); // t = 812: he answers (shrug, animated) while she listens
  man = Figure(rig, f.ImageListMan, 13);
  companion = Figure(rig, f.ImagelistDemo, 3);
  EXPECT_EQ(man.x, 220);
  EXPECT_EQ(man.pattern, 1);
  EXPECT_EQ(companion.pattern, 1);
  rig.Tick(4);
  EXPECT_EQ(Figure(rig, f.ImageListMan, 13).pattern, 2);

  rig.Tick(184); // t = 1000: he stands still while she talks
  for (int i = 0; i < 8; ++i) {
    rig.Tick();
    EXPECT_EQ(Figure(rig, f.ImageListMan, 2).pattern, 0) << "a still picture";
  }

  rig.Tick(492); // t = 1500: walking off since 1380, 31 steps of 4 pixels each
  man = Figure(rig, f.ImageListMan, 0);
  companion = Figure(rig, f.ImagelistDemo, 2);
  EXPECT_EQ(man.x, 220 - 124);
  EXPECT_EQ(companion.x, 500 + 124);
  EXPECT_FALSE(man.mirrorX) << "he turned left";
  EXPECT_TRUE(companion.mirrorX) << "she turned right";
}

TEST(Sequence, ThePicturesChangeOnlyAtTheScriptedFramesOfEachKind) {
  struct TChange {
    int frame, companion, man;
  };
  // Each kind's script; where two changes share a frame the later one stands.
  const std::vector<TChange> kScripts[] = {
      {{1, 2, 0},     {301, 0, 2},   {440, 3, 2},   {485, 1, 2},   {660, 3, 2},   {685, 0, 2},
       {770, 3, 2},   {810, 3, 13},  {880, 3, 2},   {935, 0, 2},   {1200, 4, 2},  {1225, 3, 13},
       {1310, 3, 2},  {1330, 5, 2},  {1380, 2, 0},  {1380, 2, 0}},
      {{1, 2, 0},     {301, 0, 2},   {430, 3, 2},   {460, 0, 2},   {540, 3, 2},   {605, 1, 2},
       {800, 3, 2},   {880, 0, 2},   {920, 3, 2},   {1015, 3, 13}, {1070, 4, 2},  {1095, 3, 13},
       {1208, 3, 2},  {1235, 0, 2},  {1600, 3, 2},  {1640, 0, 2},  {1750, 3, 2},  {1820, 3, 13},
       {1890, 3, 2},  {2000, 1, 2},  {2200, 5, 2},  {2200, 2, 0}},
      {{1, 2, 0},     {301, 0, 2},   {435, 3, 2},   {490, 1, 2},   {535, 3, 2},   {600, 3, 13},
       {660, 3, 2},   {720, 1, 2},   {880, 3, 2},   {940, 3, 13},  {1060, 4, 2},  {1140, 1, 2},
       {1310, 3, 2},  {1330, 5, 2},  {1380, 2, 0},  {1380, 2, 0}},
      {{1, 2, 0},     {301, 0, 2},   {435, 3, 2},   {490, 1, 2},   {580, 3, 2},   {625, 0, 2},
       {735, 3, 2},   {810, 3, 13},  {860, 3, 2},   {965, 1, 2},   {1165, 4, 2},  {1230, 3, 13},
       {1280, 3, 2},  {1425, 1, 2},  {1620, 0, 2},  {1790, 3, 2},  {1870, 3, 13}, {1925, 5, 2},
       {1980, 2, 0}},
  };
  constexpr int kStrip = 16;
  for (int kind = 0; kind < 4; ++kind) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    std::map<int, std::pair<int, int>> at; // frame -> (companion, man)
    for (const TChange& c : kScripts[kind]) at[c.frame] = {c.companion, c.man};
    TSequenceRig rig;
    rig.StartSequence(kind, 27);
    std::pair<int, int> shown{2, 0}; // the walking pair they enter with
    for (int t = 1; rig.S.GameState == gsSequence; ++t) {
      rig.Tick();
      if (rig.S.GameState != gsSequence) break; // the last frame's figures are gone
      std::pair<int, int> drawn{-1, -1};
      for (const TDrawCall& d : rig.form->KeshScreen.LastFrame().calls) {
        if (d.list == rig.form->ImagelistDemo.Name() && d.image != kStrip) drawn.first = d.image;
        if (d.list == rig.form->ImageListMan.Name()) drawn.second = d.image;
      }
      if (at.count(t)) shown = at[t];
      ASSERT_EQ(drawn, shown) << "frame " << t;
    }
  }
}

TEST(Sequence, AfterTheIntroTheStripFadesAndTheLogoGrowsThenStandsSharpAndWhole) {
  TSequenceRig rig;
  rig.StartSequence(0, 0);
  TKeshForm& f = *rig.form;
  rig.Tick(1600);
  EXPECT_TRUE(rig.Draws(f.Imagelistmenu, 7).empty()) << "no logo up to frame 1600";
  rig.Tick();
  ASSERT_EQ(rig.Draws(f.Imagelistmenu, 7).size(), 2u);
  EXPECT_FLOAT_EQ(rig.Draws(f.Imagelistmenu, 7)[1].scaleX, 0.01f);
  rig.Tick(198); // t = 1799: the strip at nearly twice its size, its letters centred on the screen
  const std::vector<TDrawCall> growing = rig.Draws(f.Imagelistmenu, 7);
  ASSERT_EQ(growing.size(), 2u);
  EXPECT_FLOAT_EQ(growing[1].scaleX, 1.99f);
  EXPECT_EQ(growing[1].x, 82);
  EXPECT_EQ(growing[1].y, 260);
  EXPECT_TRUE(rig.Draws(f.Imagelistmenu, 37).empty());
  rig.Tick(); // t = 1800: the credits logo, whose letters are the strip's at twice its size, takes over
  EXPECT_TRUE(rig.Draws(f.Imagelistmenu, 7).empty());
  ASSERT_EQ(rig.Draws(f.Imagelistmenu, 37).size(), 2u);
  EXPECT_EQ(rig.Draws(f.Imagelistmenu, 37)[1].color, OmegaColor(255, 255, 255, 155));
  rig.Tick(50); // t = 1850
  EXPECT_EQ(ColorAlpha(rig.Draws(f.ImagelistDemo, 16).at(0).color), 255);
  rig.Tick(); // t = 1851: the fade begins
  EXPECT_EQ(ColorAlpha(rig.Draws(f.ImagelistDemo, 16).at(0).color), 250);
  rig.Tick(250); // t = 2101, the last frame
  ASSERT_EQ(rig.S.GameState, gsMenu);
  const TDrawCall strip = rig.Draws(f.ImagelistDemo, 16).at(0);
  EXPECT_EQ(ColorAlpha(strip.color), 0);
  EXPECT_EQ(strip.y, 200);
  EXPECT_FLOAT_EQ(strip.scaleX, 2);
  const std::vector<TDrawCall> logo = rig.Draws(f.Imagelistmenu, 37);
  ASSERT_EQ(logo.size(), 2u);
  EXPECT_EQ(logo[0].color, OmegaColor(0, 0, 0, 110)) << "the shadow";
  EXPECT_EQ(logo[0].x, 140);
  EXPECT_EQ(logo[0].y, 226);
  for (const TDrawCall& c : logo) {
    EXPECT_FLOAT_EQ(c.scaleX, 1) << "drawn at the size it was painted";
    EXPECT_GE(c.x, 0);
    EXPECT_LE(c.x + 500, 800) << "whole on the screen";
  }
  EXPECT_EQ(logo[1].color, OmegaColor(255, 255, 255, 255));
  EXPECT_EQ(logo[1].x, 150);
  EXPECT_EQ(logo[1].y, 230);
}

TEST(Sequence, BetweenEnvironmentsThereIsNoLogoAndTheStripStaysWhole) {
  TSequenceRig rig;
  rig.StartSequence(1, 1);
  rig.Tick(2000);
  EXPECT_TRUE(rig.Draws(rig.form->Imagelistmenu, 7).empty());
  EXPECT_EQ(ColorAlpha(rig.Draws(rig.form->ImagelistDemo, 16).at(0).color), 255);
}
