// Every built stage played with random input: the player never leaves the grid, never stands in a wall
// and never hangs in the air, and no frame raises.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "PlayHarness.h"

using play_test::TPlayHarness;

namespace {
constexpr std::uint32_t kInputs[] = {inLeft, inRight, inUp, inDown, inFire, inFire2, 0, inLeft | inUp, inRight | inDown};

// What the rules promise about where the player is, checked between moves.
void CheckFooting(TKeshForm& form, const std::string& where) {
  const TPlayer& p = *form.S.Player;
  if (p.Action == TPlayer::acDoorJourney || !p.BetweenMoves()) return; // doors go through walls
  const int c = p.CellX(), r = p.CellY();
  ASSERT_TRUE(c >= 0 && c <= form.S.MapMaxX && r >= 0 && r <= form.S.MapMaxY) << where;
  ASSERT_EQ((p.PosY + 260) % 40, 0) << where << " PosY " << p.PosY;
  ASSERT_EQ((p.PosX + 260) % 40, 0) << where << " PosX " << p.PosX;
  ASSERT_TRUE(form.IsFree(c, r) || form.TileGrid.InRange(c, r, 1101, 1108)) << where;
  const bool onRope = form.IsRope(c, r) || form.IsRope(c, r + 1);
  const bool floor = !form.IsFree(c, r + 1) || (!p.AlignedAcross() && !form.IsFree(c + 1, r + 1));
  ASSERT_TRUE(onRope || floor || p.Action == TPlayer::acRope) << where << " cell " << c << "," << r;
}
} // namespace

TEST(BuiltStages, RandomPlayKeepsThePlayerOnTheGrid) {
  std::mt19937 rng(7);
  for (int environment = 0; environment < 8; ++environment)
    for (int stageIndex = 0; stageIndex < 5; ++stageIndex) {
      TPlayHarness h;
      h.form->DataFolder = KESH_DATA_DIR "/";
      TPlayer& p = h.StartBuilt(environment, stageIndex);
      const std::string where = "world " + std::to_string(environment + 1) + " stage " + std::to_string(stageIndex);
      ASSERT_EQ(h.S.GameState, gsPlay) << where;
      h.WaitForDoor();
      for (int frame = 0; frame < 3000 && h.S.GameState == gsPlay; ++frame) {
        if (frame % 25 == 0) h.Hold(kInputs[rng() % std::size(kInputs)]);
        h.Tick();
        if (h.S.GameState != gsPlay) break;
        CheckFooting(*h.form, where + " frame " + std::to_string(frame));
        p.Energy = 11; // nothing may end the walk early
      }
      EXPECT_EQ(h.S.ErrorCount, 0) << where;
    }
}
