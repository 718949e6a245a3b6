// Particles and floating texts: the sprite limit, thinning by detail, phases, spins, and the texts' lives.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "creatures/FloatingText.h"
#include "creatures/Particle.h"
#include "support/KeshFixture.h"
#include "world/StageFixture.h"

using namespace kesh_test;

namespace {

// Drives the form's particle and text creators on a headless screen and checks the sprites they
// leave behind. A test creates sprites, advances frames with Step, then reads either the sprites'
// fields or the draw calls recorded between BeginScene and EndScene. All sprites share the form's
// Keshsprite engine, so counts and indices depend on everything the test has created so far. SetUp
// seeds the random generator, which makes random starts, scales and thinning repeat from run to
// run.
struct ParticlesAndTexts : ::testing::Test {
  std::unique_ptr<TKeshForm> form = MakeHeadlessForm();
  // Bound to the form's state, so form has to be declared first: members are initialised in
  // declaration order.
  TKeshState& s = form->S;
  void SetUp() override {
    PrepareWorldScreen(*form);
    form->Random.FixSeed(3);
  }
  // A plain particle at screen (x, y) that lives long and stays put.
  void Spawn(int kind = 31, float x = 300, float y = 300, int phaseRange = 1, float speedX = 0, int alpha = 255) {
    // SpawnParticle takes the vertical values before the horizontal ones: speedY, speedX, y, x. A
    // phase range of 1 leaves the first pattern at the kind's own start, so tests can predict it.
    form->SpawnParticle(kind, 0, phaseRange, false, 0, 0.5f, alpha, 100, 0, 0, 0, speedX, y, x);
  }
  // A new sprite goes before those of equal Z: index 0 is the newest.
  TParticle& Particle(int i = 0) { return dynamic_cast<TParticle&>(form->Keshsprite[i]); }
  // One frame: Move advances the sprites, then Dead sweeps out the ended ones, so a count read
  // afterwards no longer includes a sprite that ended in this frame.
  void Step() {
    form->Keshsprite.Move();
    form->Keshsprite.Dead();
  }
};

// The limit is compared with the count before the new particle joins: 300 is not more than 300, so
// one more fits and particles alone top out at 301.
TEST_F(ParticlesAndTexts, NoParticleIsMadeWhileMoreThan300SpritesLive) {
  for (int i = 0; i < 300; ++i) form->Keshsprite.Create<TSprite>(0);
  Spawn();
  EXPECT_EQ(form->Keshsprite.Count(), 301) << "300 sprites still leave room";
  Spawn();
  EXPECT_EQ(form->Keshsprite.Count(), 301);
  form->CreatePopup(1, 10, 10, 0, -1, "50");
  EXPECT_EQ(form->Keshsprite.Count(), 302) << "texts are not limited";
  // 302 less two dead sprites is 300, which leaves room for exactly one particle once the sweep
  // has run.
  form->Keshsprite[0].Dead();
  form->Keshsprite[1].Dead();
  form->Keshsprite.Dead();
  Spawn();
  EXPECT_EQ(form->Keshsprite.Count(), 301);
}

// A burst spawned inside a pass (blood from a collision, say) counts the sprites not yet in the list.
TEST_F(ParticlesAndTexts, TheLimitHoldsForParticlesSpawnedDuringAPass) {
  struct TBurst : TSprite {
    // A local class cannot reach the fixture's members, so the form is passed in by reference.
    TBurst(TOmegaSprite* engine, TKeshForm& f) : TSprite(engine), form(f) {}
    void DoMove(float) override {
      for (int i = 0; i < 500; ++i) form.SpawnParticle(31, 0, 1, false, 0, 0.5f, 255, 100, 0, 0, 0, 0, 300, 300);
    }
    TKeshForm& form;
  };
  // The burst sprite itself plus 300 of its 500 attempts give 301; the remaining 200 are refused
  // while the pass is still running.
  form->Keshsprite.Create<TBurst>(0, *form);
  form->Keshsprite.Move();
  EXPECT_EQ(form->Keshsprite.Count(), 301);
}

TEST_F(ParticlesAndTexts, LowerDetailThinsTheParticlesOut) {
  // The share of spawns that should survive at each detail level: two of three, three of four, or
  // all of them.
  const struct {
    int detail;
    double kept;
  } cases[] = {{0, 2.0 / 3}, {1, 3.0 / 4}, {2, 1.0}};
  for (const auto& c : cases) {
    s.DetailLevel = static_cast<std::uint8_t>(c.detail);
    int made = 0;
    for (int i = 0; i < 3000; ++i) {
      Spawn();
      // Each round starts from an empty list, so the count is 1 for a kept particle and 0 for a
      // dropped one, and the sprite limit plays no part.
      made += form->Keshsprite.Count();
      form->KillAllSprites();
    }
    // For a chance of 2/3 over 3000 rounds the standard deviation is about 0.009, so 0.04 leaves
    // more than four of them as tolerance.
    EXPECT_NEAR(made / 3000.0, c.kept, 0.04) << "detail " << c.detail;
  }
}

TEST_F(ParticlesAndTexts, ASpawnTakesTheKindsLookAndTheArguments) {
  // The scroll must be set before the spawn, which adds it to the screen position: 50 + 1000 gives
  // WorldX 1050 and 100 + 500 gives WorldY 600, each with a small random scatter around it.
  s.ScrollX = 1000;
  s.ScrollY = 500;
  form->SpawnParticle(16, 3, 1, true, 0.25f, 0.5f, 200, 40, 4, 5, -2, 1.5f, 100, 50);
  TParticle& p = Particle();
  EXPECT_EQ(p.Name, "particle");
  EXPECT_FALSE(p.Collisioned);
  EXPECT_EQ(p.ImageIndex, 16);
  EXPECT_EQ(p.Red, 255);
  EXPECT_EQ(p.Green, 150);
  EXPECT_GE(p.ScaleX, 0.2f);
  EXPECT_LE(p.ScaleX, 1.9f);
  EXPECT_EQ(p.ScaleX, p.ScaleY);
  EXPECT_TRUE(p.Additive) << "alpha below 255";
  EXPECT_EQ(p.Alpha, 200);
  EXPECT_EQ(p.Z(), 4);
  EXPECT_GE(p.WorldX, 1048);
  EXPECT_LE(p.WorldX, 1052);
  EXPECT_GE(p.WorldY, 596);
  EXPECT_LE(p.WorldY, 604);
  EXPECT_EQ(p.X, p.WorldX - 1000);
  EXPECT_EQ(p.SpeedX, 1.5f);
  EXPECT_EQ(p.SpeedY, -2);
  EXPECT_EQ(p.Life, 40);
  EXPECT_TRUE(p.Slowing);

  // This one has Z 0 and so sorts ahead of the Z 4 particle above, which makes it index 0. Its
  // alpha of 255 also covers the case that is not additive.
  Spawn(69);
  EXPECT_EQ(Particle().ImageIndex, 69);
  EXPECT_FALSE(Particle().Additive);
  Spawn(54);
  EXPECT_EQ(Particle().ImageIndex, 54) << "other kinds use their own image";
}

TEST_F(ParticlesAndTexts, EachKindTakesItsImageStartPatternColourAndScale) {
  // Several kinds share one image and differ in the pattern they start from: 66, 67 and 71 draw
  // from image 65 at patterns 4, 9 and 12, and 70 and 72 from image 69 at 8 and 16.
  struct TCase {
    int kind, image, pattern;
    std::uint8_t red, green, blue;
    int scaleMin, scaleMax; // tenths; every tenth between them occurs
  };
  constexpr TCase cases[] = {
      {5, 46, 0, 255, 255, 255, 10, 12}, {16, 16, 0, 255, 150, 150, 2, 19}, {65, 65, 0, 255, 255, 0, 4, 11},
      {66, 65, 4, 255, 255, 255, 10, 12}, {67, 65, 9, 255, 255, 255, 10, 12}, {71, 65, 12, 255, 255, 255, 10, 12},
      {69, 69, 0, 255, 255, 255, 10, 12}, {70, 69, 8, 255, 255, 255, 10, 12}, {72, 69, 16, 255, 255, 255, 10, 12},
      {3, 3, 0, 255, 255, 255, 10, 12},   {26, 26, 0, 255, 255, 255, 10, 12}, {31, 31, 0, 255, 255, 255, 10, 12},
  };
  // Detail 2 drops no spawn, so Particle() finds a sprite in each of the 200 rounds.
  s.DetailLevel = 2;
  for (const TCase& c : cases) {
    std::set<int> scales;
    for (int i = 0; i < 200; ++i) {
      form->KillAllSprites();
      Spawn(c.kind);
      const TParticle& p = Particle();
      ASSERT_EQ(p.ImageIndex, c.image) << c.kind;
      ASSERT_EQ(p.Pattern(), c.pattern) << c.kind;
      ASSERT_EQ(p.Red, c.red) << c.kind;
      ASSERT_EQ(p.Green, c.green) << c.kind;
      ASSERT_EQ(p.Blue, c.blue) << c.kind;
      ASSERT_EQ(p.ScaleX, p.ScaleY) << c.kind;
      // Rounding to whole tenths makes the float scales comparable as integers.
      scales.insert(static_cast<int>(std::lround(p.ScaleX * 10)));
    }
    // Comparing whole sets catches a scale outside the range as well as one that does not turn up.
    // Kind 16 has the widest range, 18 values from 0.2 to 1.9.
    std::set<int> expected;
    for (int tenth = c.scaleMin; tenth <= c.scaleMax; ++tenth) expected.insert(tenth);
    EXPECT_EQ(scales, expected) << c.kind;
  }
}

TEST_F(ParticlesAndTexts, ANegativePhaseRangeDelaysTheParticleWhileItMoves) {
  int delayed = 0;
  // The start phase is random, so the spawn is repeated until one begins below zero.
  for (int i = 0; i < 40 && delayed == 0; ++i) {
    form->KillAllSprites();
    form->SpawnParticle(31, 0, -8, false, 0.5f, 0.5f, 255, 100, 0, 0, 0, 0, 300, 300);
    if (Particle().ParticlePhase < 0) ++delayed;
  }
  ASSERT_EQ(delayed, 1);
  // Taken only after the loop, because each retry destroys the previous particle.
  TParticle& p = Particle();
  const float startY = p.Y;
  // The condition looks one step ahead, so the loop ends while the particle is still hidden. From
  // phase -2 with a step of 0.5 it runs four times and stops at 0; the Step after the loop brings
  // 0.5 and the first visible frame.
  while (p.ParticlePhase + p.PhaseStep <= 0) {
    form->KeshScreen.BeginScene();
    form->Keshsprite.Draw();
    form->KeshScreen.EndScene();
    EXPECT_TRUE(form->KeshScreen.LastFrame().calls.empty()) << "invisible";
    Step();
    EXPECT_EQ(p.Pattern(), 0);
  }
  EXPECT_GT(p.Y, startY) << "it falls meanwhile";
  Step();
  form->KeshScreen.BeginScene();
  form->Keshsprite.Draw();
  form->KeshScreen.EndScene();
  EXPECT_EQ(form->KeshScreen.LastFrame().calls.size(), 1u);
}

TEST_F(ParticlesAndTexts, AGoldSparkleSpinsTheWayItFliesAndFades) {
  Spawn(65, 300, 300, 1, 1.0f, 200);
  TParticle& right = Particle();
  Spawn(65, 300, 300, 1, -1.0f, 200);
  TParticle& left = Particle();
  // Four patterns in a cycle. The left-flying sparkle runs through the same cycle backwards, so (4
  // - 1) % 4 = 3 goes with 1, and 0 stays 0.
  const int order[] = {1, 2, 3, 0, 1};
  for (int i = 0; i < 5; ++i) {
    Step();
    EXPECT_EQ(right.Pattern(), order[i]);
    EXPECT_EQ(left.Pattern(), (4 - order[i]) % 4);
    EXPECT_EQ(right.Alpha, 200 - 2 * (i + 1));
  }
}

TEST_F(ParticlesAndTexts, AParticleEndsAtItsLifeOrOffScreen) {
  // With a life of 10 the particle survives nine frames and is gone after the tenth.
  form->SpawnParticle(31, 0, 1, false, 0, 1.0f, 255, 10, 0, 0, 0, 0, 300, 300);
  for (int i = 0; i < 9; ++i) Step();
  EXPECT_EQ(form->Keshsprite.Count(), 1);
  Step();
  EXPECT_EQ(form->Keshsprite.Count(), 0);
  // One frame carries it from x 748 to 753, past the right edge, long before its life is over.
  form->SpawnParticle(31, 0, 1, false, 0, 0, 255, 10, 0, 0, 0, 5.0f, 300, 748);
  Step();
  EXPECT_EQ(form->Keshsprite.Count(), 0);
}

TEST_F(ParticlesAndTexts, AScorePopupLivesAHundredFramesAndRisesAHundredPixels) {
  // The popup's position is a screen position: it is still drawn at x 200 although the stage is
  // scrolled by 400.
  s.ScrollX = 400;
  TText* t = form->CreatePopup(1, 200, 300, 0, -1, "500");
  EXPECT_EQ(t->Name, "Text");
  EXPECT_EQ(t->Z(), 5);
  EXPECT_FALSE(t->Collisioned);
  for (int i = 0; i < 99; ++i) Step();
  ASSERT_EQ(form->Keshsprite.Count(), 1);
  // 300 less one pixel for each of 99 frames. Alpha falls by 2 a frame from 200, so 200 - 198
  // leaves 2.
  EXPECT_EQ(t->Y, 201);
  form->KeshScreen.BeginScene();
  form->Keshsprite.Draw();
  form->KeshScreen.EndScene();
  const TDrawCall& text = form->KeshScreen.LastFrame().calls.at(0);
  EXPECT_EQ(text.text, "500");
  EXPECT_EQ(text.x, 200);
  EXPECT_EQ(ColorAlpha(text.color), 2);
  Step();
  EXPECT_EQ(form->Keshsprite.Count(), 0);
}

TEST_F(ParticlesAndTexts, ACreditLineLivesUntilItLeavesTheScreenOr751Frames) {
  form->CreateCreditLine("CREDITS", 50, 610, 0, -0.8f);
  int frames = 0;
  // The cap of 2000 frames keeps a line that does not end from hanging the test.
  while (form->Keshsprite.Count() > 0 && frames < 2000) {
    Step();
    ++frames;
  }
  // At 0.8 pixels a frame the line has only reached y 9.2 by then, so its age ends it and not the
  // screen edge.
  EXPECT_EQ(frames, 751);
  form->CreateCreditLine("FAST", 50, 610, 0, -2);
  frames = 0;
  while (form->Keshsprite.Count() > 0 && frames < 2000) {
    Step();
    ++frames;
  }
  // After 325 frames y is 610 - 650 = -40, which still counts as on screen; frame 326 makes it
  // -42.
  EXPECT_EQ(frames, 326) << "above y -40";
}

TEST_F(ParticlesAndTexts, ADriftingLineJittersAboutATargetOffItsGrid) {
  // X moves on a grid of 4, so it cannot settle on 402 and swings between 400 and 404, 2 pixels to
  // either side.
  TText* t = form->CreateDriftingLine("ROW", 402, 100);
  EXPECT_EQ(std::fmod(t->X, 4.0f), 0);
  EXPECT_TRUE(t->Y == 0 || t->Y == 600);
  for (int i = 0; i < 200; ++i) Step();
  const float x1 = t->X;
  Step();
  const float x2 = t->X;
  EXPECT_EQ(std::abs(x1 - x2), 4);
  EXPECT_EQ(std::abs(x1 - 402), 2);
  EXPECT_EQ(t->Y, 100);
}

TEST_F(ParticlesAndTexts, EachModeDrawsItsTextInItsColourScaleAndTurn) {
  struct TCase {
    int mode, age;
    float x, y;     // where the text is drawn
    int alpha;
    float scale, turn; // the characters' rotation
  };
  // Started at screen (100, 300); credit lines rise 0.8 and popups 1 pixel a frame, the drifting line
  // is already at its target. The player's move of this frame shifts credit lines and popups only.
  const TCase cases[] = {
      {TText::CreditLine, 10, 103, 290, 252, 2, 20},  {TText::CreditLine, 179, 103, 154.8f, 196, 2, 358},
      {TText::CreditLine, 180, 103, 154, 195, 2, 0},   {TText::Popup, 30, 103, 268, 140, 1, 0},
      {TText::DriftingLine, 50, 104, 298, 50, 1, 0},   {TText::DriftingLine, 300, 104, 298, 255, 1, 0},
  };
  for (const TCase& c : cases) {
    form->KillAllSprites();
    s.PlayerDeltaX = 3;
    s.PlayerDeltaY = -2;
    // The text consists of digits because the fixture font has glyphs only for 0 to 9, and the
    // character draws are checked below.
    if (c.mode == TText::CreditLine) form->CreateCreditLine("12", 100, 300, 0, -0.8f);
    else if (c.mode == TText::Popup) form->CreatePopup(1, 100, 300, 0, -1, "12");
    else {
      TText* line = form->CreateDriftingLine("12", 100, 300);
      // Placed on its target by hand, since a drifting line otherwise starts at a random spot.
      line->X = 100;
      line->Y = 300;
    }
    const TText& t = dynamic_cast<TText&>(form->Keshsprite[0]);
    for (int i = 0; i < c.age; ++i) Step();
    ASSERT_EQ(t.Age, c.age);
    form->KeshScreen.BeginScene();
    form->Keshsprite.Draw();
    form->KeshScreen.EndScene();
    const std::vector<TDrawCall>& calls = form->KeshScreen.LastFrame().calls;
    ASSERT_GE(calls.size(), 3u) << "the text and its two characters";
    const TDrawCall& text = calls[0];
    const std::string what = "mode " + std::to_string(c.mode) + " age " + std::to_string(c.age);
    EXPECT_EQ(text.kind, TDrawCall::Kind::Text) << what;
    EXPECT_EQ(text.text, "12");
    EXPECT_FLOAT_EQ(text.x, c.x) << what;
    EXPECT_NEAR(text.y, c.y, 0.01f) << what;
    EXPECT_EQ(text.color, OmegaColor(255, 255, 55, c.alpha)) << what;
    EXPECT_EQ(text.blend, bmAlphaAdd) << what;
    EXPECT_EQ(text.scaleX, c.scale) << what;
    EXPECT_EQ(text.scaleY, c.scale) << what;
    for (std::size_t i = 1; i < 3; ++i) EXPECT_FLOAT_EQ(calls[i].angle, c.turn) << what;
  }
}

TEST_F(ParticlesAndTexts, RemoveFloatingTextsLeavesOtherSprites) {
  form->CreatePopup(1, 10, 10, 0, -1, "1");
  form->CreateDriftingLine("2", 0, 0);
  Spawn();
  form->RemoveFloatingTexts();
  // The sweep runs before the count, so texts that were only marked as dead do not show up in it.
  form->Keshsprite.Dead();
  ASSERT_EQ(form->Keshsprite.Count(), 1);
  EXPECT_EQ(form->Keshsprite[0].Name, "particle");
}

} // namespace
