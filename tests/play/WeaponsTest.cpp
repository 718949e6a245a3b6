// Rifle and bazooka: ammunition, refusals, the raised rifle, and the frames of loading, aiming and recoil.
#include <gtest/gtest.h>

#include "PlayHarness.h"
#include "creatures/Particle.h"

#include <vector>

using play_test::FloorStage;
using play_test::TPlayHarness;

namespace {
// A player free to act on the floor stage, with the given ammunition.
TPlayer& ReadyPlayer(TPlayHarness& h, int bullets, int rockets) {
  TPlayer& p = h.Start(FloorStage());
  h.WaitForDoor();
  p.Bullets = static_cast<std::uint8_t>(bullets);
  p.Rockets = static_cast<std::uint8_t>(rockets);
  h.ClearSounds();
  return p;
}
} // namespace

TEST(Rifle, FiveBulletsFireOnceMoreWithoutReloadAndFourRefuse) {
  struct TCase {
    int bullets;
    std::uint8_t actionAfterShot;
  };
  for (const TCase c : {TCase{5, TPlayer::acStand}, TCase{18, TPlayer::acReload}}) {
    TPlayHarness h;
    TPlayer& p = ReadyPlayer(h, c.bullets, 7);
    h.Press(inFire);
    EXPECT_EQ(p.Action, TPlayer::acRifleRaised);
    EXPECT_EQ(p.Bullets, c.bullets - 1);
    h.Tick(); // released: the bullet leaves
    EXPECT_EQ(p.ActionTimer, 34);
    EXPECT_TRUE(h.Played(3));
    EXPECT_GT(h.S.BulletFlash, 100);
    h.Tick(33);
    EXPECT_EQ(p.Action, TPlayer::acRifleRaised) << c.bullets;
    h.Tick();
    EXPECT_EQ(p.Action, c.actionAfterShot) << c.bullets;
    if (c.actionAfterShot == TPlayer::acReload) {
      // The reload counts its first frame at once: the clip clicks 59 frames on, it ends 10 later.
      h.ClearSounds();
      h.Tick(58);
      EXPECT_FALSE(h.Played(8));
      h.Tick();
      EXPECT_TRUE(h.Played(8));
      h.Tick(9);
      EXPECT_EQ(p.Action, TPlayer::acReload);
      h.Tick();
      EXPECT_EQ(p.Action, TPlayer::acStand);
    }
  }
  TPlayHarness h;
  TPlayer& p = ReadyPlayer(h, 4, 7);
  h.Press(inFire);
  EXPECT_EQ(p.Action, TPlayer::acStand);
  EXPECT_EQ(p.Bullets, 4);
  EXPECT_TRUE(h.Played(41));
  EXPECT_EQ(p.NoAmmoTimer, 15);
  EXPECT_EQ(p.ImageIndex, 13); // the empty-weapon gesture
}

TEST(Rifle, HeldFireKeepsTheRifleRaisedAndTheShotLeavesOnRelease) {
  TPlayHarness h;
  TPlayer& p = ReadyPlayer(h, 18, 7);
  h.Hold(inFire);
  for (int i = 0; i < 300; ++i) {
    h.Tick();
    ASSERT_EQ(p.Action, TPlayer::acRifleRaised);
    ASSERT_EQ(p.ActionTimer, 35);
  }
  EXPECT_FALSE(h.Played(3));
  EXPECT_EQ(p.Bullets, 17); // one bullet for the whole hold
  h.Hold(inFire | inLeft);  // any input held keeps it
  h.Tick();
  EXPECT_EQ(p.ActionTimer, 35);
  h.Hold(0);
  h.Tick();
  EXPECT_EQ(p.ActionTimer, 34);
  EXPECT_TRUE(h.Played(3));
}

