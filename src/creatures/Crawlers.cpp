// The wall crawlers (ant, scarab): along floors, up walls, along ceilings upside down, down walls, and falls.
#include "core/StageServices.h"
#include "creatures/Monster.h"

namespace {
// Phase: the crawler's state (see the table of its states in the step below).
constexpr int kFloorToWall = 1, kWallToFloor = 20, kWallToCeiling = 40, kCeiling = 60, kCeilingToWall = 101,
              kLetGo = 220, kDropOff = 230, kFalling = 234;
// The last Phase of each turn; the turning images need at least 9 patterns.
constexpr int kTurnEnd = 17, kWallToFloorEnd = 36, kWallToCeilingEnd = 56, kCeilingToWallEnd = 117;
constexpr int kWalkPatterns = 8;
// Image offsets from Kind: walking, turning, curled up.
constexpr int kTurnImage = 1, kCurledImage = 2;
} // namespace

// Phase 0 walking (floor: left or right; wall: up or down), 1..17 floor to wall, 20..36 wall to floor,
// 40..56 wall to ceiling, 60 on the ceiling, 101..117 ceiling to wall, 220..233 letting go, 234 on falling.
// Side tells the wall it holds on to: 0 on its left, 1 on its right, 2 none.
void TMonster::CrawlerStep() {
  const TKeshState& s = stage_.S;
  const auto col = [this] { return Col(); };
  const auto row = [this] { return Row(); };
  // An ant that left its hill over a drop falls at once.
  if (Phase == 0 && Side == 2 && Free(col(), row() + 1) && AlignedH()) {
    Phase = kFalling;
    Busy = true;
  }
  if (Busy && Phase < kLetGo) Busy = false;

  const auto dropOff = [this] {
    Busy = true;
    Direction = dirNone;
    MirrorY = false;
    Phase = kDropOff;
    WorldY += 2;
  };
  if (Phase == 0) {
    // Walking toward `ahead` (-1 left, 1 right); Side takes the wall it may start up.
    const auto walk = [&](std::uint8_t dir, int ahead, std::uint8_t side) {
      if (Direction != dir || !AlignedH()) return;
      if (Free(col() + ahead, row() + 1) && ItsTurn()) Direction = dirNone; // an edge ahead
      else if (Free(col(), row() + 1)) dropOff();
      else if (!Free(col() + ahead, row())) { // a wall ahead: up it goes
        Phase = kFloorToWall;
        Direction = dirNone;
        Side = side;
      }
    };
    walk(dirLeft, -1, 0);
    walk(dirRight, 1, 1);
    if (Phase == 0 && AlignedH() && !Free(col() + 1, row()) && !Free(col() - 1, row()) && !Free(col(), row() + 1)) {
      Phase = kFloorToWall; // a dead end: up one of the two walls
      Side = s.FrameLot % 2 == 1 ? 1 : 0;
    }
  } else if (Phase == kCeiling) {
    const auto hang = [&](std::uint8_t dir, int ahead, std::uint8_t side, std::uint8_t back) {
      if (Direction != dir || !AlignedH()) return;
      if (Free(col() + ahead, row())) { // the ceiling ends ahead: it turns back
        Busy = true;
        Direction = ItsTurn() ? std::uint8_t{dirNone} : back;
      } else if (!Free(col() + ahead, row() + 1)) { // a wall ahead under the ceiling: down it goes
        Phase = kCeilingToWall;
        Direction = dirNone;
        Side = side;
      }
    };
    hang(dirLeft, -1, 0, dirRight);
    hang(dirRight, 1, 1, dirLeft);
    if (AlignedH() && ItsTurn() && s.FrameRandom < 100) { // it lets go
      Busy = true;
      MirrorY = false;
      Phase = kLetGo;
      WorldY += 2;
      Side = Direction == dirLeft ? 0 : 1;
    }
  }
  // The wall it holds on to.
  const auto held = [&](int r) { return (Side == 0 && Free(col() - 1, r)) || (Side == 1 && Free(col() + 1, r)); };
  if (Direction == dirUp) {
    if (held(row())) Direction = dirDown; // the wall beside it has ended
    else if (!Free(col(), row())) {       // the ceiling
      Direction = dirNone;
      Phase = kWallToCeiling;
    }
  }
  if (Direction == dirDown && AlignedV()) {
    if (held(row() + 1)) Direction = dirUp;
    else if (!Free(col(), row() + 1)) { // the floor
      Direction = dirNone;
      Phase = kWallToFloor;
    }
  }
  if (Direction == dirNone && Phase == 0) {
    if (Free(col() - 1, row()) && !Free(col() - 1, row() + 1)) Direction = dirLeft;
    else if (Free(col() + 1, row()) && !Free(col() + 1, row() + 1)) Direction = dirRight;
  }
  if (Direction == dirNone && Phase == kCeiling) {
    const int left = (WorldX - 40) / 80;
    if (Free(left, row()) && !Free(left, row() - 1)) Direction = dirLeft;
    else if (Free(col() + 1, row()) && !Free(col() + 1, row() - 1)) Direction = dirRight;
  }
  CrawlerAnimate();
}

