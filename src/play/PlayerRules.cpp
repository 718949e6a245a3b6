// The player's rules of one game frame: timers, rope moves, weapons, walking, climbing, ducking and jumping.
#include "core/StageServices.h"
#include "play/Player.h"

namespace {
constexpr int JumpTop = 32;
constexpr int kMuzzleFlashKind = 5; // the smoke and dust particle, whose first frames burn
} // namespace

void TPlayer::RunTimers() {
  const TKeshState& s = stage_.S;
  if (DoorTimer > 0 && s.AnimPhase == 0) {
    --DoorTimer;
    if (DoorTimer == 100) DoorTimer = 0;
    if (DoorTimer == 7 || DoorTimer == 25 || DoorTimer == 107 || DoorTimer == 125) stage_.play_wav(sndRumble);
  }
  if (Action == acTurn) {
    --ActionTimer;
    if (ActionTimer == 0) Action = acStand;
  }
  if (Action == acStand && JumpHeight > 0) JumpHeight = 0;
  if (StunTimer > 0) --StunTimer;
  if (NoAmmoTimer > 0 && s.AnimPhase % 4 == 0) --NoAmmoTimer;
}

void TPlayer::RunRopeMoves() {
  if (ActionTimer > 0 && Action == acLeapOnRope) {
    if (--ActionTimer == 0) {
      AnimPos = 0;
      Action = acRope;
      AnimFrame = 0;
    }
  }
  if (ActionTimer > 0 && Action == acStepOffRope) {
    if (--ActionTimer == 0) {
      RopeSide = 2;
      Action = acWalk;
      AnimFrame = 0;
    }
  }
}

void TPlayer::RunWeapons() {
  if (Action == acRifleRaised && ActionTimer >= 1 && ActionTimer <= 34) {
    if (--ActionTimer == 0) {
      if (Bullets > 4) {
        ActionTimer = 70;
        Action = acReload;
      } else {
        Action = acStand;
      }
    }
  }
  if (Action == acReload && ActionTimer > 0) {
    --ActionTimer;
    if (ActionTimer == 10) stage_.play_wav(sndReload);
    if (ActionTimer == 0) Action = acStand;
  }
  if (Action == acLoadBazooka && ActionTimer > 0) {
    if (--ActionTimer == 0) {
      StunTimer = 20;
      Action = acAim;
    }
  }
  if (Action == acRecoil && ActionTimer > 0) {
    if (--ActionTimer == 0) Action = acStand;
  }
}

void TPlayer::RunMove() {
  if (BetweenMoves())
    StartMoveBetweenMoves();
  else
    AdvanceMove();
}

void TPlayer::AdvanceMove() {
  TKeshState& s = stage_.S;
  ++StepCount;
  const bool across = Facing == dirRight || Facing == dirLeft;
  if ((across && (PosX + 260) % 10 == 0) || (!across && (PosY + 260) % 10 == 0)) ++AnimFrame;
  switch (Facing) {
  case dirLeft: PosX -= 2; s.PlayerDeltaX -= 2; break;
  case dirRight: PosX += 2; s.PlayerDeltaX += 2; break;
  case dirUp: PosY -= 2; break;
  case dirDown: PosY += 2; break;
  default: break;
  }
  if (AnimFrame > 7) AnimFrame = 0;
}

void TPlayer::PlayClimbSound(TSoundIndex sound) {
  // Every other step of the climb at half volume.
  const int volume = ClimbStepToggle ? stage_.S.SoundVolume : stage_.S.SoundVolume / 2;
  ClimbStepToggle = !ClimbStepToggle;
  stage_.PlaySoundAt(sound, 0, 0, 0, volume);
}

