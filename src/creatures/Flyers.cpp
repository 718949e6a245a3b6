// The kind step of the flyers (scaphognathus, killerbee): straight flights through free cells, turning at junctions.
#include "core/StageServices.h"
#include "creatures/Monster.h"

void TMonster::FlyerStep() {
  const TKeshState& s = stage_.S;
  const int col = Col(), row = Row();
  // A wall ahead stops it; it waits for a frame that sends it somewhere free.
  if ((Direction == dirLeft && AlignedH() && !Free(col - 1, row)) ||
      (Direction == dirRight && AlignedH() && !Free(col + 1, row)) ||
      (Direction == dirUp && AlignedV() && !Free(col, row - 1)) ||
      (Direction == dirDown && AlignedV() && !Free(col, row + 1)))
    Direction = dirNone;
  if (s.FrameRandom < 150 && ItsTurn() && AlignedH() && AlignedV()) {
    if (Direction == dirUp || Direction == dirDown) {
      if (Free(col - 1, row)) Direction = dirLeft;
      else if (Free(col + 1, row)) Direction = dirRight;
    } else if (Direction == dirLeft || Direction == dirRight) {
      if (Free(col, row - 1)) Direction = dirUp;
      else if (Free(col, row + 1)) Direction = dirDown;
    }
  }
  if (Direction == dirNone) {
    if (s.FrameRandom < 10) {
      if (Free(col - 1, row)) Direction = dirLeft;
      else if (Free(col + 1, row)) Direction = dirRight;
    } else if (s.FrameRandom < 20) {
      if (Free(col, row - 1)) Direction = dirUp;
      else if (Free(col, row + 1)) Direction = dirDown;
    }
  }
  if (Kind == Killerbee && AnimCounter == 0) CreatureSound(Killerbee);
  if (Kind == Scaphognathus && AnimCounter / 3 == 0) {
    Phase = 0;
    ImageIndex = 32;
    if (s.FrameRandom < 10) { // its cry: the picture stays until the next wing beat
      ImageIndex = 33;
      Phase = 1;
      CreatureSound(Scaphognathus);
    }
  }
}
