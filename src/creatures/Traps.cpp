// The kind steps of the traps that hurt by touch: floor and rope traps, chainsaws and the dripper. Their
// animation decides when they can hurt, since touching is tested on the current pattern's pixels.
#include "core/StageServices.h"
#include "creatures/Monster.h"

namespace {
constexpr int kSawStill = 10, kSawRunning = 11;
constexpr std::uint8_t kClang = 35, kSawSound = 16, kDrop = 70;
constexpr int kSpringTicks = 17; // the pattern advances while Phase is below this
constexpr int kCycleEnd = 35;    // a cycle is 36 ticks

// The start Phase comes from RandomTable (0..254) and mostly lies beyond the cycle; taken as it stands, every
// such trap would snap back on its first tick, all in step. Within the cycle they keep their stagger.
void IntoCycle(std::int32_t& phase) {
  if (phase > kCycleEnd) phase %= kCycleEnd + 1;
}
} // namespace

// Floor and rope traps spring over 8 patterns, hold, and snap back with a clang.
void TMonster::TrapStep() {
  IntoCycle(Phase);
  ++Phase;
  if (Phase < kSpringTicks && Pattern() < 8) AnimPos = Pattern() + 1;
  if (Phase > kCycleEnd) {
    CreatureSound(kClang);
    AnimPos = 0;
    Phase = 0;
  }
}

// Chainsaws run for 15 ticks and rest for 20; the dripper lets two drops fall per cycle.
void TMonster::SawStep() {
  const bool saw = Kind == Chainsaw || Kind == CeilingChainsaw;
  IntoCycle(Phase);
  ++Phase;
  if (Phase < kSpringTicks) AnimPos = Pattern() + 1;
  if (Pattern() == 8) {
    AnimPos = 0;
    if (saw) ImageIndex = kSawRunning;
  }
  if (Phase > 15) {
    AnimPos = 0;
    if (saw) ImageIndex = kSawStill;
  }
  if (Phase > kCycleEnd) {
    AnimPos = 0;
    Phase = 0;
    if (saw) CreatureSound(kSawSound);
  }
  if (Kind == Dripper && Pattern() == 6) CreatureSound(kDrop);
}