void TPlayer::StartMoveBetweenMoves() {
  TStageServices& f = stage_;
  TKeshState& s = f.S;
  const auto c = [this] { return CellX(); };
  const auto r = [this] { return CellY(); };

  // 1. A walk ends when nothing is held.
  if (Action == acWalk && f.NothingHeld()) Action = acStand;

  // 2. Jump: rises to the top, touches it and falls back in the same frame.
  if (Action == acJumpUp && JumpHeight < JumpTop) ++JumpHeight;
  if (JumpHeight == JumpTop) Action = acJumpDown;
  if (Action == acJumpDown && JumpHeight > 0) --JumpHeight;
  if (Action == acJumpDown && JumpHeight == 0) Action = acStand;

  // 3. Duck where there is no way down.
  if (f.DownHeld() && Action == acStand && (!f.IsFree(c(), r() + 1) || !AlignedAcross())) Action = acDuck;
  if (Action == acDuck && f.NothingHeld()) Action = acStand;

  // 4. Rifle: raised while Fire 1 is held, the bullet leaves once every input is released.
  if (f.FireHeld() && Action == acStand && (Facing == dirRight || Facing == dirLeft)) {
    if (Bullets > 4) {
      ActionTimer = 35;
      Action = acRifleRaised;
      --Bullets;
    } else {
      f.play_wav(sndRefused);
      NoAmmoTimer = 15;
    }
  }
  if (ActionTimer == 35 && Action == acRifleRaised && f.NothingHeld()) {
    ActionTimer = 34;
    f.play_wav(sndShot);
    f.CreateShot(0, Facing, Facing == dirLeft ? X : X + 64, Y + 50);
    // The muzzle flash: one puff of the smoke's burning first frames at the barrel's end, gone in four frames.
    f.SpawnParticle(kMuzzleFlashKind, 0, 1, false, 0.0f, 1.5f, 230, 6, 0, 0, 0.0f, 0.0f, Y + 32,
                    Facing == dirLeft ? X - 26 : X + 46);
    s.BulletFlash = 120;
  }

  // 5. Bazooka: loading, then aiming until every input is released.
  if (f.Fire2Held() && Action == acStand && (Facing == dirRight || Facing == dirLeft)) {
    if (Rockets > 5) {
      Action = acLoadBazooka;
      ActionTimer = 80;
      --Rockets;
    } else {
      f.play_wav(sndRefused);
      NoAmmoTimer = 15;
    }
  }
  if (Action == acAim && f.NothingHeld()) {
    f.CreateShot(1, Facing, Facing == dirLeft ? X : X + 64, Y + 38);
    f.play_wav(sndRocket);
    s.RocketFlash = 120;
    Action = acRecoil;
    ActionTimer = 80;
  }

  // 6. Catching a rope the player stands in.
  if (f.IsRope(c(), r()) && f.IsFree(c(), r() + 1) && AlignedAcross()) {
    Action = acRope;
    if (Facing == dirLeft) {
      RopeSide = 0;
      Facing = dirUp;
    }
    if (Facing == dirRight) {
      RopeSide = 1;
      Facing = dirUp;
    }
  }

  // 7. Climbing, leaving a rope at its bottom, changing sides and turning.
  if (AlignedAcross() && Action > acRifleRaised) {
    if (f.UpHeld() && f.IsRope(c(), (PosY + 220) / 80) && f.IsRope(c(), r())) {
      Action = acRope;
      StunTimer = 1;
      Facing = dirUp;
      StepCount = 0;
      PosY -= 2;
      s.PlayerDeltaX = 0;
      s.PlayerDeltaY = 2;
      PlayClimbSound(sndClimbHigh);
      if (RopeSide == 2 && LastFacing == dirLeft) RopeSide = 0;
      if (RopeSide == 2 && LastFacing == dirRight) RopeSide = 1;
    } else if (f.DownHeld() && f.IsRope(c(), r() + 1)) {
      Action = acRope;
      StunTimer = 1;
      Facing = dirDown;
      StepCount = 0;
      PosY += 2;
      s.PlayerDeltaX = 0;
      s.PlayerDeltaY = -2;
      PlayClimbSound(sndClimbLow);
    }
    if (f.DownHeld() && Action == acRope && !f.IsFree(c(), r() + 1)) {
      Action = acStand;
      if (RopeSide == 0) Facing = dirLeft;
      if (RopeSide == 1) Facing = dirRight;
      LastFacing = Facing;
      RopeSide = 2;
    }
    if (f.LeftHeld() && Action == acRope)
      RopeSide = 1;
    else if (f.RightHeld() && Action == acRope)
      RopeSide = 0;
    if (f.LeftHeld() && Action == acStand) {
      if (Facing == dirRight) {
        Action = acTurn;
        ActionTimer = 8;
      }
      Facing = dirLeft;
    }
    if (f.RightHeld() && Action == acStand) {
      if (Facing == dirLeft) {
        Action = acTurn;
        ActionTimer = 8;
      }
      Facing = dirRight;
    }
  }

  // 8. Walking, and stepping off a rope sideways.
  if (AlignedUpDown() && (Action == acStand || Action == acWalk || Action == acRope)) {
    if (f.LeftHeld() && c() > 0)
      WalkSideways(true);
    else if (f.RightHeld() && c() < s.MapMaxX - 1)
      WalkSideways(false);
  }

  // 9. Up at rest: doors, the exit and switches, or a jump.
  if (f.UpHeld() && Action == acStand && (f.IsFree(c(), r()) || !AlignedAcross())) f.UpOnCell();
}

void TPlayer::WalkSideways(bool left) {
  TStageServices& f = stage_;
  const int r = CellY();
  const int target = left ? (PosX + 220) / 80 : CellX() + 1;
  // The cell ahead must be free with a floor or a rope top under it: the player never falls.
  const bool footing = f.IsRope(target, r + 1) || !f.IsFree(target, r + 1);
  if (!f.IsFree(target, r) || !footing) return;
  if (Action == acStand || Action == acWalk) f.play_wav(sndStep);
  if (Action == acRope && !f.IsFree(target, r + 1)) {
    RopeSide = 2;
    Action = acStepOffRope;
    ActionTimer = 30;
  }
  if (Action == acStand || Action == acWalk) Action = acWalk;
  if (Action == acRope) return;
  Facing = LastFacing = left ? dirLeft : dirRight;
  StepCount = 0;
  PosX += left ? -2 : 2;
  f.S.PlayerDeltaY = 0;
  // Walking into a rope's cell leaps onto it once the player is half-way in.
  const int leapCell = left ? CellX() : CellX() + 1;
  const int offset = (PosX + 260) % 80;
  if (f.IsRope(leapCell, r) && f.IsFree(leapCell, r + 1) && (left ? offset < 40 : offset > 39)) {
    f.play_wav(sndJump);
    Action = acLeapOnRope;
    ActionTimer = 30;
  }
}
