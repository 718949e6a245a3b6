// The player's record: what the game's rules, sprites and HUD read and change of him. TPlayer (play/Player.h)
// is the sprite that carries it; creatures reach it through the stage services without knowing TPlayer.
#pragma once
#include <cstdint>

struct TPlayerState {
  std::uint8_t Action = 0;              // see the action codes below
  std::int32_t PosX = 0, PosY = 0;      // world top-left minus 260 in each axis
  std::int32_t DoorTargetX = 0, DoorTargetY = 0; // cell of the door travelled to
  std::uint8_t Energy = 0;              // hearts shown: Energy - 3
  std::uint8_t Bullets = 0;             // bullets shown: Bullets - 4
  std::uint8_t Rockets = 0;             // rockets shown: Rockets - 5
  bool ClimbStepToggle = false;         // full or half volume of the climbing sound
  std::int32_t JumpHeight = 0;          // 0..32
  std::uint8_t Facing = 0;              // 3 left, 2 right, 0 climbing up, 1 climbing down
  std::uint8_t LastFacing = 0;          // walking direction kept while on a rope
  std::int16_t AnimFrame = 0;           // 0..7
  std::uint8_t RopeSide = 0;            // 0 right side of the rope, 1 left side, 2 not on a rope
  std::uint8_t ActionTimer = 0;
  std::uint8_t StunTimer = 0;
  std::uint8_t DoorTimer = 0;           // 26..1 coming out of a door, 126..101 going in
  std::uint8_t NoAmmoTimer = 0;
  std::uint8_t HurtTimer = 0;
  std::int32_t ShieldTimer = 0, DestroyTimer = 0, BonusTimer = 0, FreezeTimer = 0;
  std::uint8_t StepCount = 0, StepLimit = 0; // StepCount == StepLimit: between moves
  std::int32_t Score = 0;
  bool HasSilverKey = false, HasGoldenKey = false;

  // Action codes.
  enum : std::uint8_t {
    acLoadBazooka = 0, acRecoil = 1, acAim = 2, acReload = 3, acRifleRaised = 4, acStand = 5,
    acJumpUp = 6, acJumpDown = 7, acLeapOnRope = 8, acStepOffRope = 9, acDuck = 10, acWalk = 11,
    acRope = 12, acDoorJourney = 13, acTurn = 14
  };
  // Facing codes, shared with monsters and shots.
  enum : std::uint8_t { dirUp = 0, dirDown = 1, dirRight = 2, dirLeft = 3 };

  // The player's cell and whether it stands exactly on a cell boundary.
  int CellX() const { return (PosX + 260) / 80; }
  int CellY() const { return (PosY + 260) / 80; }
  bool AlignedAcross() const { return (PosX + 260) % 80 == 0; }
  bool AlignedUpDown() const { return (PosY + 260) % 80 == 0; }
  bool BetweenMoves() const { return StepCount == StepLimit; }
};
