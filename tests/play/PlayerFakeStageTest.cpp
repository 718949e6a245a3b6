// The player's rules against a small stage of the test's own, through the stage services alone: no
// form, no stage files. A rule that reaches past the services does not compile here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/InputBits.h"
#include "core/StageServices.h"
#include "engine/HeadlessBackend.h"
#include "engine/OmegaBitmapFont.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"
#include "engine/OmegaSprite.h"
#include "play/Player.h"

namespace {

// Rows of cells: '#' rock, '|' rope, anything else free. Held input is a set of play input bits.
class TFakeStage : public TStageServices {
public:
  // Needs at least one row, and rows of equal length, as the width is taken from the first. The
  // map limits are the last valid indices, not sizes: three rows of five cells give 4 and 2. They
  // are read from rows_ because the parameter has been moved from.
  explicit TFakeStage(std::vector<std::string> rows) : rows_(std::move(rows)) {
    S.MapMaxX = static_cast<std::uint8_t>(rows_[0].size() - 1);
    S.MapMaxY = static_cast<std::uint8_t>(rows_.size() - 1);
    S.GameState = gsPlay;
  }

  std::uint32_t held = 0;
  std::vector<TSoundIndex> sounds;

  // A rope cell counts as free too, so rope and free are not exclusive.
  bool IsFree(int x, int y) const override { return Cell(x, y) != '#'; }
  bool IsRope(int x, int y) const override { return Cell(x, y) == '|'; }
  // Gives the character code, 35 for rock, and not a tile number of the game.
  std::int32_t TileAt(int x, int y) const override { return Cell(x, y); }
  void SetTile(int, int, std::int32_t) override {}
  // Both sound calls fill the same list, so a test counts a sound whichever way the rule played
  // it; the position is dropped.
  void play_wav(TSoundIndex index) override { sounds.push_back(index); }
  void PlaySoundAt(TSoundIndex index, float, float, float, int) override { sounds.push_back(index); }
  void play_animalwav(std::uint8_t, std::int32_t, std::int32_t) override {}
  bool UpHeld() const override { return (held & inUp) != 0; }
  bool DownHeld() const override { return (held & inDown) != 0; }
  bool LeftHeld() const override { return (held & inLeft) != 0; }
  bool RightHeld() const override { return (held & inRight) != 0; }
  bool FireHeld() const override { return (held & inFire) != 0; }
  bool Fire2Held() const override { return (held & inFire2) != 0; }
  bool NothingHeld() const override { return held == 0; }
  // Just the state changes; the frame count and the flag are ignored.
  void EnterGameOver(int, bool) override { S.GameState = gsGameOver; }
  void FillDrinkBar(int) override {}
  void ShowPrompt(int, int) override {}
  void UpOnCell() override { ++upOnCell; }
  TPlayerState* PlayerState() override { return S.Player; }
  TOmegaSprite& Sprites() override { return sprites_; }
  TOmegaImageList& MonsterImages() override { return images_; }
  TOmegaScreen& Screen() override { return screen_; }
  TOmegaImageList& WallImages() override { return images_; }
  TOmegaImageList& InterfaceImages() override { return images_; }
  TOmegaBitmapFont& TextFont() override { return font_; }

