// The kind steps of the monsters that walk on floors or move freely: walkers, frogs, wizard, stoney, mummy,
// ghost and skeletor.
#include <algorithm>

#include "core/StageServices.h"
#include "creatures/Monster.h"
#include "creatures/MonsterKinds.h"

// Paces between walls and edges; with no floor ahead on either side it stands.
void TMonster::WalkerStep() {
  const TKeshState& s = stage_.S;
  const int col = Col(), row = Row();
  if (Kind == LargeScorpion && AnimCounter == 0 && s.FrameRandom < 10) CreatureSound(LargeScorpion);
  // A wall ahead, or free space ahead with nothing under it.
  const auto blocked = [&](int c) { return !Free(c, row) || Free(c, row + 1); };
  if (Direction == dirLeft && AlignedH() && blocked(col - 1)) Direction = dirNone;
  if (Direction == dirRight && AlignedH() && blocked(col + 1)) Direction = dirNone;
  if (Direction == dirNone) {
    const int left = (WorldX - 40) / 80;
    if (Free(left, row) && !Free(left, row + 1)) Direction = dirLeft;
    else if (Free(col + 1, row) && !Free(col + 1, row + 1)) Direction = dirRight;
  }
}

// Frogs croak and the rat gnaws in place now and then.
void TMonster::FrogStep() {
  const TKeshState& s = stage_.S;
  const TMonsterKind& row = *FindMonsterKind(Kind);
  ++Phase;
  if (Phase % 8 == 0) {
    if (Busy && ItsTurn() && s.FrameRandom < 150) Busy = false;
    if (!Busy && s.FrameRandom < 35 && ItsTurn()) Busy = true;
  }
  if (Busy) {
    TickPeriod = 2;
    ImageIndex = row.altImage;
    AnimPos = AnimCounter / 3;
    if (Pattern() == 0) CreatureSound(Kind);
  } else {
    TickPeriod = 1;
    ImageIndex = row.image;
  }
}

// Casts a homing spell on a frame that rolled 0.
void TMonster::WizardStep() {
  const TKeshState& s = stage_.S;
  ++Phase;
  if (!Busy && s.FrameRandom == 0) {
    CreatureSound(Wizard);
    Busy = true;
    Phase = 0;
    if (Direction == dirRight) stage_.CreateShot(3, dirRight, ScreenX() + 64, ScreenY() + 38);
    else stage_.CreateShot(3, dirLeft, ScreenX() - 12, ScreenY() + 38);
  }
  if (Busy && Phase > 40) Busy = false;
  if (Busy) {
    TickPeriod = 1;
    ImageIndex = 53;
    AnimPos = static_cast<float>(Phase / 5);
  } else {
    TickPeriod = 2;
    ImageIndex = 52;
    AnimPos = AnimCounter / 3;
  }
}

// Sinks into the floor under a low ceiling, waits, and rises again.
void TMonster::StoneyStep() {
  const TKeshState& s = stage_.S;
  const int col = Col(), row = Row();
  if (Phase > 0) Busy = true;
  if (Phase == 0 && !Free(col, row - 1) && !Free(col + 1, row + 1) && ItsTurn() && AlignedH()) {
    Phase = 1;
    Busy = true;
    CreatureSound(55);
  }
  if (Phase < 1) {
    AnimPos = AnimCounter / 3;
  } else if (Phase <= 17) {
    ++Phase;
    ImageIndex = 37;
    AnimPos = static_cast<float>(std::min(7, 10 - Phase / 2));
  } else if (Phase == 18) {
    ImageIndex = 37;
    AnimPos = 0;
    if (s.FrameRandom < 10 && ItsTurn()) {
      Phase = 19;
      CreatureSound(55);
    }
  } else if (Phase <= 35) {
    ++Phase;
    ImageIndex = 37;
    AnimPos = static_cast<float>(std::min(7, Phase / 2 - 10));
  } else {
    Busy = false;
    Phase = 0;
    ImageIndex = 36;
    AnimPos = AnimCounter / 3;
  }
}

// Walks into walls and turns, falls off edges; a long fall kills it without pay.
void TMonster::MummyStep() {
  const TKeshState& s = stage_.S;
  const int col = Col(), row = Row();
  if (Free(col, row + 1) && AlignedH()) {
    ImageIndex = 30;
    if (Direction != dirDown) AnimCounter = 0;
    Direction = dirDown;
  }
  if (Direction == dirLeft && !Free(col, row)) Direction = dirNone;
  if (Direction == dirRight && !Free(col + 1, row)) Direction = dirNone;
  if (Direction == dirNone) {
    if (Free(col, row)) Direction = dirLeft;
    else if (Free(col + 1, row)) Direction = dirRight;
    ImageIndex = 29;
  }
  if (Direction == dirDown) {
    ++Phase;
    if (!Free(col, row + 1) && AlignedV()) {
      if (Phase < 122) {
        Phase = 0;
        Direction = s.FrameRandom % 2 == 1 ? dirRight : dirLeft;
        ImageIndex = 29;
      } else {
        Energy = 0;
        HitTimer = 10;
        AwardScore = false;
      }
    }
  }
}

// Drifts through walls from cell to cell, now and then toward the player.
void TMonster::GhostStep() {
  const TKeshState& s = stage_.S;
  const int col = Col(), row = Row();
  if (AlignedH() && AlignedV() &&
      (ItsTurn() || col < 0 || col > s.MapMaxX || row < 0 || row > s.MapMaxY))
    Direction = dirNone;
  if (Direction != dirNone) return;
  switch (s.FrameLot) {
  case 0: Direction = col < s.MapMaxX ? dirRight : dirLeft; break;
  case 1: Direction = col > 0 ? dirLeft : dirRight; break;
  case 2: Direction = row < s.MapMaxY ? dirDown : dirUp; break;
  case 3: Direction = row > 0 ? dirUp : dirDown; break;
  default: break; // a demo's lots 4..9 leave it standing
  }
  const TPlayerState* p = stage_.PlayerState();
  if (!p) return;
  if (s.FrameRandom < 5) {
    if (p->PosX > WorldX) Direction = dirRight;
    else if (p->PosX < WorldX) Direction = dirLeft;
  }
  if (s.FrameRandom > 250) {
    if (p->PosY > WorldY) Direction = dirDown;
    else if (p->PosY < WorldY) Direction = dirUp;
  }
}

// Rises out of the opened sarcophagus while it fades in, untouchable, then floats after the player.
void TMonster::SkeletorStep() {
  const TKeshState& s = stage_.S;
  if (Alpha < 255) {
    WorldY -= 2;
    Alpha = static_cast<std::uint8_t>(std::min(255, Alpha + 3));
    Collisioned = Alpha == 255;
  }
  if (Alpha == 255) {
    Direction = dirNone;
    const auto toward = [](std::int32_t& v, std::int32_t target) {
      if (v < target) ++v;
      else if (v > target) --v;
    };
    toward(WorldX, s.ScrollX + 220);
    toward(WorldY, s.ScrollY + 220);
  }
  ImageIndex = 38 + AnimCounter / 3;
}
