// The monster catalogue: one row per creation code with everything a kind starts with and how it behaves.
#pragma once
#include <array>
#include <cstdint>

#include "core/SoundIndex.h"
#include "creatures/Monster.h"

// One behaviour step of a kind family, run on every tick in the order of the row.
using TKindStep = void (TMonster::*)();

// What touching and shooting do to a kind.
enum TMonsterTrait : std::uint8_t {
  mtVulnerable = 1,    // a shot costs it one Energy
  mtRocketKill = 2,    // a rocket kills it at once
  mtHarmful = 4,       // touching it costs the player energy
  mtWalkPattern = 8,   // its pattern follows AnimCounter when it is not busy
  mtQuickRecovery = 16 // counts its HitTimer down twice per tick, showing its hit image
};

// Start values taken from the frame or the serial instead of a fixed number.
constexpr std::uint8_t kDirByFrameRandom = 0xFE; // 2 when FrameRandom is odd, else 3
constexpr std::uint8_t kSideBySerial = 0xFE;     // 1 when Serial is odd, else 0
constexpr TSoundIndex kNoSound = sndCount;

struct TMonsterKind {
  std::uint8_t code;        // creation code
  std::uint8_t kind;        // Kind stored
  const char* bestiaryName; // empty for kinds the bestiary does not show
  std::uint8_t image, pattern;
  std::uint8_t altImage;    // hit, croaking, casting, sinking or falling image; 0 none
  std::uint8_t energy;
  std::int32_t score;
  std::uint8_t tickPeriod;
  std::uint8_t walkStep;    // pixels it walks in Direction on each of its ticks while not Busy
  std::uint8_t direction, side;
  bool serial;              // serial family: numbered by MonsterSerial
  int z;
  std::uint8_t alpha;
  bool collidable, busy, mirrorX, mirrorY;
  std::uint8_t counter;
  std::uint8_t phaseDivisor; // start Phase = RandomTable first byte at MonsterSerial div this; 0: Phase 0
  std::uint8_t traits;
  TSoundIndex shotSound, touchSound; // impact sounds; kNoSound for none
  // The kind steps of a tick, first to second, and the per-frame pose after mirroring. Climbers,
  // flyers, crawlers, traps, shooters and spawners plug their steps in here.
  TKindStep first, second, pose;
};

