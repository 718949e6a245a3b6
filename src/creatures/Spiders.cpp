// The kind step of the ceiling spiders: they walk under ceilings, and the little one lowers itself on its thread.
#include "core/StageServices.h"
#include "creatures/Monster.h"

namespace {
constexpr int kLittleImage = 9, kLargeImage = 28;
// The thread, in patterns: going down, dangling (two images), going up.
constexpr int kDownImage = 20, kDangleImage = 21, kDangleImage2 = 22, kUpImage = 19;
constexpr int kDanglePatterns = 9; // patterns of the first dangling image
} // namespace

void TMonster::SpiderStep() {
  const TKeshState& s = stage_.S;
  const int col = Col(), row = Row();
  if (!Busy) {
    // A walker upside down: it needs a ceiling over the cell ahead.
    const auto blocked = [&](int c) { return !Free(c, row) || Free(c, row - 1); };
    if (Direction == dirLeft && AlignedH() && blocked(col - 1)) Direction = dirNone;
    if (Direction == dirRight && AlignedH() && blocked(col + 1)) Direction = dirNone;
    if (Direction == dirNone) {
      if (Free(col - 1, row) && !Free(col - 1, row - 1)) Direction = dirLeft;
      else if (Free(col + 1, row) && !Free(col + 1, row - 1)) Direction = dirRight;
    }
  }
  if (s.FrameRandom == 0 && ItsTurn() && !Busy) {
    TickPeriod = 1; // a large spider only walks faster from now on
    Phase = 0;
    if (Kind == LittleSpider) Busy = true;
  }
  if (Busy) {
    if (Phase < 79) {
      ImageIndex = kDownImage;
      AnimPos = static_cast<float>(Phase / 10);
    } else if (Phase >= 80 && Phase <= 159) {
      const int index = (Phase - 80) / 5;
      ImageIndex = index < kDanglePatterns ? kDangleImage : kDangleImage2;
      AnimPos = static_cast<float>(index < kDanglePatterns ? index : index - kDanglePatterns);
      if (Phase == 159 && s.FrameRandom == 1) Phase = 80; // it dangles once more
    } else if (Phase >= 160) {
      ImageIndex = kUpImage;
      AnimPos = static_cast<float>((Phase - 160) / 10);
    }
    if (++Phase > 239) {
      Busy = false;
      Phase = 0;
      TickPeriod = 2;
    }
  }
  if (!Busy) ImageIndex = Kind == LittleSpider ? kLittleImage : kLargeImage;
}