TEST(Bazooka, LoadsForEightyFramesThenTheStunDelaysTheRecoil) {
  TPlayHarness h;
  TPlayer& p = ReadyPlayer(h, 18, 7);
  h.Press(inFire2);
  EXPECT_EQ(p.Action, TPlayer::acLoadBazooka);
  EXPECT_EQ(p.Rockets, 6);
  EXPECT_EQ(p.ImageIndex, 9);
  h.Tick(79);
  EXPECT_EQ(p.Action, TPlayer::acLoadBazooka);
  EXPECT_EQ(p.ImageIndex, 10); // the second half of loading
  EXPECT_FALSE(h.Played(9));
  // Loaded with nothing held: it is aimed and the rocket leaves in the same frame, and the
  // 20 frames of stun that loading ends with hold the recoil back.
  h.Tick();
  EXPECT_EQ(p.Action, TPlayer::acRecoil);
  EXPECT_EQ(p.StunTimer, 20);
  EXPECT_EQ(p.ActionTimer, 80);
  EXPECT_TRUE(h.Played(9));
  EXPECT_GT(h.S.RocketFlash, 100);
  h.Tick(20);
  EXPECT_EQ(p.StunTimer, 0);
  EXPECT_EQ(p.ActionTimer, 79);
  h.Tick(78);
  EXPECT_EQ(p.Action, TPlayer::acRecoil);
  h.Tick();
  EXPECT_EQ(p.Action, TPlayer::acStand);
}

TEST(Bazooka, AimingLastsWhileAnyInputIsHeldAndFiveRocketsRefuse) {
  TPlayHarness h;
  TPlayer& p = ReadyPlayer(h, 18, 7);
  h.Hold(inFire2);
  h.Tick(81); // the press, then 80 frames of loading
  EXPECT_EQ(p.Action, TPlayer::acAim);
  EXPECT_EQ(p.StunTimer, 20);
  h.Tick(300);
  EXPECT_EQ(p.Action, TPlayer::acAim);
  EXPECT_EQ(p.ImageIndex, 11);
  EXPECT_EQ(p.Rockets, 6);
  h.Hold(0);
  h.Tick();
  EXPECT_EQ(p.Action, TPlayer::acRecoil);
  EXPECT_EQ(p.StunTimer, 0);
  EXPECT_TRUE(h.Played(9));

  TPlayHarness empty;
  TPlayer& q = ReadyPlayer(empty, 18, 5);
  empty.Press(inFire2);
  EXPECT_EQ(q.Action, TPlayer::acStand);
  EXPECT_EQ(q.Rockets, 5);
  EXPECT_TRUE(empty.Played(41));
}

// The bullet leaves with a muzzle flash: one burning puff of smoke just in front of the barrel, on the side the
// player faces, that burns out within a few frames.
TEST(Rifle, TheShotLeavesWithAMuzzleFlashInFrontOfTheBarrel) {
  for (const std::uint8_t facing : {TPlayer::dirRight, TPlayer::dirLeft}) {
    TPlayHarness h;
    TPlayer& p = ReadyPlayer(h, 18, 7);
    h.S.DetailLevel = 2; // no thinning of the effects
    p.Facing = facing;
    h.Press(inFire);
    h.Tick();
    std::vector<const TParticle*> flashes;
    for (const auto& s : h.form->Keshsprite.Sprites())
      if (const auto* particle = dynamic_cast<const TParticle*>(s.get()); particle && particle->Kind == 5 && !s->IsDead())
        flashes.push_back(particle);
    ASSERT_EQ(flashes.size(), 1u) << int(facing);
    const float worldMuzzleX = static_cast<float>(h.S.ScrollX) + (facing == TPlayer::dirLeft ? p.X : p.X + 64);
    const float centre = flashes[0]->WorldX + 20;
    if (facing == TPlayer::dirRight) EXPECT_NEAR(centre, worldMuzzleX + 2, 3);
    else EXPECT_NEAR(centre, worldMuzzleX - 6, 3);
    h.Tick(4);
    for (const auto& s : h.form->Keshsprite.Sprites()) {
      const auto* particle = dynamic_cast<const TParticle*>(s.get());
      EXPECT_TRUE(!particle || particle->Kind != 5 || s->IsDead()) << "burnt out";
    }
  }
}
