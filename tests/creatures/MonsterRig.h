// Monsters on a small fixture stage: made through CreateMonster, stepped frame by frame with chosen frame
// random values, and collided with the player.
#pragma once
#include <cstdint>

#include "CreatureHarness.h"
#include "creatures/Monster.h"

namespace monster_test {

// A frame lot on which the monster takes its random decisions, and one on which it does not.
inline int TurnLot(const TMonster& m) { return m.Serial % 4; }
inline int OtherLot(const TMonster& m) { return (m.Serial + 1) % 4; }

class TMonsterRig {
public:
  // The stage (the floor stage by default) started, the start door closed; the camera on the player.
  explicit TMonsterRig(const play_test::TFixtureStage& stage = play_test::FloorStage());

  play_test::TPlayHarness h;
  TKeshForm& form;
  TKeshState& S;
  TPlayer& player;

  // CreateMonster at a cell's corner, or at a world point; the monster it made.
  TMonster& Spawn(std::uint8_t code, int col, int row) { return SpawnAt(code, 80 * col, 80 * row); }
  TMonster& SpawnAt(std::uint8_t code, int worldX, int worldY);
  // Moves every sprite for `frames` frames, each frame rolling FrameRandom and FrameLot as given. Dead
  // sprites stay in the list (IsDead) so that tests may look at them.
  void Frames(int frames, int frameRandom = 128, int frameLot = 3);
  // Frames until the monster has ticked `ticks` times.
  void Ticks(TMonster& m, int ticks, int frameRandom = 128, int frameLot = 3);
  // One collision pass of the sprite engine.
  void Collide() { form.Keshsprite.Collision(); }
  // A monster standing on the player (same world position), so the two touch.
  TMonster& OnPlayer(std::uint8_t code) { return SpawnAt(code, creature_test::PlayerWorldX, creature_test::PlayerWorldY); }
  // A bullet or rocket reaching the monster.
  void Shoot(TMonster& m, std::uint8_t shotKind) { m.TakeShot(shotKind, TPointF{40, 40}); }
  // Popups alive with this text.
  int Popups(const std::string& text);
};

} // namespace monster_test