namespace monster_kinds {
constexpr std::uint8_t V = mtVulnerable, RK = mtRocketKill, H = mtHarmful, WP = mtWalkPattern,
                       QR = mtQuickRecovery;
constexpr TSoundIndex no = kNoSound;
constexpr TKindStep none = nullptr;
using M = TMonster;

// clang-format off
inline constexpr std::array<TMonsterKind, 37> kTable{{
// code  kind  bestiary name      img pat alt  energy score per walk dir side  serial z alpha coll  busy  mirX   mirY  cnt phase traits       shot touch  steps                                   pose
  // The serial family.
  {M::Goblin, M::Goblin, "GOBLIN", 1, 0, 17,  1,   50, 2, 2, 3, 0,  true, 1, 255, true, false, false, false, 0, 0, V|H|WP|QR,    sndGoblinHit, sndGoblinHit, &M::WalkerStep, none, none},
  {M::Werebear, M::Werebear, "WEREBEAR", 2, 0, 18, 2, 100, 2, 2, 3, 0, true, 1, 255, true, false, false, false, 0, 0, V|H|WP|QR, sndBearHit, sndBearHit, &M::WalkerStep, none, none},
  {M::LargeFrog, M::LargeFrog, "LARGE FROG", 48, 0, 49, 2, 100, 1, 2, 3, 0, true, 1, 255, true, false, false, false, 0, 0, V|H|WP, no, no, &M::WalkerStep, &M::FrogStep, none},
  {M::SmallFrog, M::SmallFrog, "SMALL FROG", 50, 0, 51, 1, 50, 1, 2, 3, 0, true, 1, 255, true, false, false, false, 0, 0, V|H|WP, no, no, &M::WalkerStep, &M::FrogStep, none},
  {M::Wizard, M::Wizard, "WIZARD", 52, 0, 53, 2, 250, 2, 2, 3, 0, true, 1, 255, true, false, false, false, 0, 0, V|H|WP, no, no, &M::WalkerStep, &M::WizardStep, none},
  {M::Ghost, M::Ghost, "GHOST", 55, 0, 0, 1, 100, 2, 2, 0, 0, true, 2, 130, true, false, false, false, 0, 0, H|WP, sndBoooo, no, &M::GhostStep, none, none},
  {M::Rat, M::Rat, "RAT", 7, 0, 8, 1, 100, 1, 2, 3, 0, true, 1, 255, true, false, false, false, 0, 0, H|WP, no, sndRatHit, &M::WalkerStep, &M::FrogStep, none},
  {M::LittleSpider, M::LittleSpider, "LITTLE SPIDER", 9, 0, 0, 1, 50, 2, 2, 3, 0, true, 1, 255, true, false, false, false, 0, 0, V|H|WP, no, no, &M::SpiderStep, none, none},
  {M::Madbat, M::Madbat, "MADBAT", 23, 0, 0, 1, 50, 2, 2, 0, kSideBySerial, true, 1, 255, true, false, false, false, 0, 0, V|RK|WP, no, no, &M::MadbatStep, none, none},
  {M::LargeSpider, M::LargeSpider, "LARGE SPIDER", 28, 0, 0, 2, 100, 2, 2, 3, 0, true, 1, 255, true, false, false, false, 0, 0, H|WP, no, no, &M::SpiderStep, none, none},
  {M::Mummy, M::Mummy, "MUMMY", 29, 0, 30, 1, 50, 1, 2, kDirByFrameRandom, 0, true, 1, 255, true, false, false, false, 0, 0, V|H|WP, no, no, &M::MummyStep, none, none},
  {M::Scaphognathus, M::Scaphognathus, "SCAPHOGNATHUS", 32, 0, 0, 3, 250, 2, 2, 3, 0, true, 1, 255, true, false, false, false, 0, 0, V|H|WP, sndBirdHit, sndBirdHit, &M::FlyerStep, none, none},
  {M::Killerbee, M::Killerbee, "KILLERBEE", 58, 0, 0, 2, 150, 1, 2, 3, 0, true, 1, 255, true, false, false, false, 0, 0, V|H|WP, no, no, &M::FlyerStep, none, none},
  {M::WormyLeft, M::WormyLeft, "WORMY", 34, 0, 0, 2, 100, 3, 2, 0, 0, true, 1, 255, true, false, false, false, 0, 0, V|H, no, no, &M::RopeClimberStep, none, none},
  {M::WormyRight, M::WormyRight, "WORMY", 34, 0, 0, 2, 100, 3, 2, 0, 1, true, 1, 255, true, false, true, false, 0, 0, V|H, no, no, &M::RopeClimberStep, none, none},
  {M::Stoney, M::Stoney, "STONEY", 36, 0, 37, 4, 300, 2, 2, 3, 0, true, 1, 255, true, false, false, false, 0, 0, V|H, no, no, &M::StoneyStep, &M::WalkerStep, none},
  {M::Skeletor, M::Skeletor, "SKELETOR", 38, 0, 0, 10, 500, 2, 2, 4, 0, true, 1, 0, false, false, false, false, 0, 0, H, no, no, &M::SkeletorStep, none, none},
  {M::Ant, M::Ant, "ANT", 59, 0, 0, 1, 100, 1, 2, 3, 2, true, 1, 255, true, false, false, false, 0, 0, V|H, no, no, &M::CrawlerStep, none, &M::CrawlerPose},
  {M::AntWalkingRight, M::Ant, "ANT", 59, 0, 0, 1, 100, 1, 2, 2, 2, true, 1, 255, true, false, false, false, 0, 0, V|H, no, no, &M::CrawlerStep, none, &M::CrawlerPose},
  {M::LargeScorpion, M::LargeScorpion, "LARGE SCORPION", 62, 0, 0, 4, 300, 2, 2, 3, 0, true, 1, 255, true, false, false, false, 0, 0, V|RK|H|WP, sndScorpionHit, sndScorpionHit, &M::WalkerStep, none, none},
  {M::SmallScorpion, M::SmallScorpion, "SMALL SCORPION", 63, 0, 0, 2, 100, 2, 2, 0, 0, true, 1, 255, true, false, false, false, 0, 0, V|H, no, no, &M::RopeClimberStep, none, none},
  {M::WallCannonLeft, M::WallCannonLeft, "", 47, 0, 0, 10, 300, 2, 2, 4, 0, true, 1, 255, false, true, false, false, 0, 10, 0, no, no, &M::WallCannonStep, none, none},
  {M::WallCannonRight, M::WallCannonRight, "", 47, 1, 0, 10, 300, 2, 2, 4, 0, true, 1, 255, false, true, false, false, 0, 10, 0, no, no, &M::WallCannonStep, none, none},
  {M::Scarab, M::Scarab, "SCARAB", 66, 0, 0, 2, 200, 1, 2, 3, 0, true, 1, 255, true, false, false, false, 0, 0, V|H, no, no, &M::CrawlerStep, none, &M::CrawlerPose},
  {M::ScarabWalkingRight, M::Scarab, "SCARAB", 66, 0, 0, 2, 200, 1, 2, 2, 0, true, 1, 255, true, false, false, false, 0, 0, V|H, no, no, &M::CrawlerStep, none, &M::CrawlerPose},
  {M::MummyShrine, M::MummyShrine, "", 71, 0, 0, 3, 1000, 10, 2, 4, 0, true, 0, 255, true, true, false, false, 50, 0, V|RK|H, no, no, &M::MummyShrineStep, none, none},
  // The stationary kinds: they never walk.
  {M::FloorTrap, M::FloorTrap, "", 56, 0, 0, 255, 100, 3, 2, 4, 0, false, 2, 255, true, true, false, false, 0, 10, RK|H, no, no, &M::TrapStep, none, none},
  {M::RopeTrapLeft, M::RopeTrapLeft, "", 57, 0, 0, 255, 100, 3, 2, 4, 0, false, 2, 255, true, true, false, false, 0, 10, RK|H, no, no, &M::TrapStep, none, none},
  {M::RopeTrapRight, M::RopeTrapRight, "", 57, 0, 0, 255, 100, 3, 2, 4, 1, false, 2, 255, true, true, true, false, 0, 10, RK|H, no, no, &M::TrapStep, none, none},
  {M::Chainsaw, M::Chainsaw, "", 10, 0, 0, 255, 100, 3, 2, 4, 0, false, 2, 255, true, true, false, false, 0, 10, RK, no, no, &M::SawStep, none, none},
  {M::CeilingChainsaw, M::CeilingChainsaw, "", 10, 0, 0, 255, 100, 3, 2, 4, 0, false, 2, 255, true, true, false, true, 0, 10, RK, no, no, &M::SawStep, none, none},
  {M::FireShooterLeft, M::FireShooterLeft, "", 12, 0, 0, 255, 150, 3, 2, 3, 0, false, 2, 255, true, true, false, false, 0, 3, RK, no, no, &M::FireShooterStep, none, none},
  {M::FireShooterRight, M::FireShooterRight, "", 12, 0, 0, 255, 150, 3, 2, 2, 0, false, 2, 255, true, true, false, false, 0, 3, RK, no, no, &M::FireShooterStep, none, none},
  {M::Dripper, M::Dripper, "", 70, 0, 0, 255, 200, 3, 2, 4, 0, false, 2, 255, true, true, false, false, 0, 10, H, no, no, &M::SawStep, none, none},
  {M::AntHill, M::AntHill, "", 74, 0, 0, 3, 300, 6, 2, 4, 0, false, 2, 255, true, true, false, false, 20, 10, RK|H, no, no, &M::AntHillStep, none, none},
  {M::RopeTrapAltLeft, M::RopeTrapAltLeft, "", 76, 0, 0, 255, 100, 3, 2, 4, 0, false, 2, 255, true, true, false, false, 0, 10, RK|H, no, no, &M::TrapStep, none, none},
  {M::RopeTrapAltRight, M::RopeTrapAltRight, "", 76, 0, 0, 255, 100, 3, 2, 4, 1, false, 2, 255, true, true, true, false, 0, 10, RK|H, no, no, &M::TrapStep, none, none},
}};
// clang-format on

// Row index by code, -1 for codes that name no kind.
constexpr std::array<std::int8_t, 256> BuildIndex() {
  std::array<std::int8_t, 256> index{};
  index.fill(-1);
  for (std::size_t i = 0; i < kTable.size(); ++i) index[kTable[i].code] = static_cast<std::int8_t>(i);
  return index;
}
inline constexpr std::array<std::int8_t, 256> kIndex = BuildIndex();
} // namespace monster_kinds

// The row of a creation code (or of a stored Kind), nullptr for a code that names no kind.
constexpr const TMonsterKind* FindMonsterKind(std::uint8_t code) {
  const int i = monster_kinds::kIndex[code];
  return i < 0 ? nullptr : &monster_kinds::kTable[static_cast<std::size_t>(i)];
}

// The serial family: the kinds numbered by MonsterSerial, so that their turns and some start values follow it.
constexpr bool SerialFamily(std::uint8_t code) {
  const TMonsterKind* row = FindMonsterKind(code);
  return row && row->serial;
}
