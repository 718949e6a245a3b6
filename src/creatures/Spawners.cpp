// The kind steps of the spawners: the mummy shrine and the ant hill release monsters while they stand.
#include "core/StageServices.h"
#include "creatures/Monster.h"

namespace {
constexpr int kShrineImage = 71, kShrineOpenImage = 72, kHillImage = 74, kHillOpenImage = 75;
constexpr std::uint8_t kRumble = 71;
} // namespace

// A mummy every 25 ticks; Counter grows every awake frame, so the shrine pauses only when it reads 0.
void TMonster::MummyShrineStep() {
  if (Counter != 0 || Phase > 0) ++Phase;
  if (Phase == 18) {
    stage_.CreateMonster(Mummy, WorldX, WorldY);
    --Counter;
  }
  if (Phase <= 9) {
    ImageIndex = kShrineImage;
    AnimPos = 0;
  } else if (Phase <= 17) {
    ImageIndex = kShrineImage;
    AnimPos = static_cast<float>(Phase - 10);
    if (Phase == 17) CreatureSound(kRumble);
  } else if (Phase <= 24) {
    ImageIndex = kShrineOpenImage;
    AnimPos = static_cast<float>(Phase - 18);
  } else {
    Phase = 0;
  }
}

// Waits in its closed 9-tick loop until a lucky frame, opens and lets one ant out; Counter holds the ants left.
void TMonster::AntHillStep() {
  const TKeshState& s = stage_.S;
  ++Phase;
  if (Phase == 16) {
    --Counter;
    stage_.CreateMonster(Ant, WorldX, WorldY + 2);
  }
  if (Phase < 9) {
    ImageIndex = kHillImage;
    AnimPos = static_cast<float>(Phase - 1);
  }
  if (Phase == 9 && !(ItsTurn() && s.FrameRandom >= 100 && Counter != 0)) {
    Phase = 0;
    AnimPos = 0;
  }
  if (Phase > 8) {
    if (Phase > 15) {
      Phase = 0;
    } else {
      ImageIndex = kHillOpenImage;
      AnimPos = static_cast<float>(Phase - 9);
    }
  }
}