void TMonster::CrawlerAnimate() {
  const auto turn = [this](int start) {
    ImageIndex = Kind + kTurnImage;
    AnimPos = static_cast<float>((Phase - start) / 2);
    ++Phase;
  };
  // Along the floor or ceiling, away from the wall it held on to.
  const std::uint8_t away = Side == 0 ? dirRight : dirLeft;
  if (Phase >= kLetGo) {
    ImageIndex = Kind + kCurledImage;
    AnimPos = static_cast<float>((Phase - kLetGo) / 2);
    if (Phase < kFalling) ++Phase;
    else if (!AlignedV() || Free(Col(), Row() + 1)) WorldY += 2;
    else Land();
  } else if (Phase >= kCeilingToWall) {
    turn(kCeilingToWall);
    if (Phase > kCeilingToWallEnd) {
      Phase = 0;
      Direction = dirDown;
    }
  } else if (Phase == kCeiling) {
  } else if (Phase >= kWallToCeiling) {
    turn(kWallToCeiling);
    if (Phase > kWallToCeilingEnd) {
      Direction = away;
      ImageIndex = Kind;
      Side = 2;
      Phase = kCeiling;
      Busy = true;
    }
  } else if (Phase >= kWallToFloor) {
    turn(kWallToFloor);
    if (Phase > kWallToFloorEnd) {
      // It would step into a wall it has no time to test (a pit one cell wide): it chooses anew instead.
      Direction = Free(Col() + (away == dirRight ? 1 : -1), Row()) ? away : std::uint8_t{dirNone};
      Side = 2;
      Phase = 0;
    }
  } else if (Phase >= kFloorToWall) {
    turn(kFloorToWall);
    if (Phase > kTurnEnd) {
      Phase = 0;
      Direction = dirUp;
    }
  } else {
    ImageIndex = Kind;
  }
  if (Phase == 0 || Phase == kCeiling) AnimPos = Pattern() + 1 >= kWalkPatterns ? 0 : Pattern() + 1;
}

// On the next solid floor: it walks on the way it was going unless a wall stands there.
void TMonster::Land() {
  ImageIndex = Kind;
  AnimPos = 0;
  Busy = false;
  Phase = 0;
  MirrorY = false;
  Direction = Side == 0 ? dirLeft : dirRight;
  const bool wallLeft = !Free(Col() - 1, Row()), wallRight = !Free(Col() + 1, Row());
  if (Direction == dirLeft && wallLeft) Direction = dirRight;
  if (Direction == dirRight && wallRight) Direction = dirLeft;
  if (wallLeft && wallRight) Direction = dirNone;
  Side = 2;
}

// Every frame: the pose that turns the walking picture onto walls and ceilings.
void TMonster::CrawlerPose() {
  Angle = 0;
  if (Phase == kCeiling) {
    MirrorY = true;
  } else if (Phase == 0) {
    MirrorY = false;
    if (Direction == dirUp || Direction == dirDown) {
      Angle = (Direction == dirUp) == (Side == 1) ? 270 : 90;
      if (Direction == dirDown) {
        MirrorY = true;
        MirrorX = Side == 1;
      }
    }
  } else if (Phase >= kWallToFloor && Phase < kWallToCeiling) {
    MirrorX = Side == 1;
    MirrorY = true;
    Angle = Side == 1 ? 90 : 270;
  } else if (Phase >= kWallToCeiling && Phase < kCeilingToWall) {
    MirrorX = Side == 0;
    MirrorY = true;
    Angle = Side == 0 ? 270 : 90;
  } else if (Phase >= kCeilingToWall && Phase <= kLetGo) {
    MirrorY = true;
  }
}
