// The kind steps of the creatures on ropes: wormies and the small scorpion on the wall beside a rope, the madbat
// swinging about the rope itself.
#include "core/StageServices.h"
#include "creatures/Monster.h"

namespace {
constexpr int kWormyImage = 34, kScorpionImage = 63, kScorpionTurnImage = 64;
constexpr int kBatImage = 23, kBatSwingImage = 24;
constexpr std::uint8_t kBatCry = 36;
} // namespace

// Crawls up and down the wall it clings to; it decides once every 22 ticks, so it may overshoot a cell.
void TMonster::RopeClimberStep() {
  const TKeshState& s = stage_.S;
  if (Busy) { // stunned by a hit
    Direction = dirNone;
    if (HitTimer == 0) Busy = false;
  }
  if (AnimCounter == 0) {
    const int col = Col(), row = Row(), up = (WorldY - 20) / 80;
    // The wall it holds on to, and the other side of the rope.
    const int held = Side == 0 ? col - 1 : col + 1, other = Side == 0 ? col + 1 : col - 1;
    if (Kind == SmallScorpion && Direction == dirUp && s.FrameRandom < 150 && ItsTurn() && !Free(other, row) &&
        !Free(other, row - 1)) {
      Phase = 1; // a wall on the other side too: it changes sides
      Direction = dirNone;
    }
    if (Direction == dirNone) Direction = Free(col, up) ? dirUp : dirDown;
    if (Direction == dirUp && !Free(col, up)) Direction = dirDown;
    if (Direction == dirUp && Free(held, up)) Direction = dirDown;
    if (Direction == dirDown && !Free(col, row + 1)) Direction = dirUp;
    if (Direction == dirDown && Free(held, row + 1)) Direction = dirUp;
  }
  if (Kind == SmallScorpion && Phase > 0) {
    ImageIndex = kScorpionTurnImage;
    AnimPos = static_cast<float>(Phase / 3);
    if (++Phase > 21) {
      Phase = 0;
      Direction = dirUp;
      Side = Side == 0 ? 1 : 0;
    }
  }
  if (Phase == 0) {
    AnimPos = AnimCounter / 3;
    ImageIndex = Kind == SmallScorpion ? kScorpionImage : kWormyImage;
    MirrorY = Direction == dirDown;
  }
}

// Flies up and down its rope and now and then swings round it to the other side.
void TMonster::MadbatStep() {
  const TKeshState& s = stage_.S;
  const int col = Col(), row = Row();
  if (Direction == dirUp && !stage_.IsRope(col, row)) Direction = dirNone;
  if (Direction == dirDown && !stage_.IsRope(col, row + 1)) Direction = dirNone;
  if (Direction == dirNone) {
    if (Free(col, row)) Direction = dirUp;
    else if (Free(col, row + 1)) Direction = dirDown;
  }
  if (Phase >= 100) { // swinging: 100.. ends on side 0, 200.. on side 1
    const int start = Phase >= 200 ? 200 : 100;
    ++Phase;
    AnimPos = static_cast<float>((Phase - start) / 5);
    if (Phase > start + 40) {
      Phase = 0;
      Side = start == 100 ? 0 : 1;
      ImageIndex = kBatImage;
    }
  } else if (Phase == 0 && Pattern() == 0 && ItsTurn() && s.FrameRandom < 90) {
    if (s.FrameLot == 0) CreatureSound(kBatCry);
    Phase = Side == 0 ? 200 : 100;
    ImageIndex = kBatSwingImage;
  }
}