  int upOnCell = 0;

private:
  char Cell(int x, int y) const {
    // Everything outside the rows is rock, which closes the stage on all sides and keeps the
    // indexing below within bounds.
    if (y < 0 || y >= static_cast<int>(rows_.size()) || x < 0 || x >= static_cast<int>(rows_[0].size())) return '#';
    return rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  }
  std::vector<std::string> rows_;
  // Declared before images_, which takes its address when constructed and is destroyed before it.
  TOmegaScreen screen_{std::make_unique<THeadlessBackend>()};
  TOmegaSprite sprites_;
  TOmegaImageList images_{&screen_, "fake"};
  TOmegaBitmapFont font_;
};

// The player standing between moves in cell (x, y), as a stage start leaves him once out of the door.
std::unique_ptr<TPlayer> PlayerAt(TFakeStage& stage, int x, int y) {
  auto p = std::make_unique<TPlayer>(nullptr, stage);
  p->Action = TPlayer::acStand;
  p->Facing = TPlayer::dirRight;
  p->Bullets = 18;
  p->Rockets = 7;
  p->Energy = 11;
  // Count and limit are equal so that no step is under way when the first input arrives.
  p->StepLimit = p->StepCount = 19;
  // A cell is 80 units wide with an offset of 260: column 1 lies at -180 and column 2 at -100.
  p->PosX = 80 * x - 260;
  p->PosY = 80 * y - 260;
  return p;
}

// The player's share of a game frame: his timers, then his input or ongoing move.
void Frames(TPlayer& p, int n) {
  // The order within a frame matters to the rules and is kept the same for every test. Sprites are
  // not run, so a bullet once fired stays in the list to be counted.
  for (int i = 0; i < n; ++i) {
    p.RunTimers();
    p.RunRopeMoves();
    p.RunWeapons();
    p.RunMove();
  }
}

int Count(const std::vector<TSoundIndex>& sounds, TSoundIndex s) {
  int n = 0;
  for (TSoundIndex played : sounds) n += played == s;
  return n;
}

// One cell is two half-cell steps of 20 frames and 40 units, each with its own sound, taking PosX
// from -180 to -100. The alignment check rules out a stop half-way.
TEST(PlayerOnAFakeStage, WalksOneCellInFortyFramesInTwoSteps) {
  TFakeStage stage({"#####", "#...#", "#####"});
  auto p = PlayerAt(stage, 1, 1);
  stage.held = inRight;
  Frames(*p, 40);
  EXPECT_EQ(p->CellX(), 2);
  EXPECT_TRUE(p->AlignedAcross());
  EXPECT_EQ(p->Facing, TPlayer::dirRight);
  EXPECT_EQ(Count(stage.sounds, sndStep), 2);
}

// In the second stage there is rock under column 1 but none under column 2, so he must refuse to
// walk off the edge. The absence of step sounds shows that the move is refused before it begins,
// not broken off.
TEST(PlayerOnAFakeStage, StopsAtRockAndAtAnEdgeWithoutFloor) {
  struct TCase {
    const char* what;
    std::vector<std::string> rows;
  };
  const TCase cases[] = {
      {"rock ahead", {"#####", "#.#.#", "#####"}},
      {"no floor ahead", {"#####", "#...#", "##..#", "#####"}},
  };
  for (const TCase& c : cases) {
    TFakeStage stage(c.rows);
    auto p = PlayerAt(stage, 1, 1);
    stage.held = inRight;
    Frames(*p, 40);
    EXPECT_EQ(p->CellX(), 1) << c.what;
    EXPECT_TRUE(p->AlignedAcross()) << c.what;
    EXPECT_EQ(Count(stage.sounds, sndStep), 0) << c.what;
  }
}

TEST(PlayerOnAFakeStage, LeapsOntoARopeAndClimbsIt) {
  TFakeStage stage({"#####", "#.|.#", "#.|.#", "#.|.#", "##|##", "#####"});
  auto p = PlayerAt(stage, 1, 3);
  stage.held = inRight; // half-way into the rope's cell he leaps
  // Twenty frames take him through the half-cell step; the one after it, with Right still held,
  // starts the leap, which then finishes with nothing held.
  Frames(*p, 21);
  stage.held = 0;
  Frames(*p, 40);
  EXPECT_EQ(p->Action, TPlayer::acRope);
  EXPECT_EQ(Count(stage.sounds, sndJump), 1);
  const int before = p->PosY;
  stage.held = inUp;
  Frames(*p, 40);
  // PosY grows downwards, so climbing makes it smaller.
  EXPECT_LT(p->PosY, before);
  EXPECT_GE(Count(stage.sounds, sndClimbHigh), 1);
}

TEST(PlayerOnAFakeStage, FiresTheRifleThroughTheFactoryAndRefusesWithoutBullets) {
  TFakeStage stage({"#####", "#...#", "#####"});
  auto p = PlayerAt(stage, 1, 1);
  stage.held = inFire;
  // Fire stays held for 40 frames and still gives a single shot, taking the bullets from 18 to 17.
  Frames(*p, 40);
  stage.held = 0;
  Frames(*p, 5);
  EXPECT_EQ(Count(stage.sounds, sndShot), 1);
  int shots = 0;
  for (const auto& sprite : stage.Sprites().Sprites()) shots += sprite->Name == "geschoss";
  EXPECT_EQ(shots, 1); // the bullet, made by the services' CreateShot
  EXPECT_EQ(p->Bullets, 17);

  auto empty = PlayerAt(stage, 1, 1);
  // A stored count of 4 already means empty, so the shot must be refused and the 4 left as it is.
  empty->Bullets = 4; // none shown
  stage.held = inFire;
  Frames(*empty, 1);
  // The sound list is shared with the first player, so a total of one also shows that he was never
  // refused.
  EXPECT_EQ(Count(stage.sounds, sndRefused), 1);
  EXPECT_EQ(empty->Bullets, 4);
}

// Away from a rope, Up is passed on to the stage, which decides what the cell does; the fake
// merely counts the question, and one frame must ask it exactly once.
TEST(PlayerOnAFakeStage, UpAtRestAsksTheStageWhatTheCellDoes) {
  TFakeStage stage({"#####", "#...#", "#####"});
  auto p = PlayerAt(stage, 2, 1);
  stage.held = inUp;
  Frames(*p, 1);
  EXPECT_EQ(stage.upOnCell, 1);
}

} // namespace
