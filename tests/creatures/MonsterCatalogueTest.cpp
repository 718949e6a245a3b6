// The monster catalogue: what each creation code makes, the serial count, start phases from the random
// table, and the callers that make monsters (stage spawn codes, the treasure urn).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "MonsterRig.h"

using monster_test::TMonsterRig;
using M = TMonster;

namespace {

// One row holds the fields a new monster must show right after creation. The code asked for and
// the kind made are separate because two codes can make one kind: AntWalkingRight makes an Ant
// with direction 2, where the plain Ant code gives direction 3.
struct TKindCase {
  std::uint8_t code;
  std::uint8_t kind;
  // Two kinds can share an image and differ in pattern: both wall cannons use image 47, the left
  // one with pattern 0 and the right one with pattern 1.
  int image, pattern;
  // Direction 2 is right and 3 is left. An energy of 255 is the most the monster's 8-bit Energy
  // can hold.
  int energy, score, tickPeriod, direction, side, z, alpha;
  // The serial column is a flag, not a number: true means the monster keeps the serial it was
  // counted under, false means its own Serial stays 0 although the stage's count still went up.
  bool collidable, busy, serial, mirrorX, mirrorY;
  int counter;
};

// Written from the kind tables, one row per creation code.
constexpr TKindCase kKinds[] = {
    // code kind img pat  E   score per dir side z alpha  coll   busy   serial mirX   mirY   cnt
    {M::Goblin, M::Goblin, 1, 0, 1, 50, 2, 3, 0, 1, 255, true, false, true, false, false, 0},
    {M::Werebear, M::Werebear, 2, 0, 2, 100, 2, 3, 0, 1, 255, true, false, true, false, false, 0},
    {M::Wizard, M::Wizard, 52, 0, 2, 250, 2, 3, 0, 1, 255, true, false, true, false, false, 0},
    {M::LargeFrog, M::LargeFrog, 48, 0, 2, 100, 1, 3, 0, 1, 255, true, false, true, false, false, 0},
    {M::SmallFrog, M::SmallFrog, 50, 0, 1, 50, 1, 3, 0, 1, 255, true, false, true, false, false, 0},
    {M::Ghost, M::Ghost, 55, 0, 1, 100, 2, 0, 0, 2, 130, true, false, true, false, false, 0},
    {M::Rat, M::Rat, 7, 0, 1, 100, 1, 3, 0, 1, 255, true, false, true, false, false, 0},
    {M::LittleSpider, M::LittleSpider, 9, 0, 1, 50, 2, 3, 0, 1, 255, true, false, true, false, false, 0},
    // Serial 41 is odd: the bat clings to side 1.
    {M::Madbat, M::Madbat, 23, 0, 1, 50, 2, 0, 1, 1, 255, true, false, true, false, false, 0},
    {M::LargeSpider, M::LargeSpider, 28, 0, 2, 100, 2, 3, 0, 1, 255, true, false, true, false, false, 0},
    // FrameRandom is odd at creation: the mummy sets off right.
    {M::Mummy, M::Mummy, 29, 0, 1, 50, 1, 2, 0, 1, 255, true, false, true, false, false, 0},
    {M::Scaphognathus, M::Scaphognathus, 32, 0, 3, 250, 2, 3, 0, 1, 255, true, false, true, false, false, 0},
    {M::Killerbee, M::Killerbee, 58, 0, 2, 150, 1, 3, 0, 1, 255, true, false, true, false, false, 0},
    {M::WormyLeft, M::WormyLeft, 34, 0, 2, 100, 3, 0, 0, 1, 255, true, false, true, false, false, 0},
    {M::WormyRight, M::WormyRight, 34, 0, 2, 100, 3, 0, 1, 1, 255, true, false, true, true, false, 0},
    {M::Stoney, M::Stoney, 36, 0, 4, 300, 2, 3, 0, 1, 255, true, false, true, false, false, 0},
    {M::Skeletor, M::Skeletor, 38, 0, 10, 500, 2, 4, 0, 1, 0, false, false, true, false, false, 0},
    {M::Ant, M::Ant, 59, 0, 1, 100, 1, 3, 2, 1, 255, true, false, true, false, false, 0},
    {M::AntWalkingRight, M::Ant, 59, 0, 1, 100, 1, 2, 2, 1, 255, true, false, true, false, false, 0},
    {M::LargeScorpion, M::LargeScorpion, 62, 0, 4, 300, 2, 3, 0, 1, 255, true, false, true, false, false, 0},
    {M::SmallScorpion, M::SmallScorpion, 63, 0, 2, 100, 2, 0, 0, 1, 255, true, false, true, false, false, 0},
    {M::WallCannonLeft, M::WallCannonLeft, 47, 0, 10, 300, 2, 4, 0, 1, 255, false, true, true, false, false, 0},
    {M::WallCannonRight, M::WallCannonRight, 47, 1, 10, 300, 2, 4, 0, 1, 255, false, true, true, false, false, 0},
    {M::Scarab, M::Scarab, 66, 0, 2, 200, 1, 3, 0, 1, 255, true, false, true, false, false, 0},
    {M::ScarabWalkingRight, M::Scarab, 66, 0, 2, 200, 1, 2, 0, 1, 255, true, false, true, false, false, 0},
    {M::MummyShrine, M::MummyShrine, 71, 0, 3, 1000, 10, 4, 0, 0, 255, true, true, true, false, false, 50},
    {M::FloorTrap, M::FloorTrap, 56, 0, 255, 100, 3, 4, 0, 2, 255, true, true, false, false, false, 0},
    {M::RopeTrapLeft, M::RopeTrapLeft, 57, 0, 255, 100, 3, 4, 0, 2, 255, true, true, false, false, false, 0},
    {M::RopeTrapRight, M::RopeTrapRight, 57, 0, 255, 100, 3, 4, 1, 2, 255, true, true, false, true, false, 0},
    {M::Chainsaw, M::Chainsaw, 10, 0, 255, 100, 3, 4, 0, 2, 255, true, true, false, false, false, 0},
    {M::CeilingChainsaw, M::CeilingChainsaw, 10, 0, 255, 100, 3, 4, 0, 2, 255, true, true, false, false, true, 0},
    {M::FireShooterLeft, M::FireShooterLeft, 12, 0, 255, 150, 3, 3, 0, 2, 255, true, true, false, false, false, 0},
    {M::FireShooterRight, M::FireShooterRight, 12, 0, 255, 150, 3, 2, 0, 2, 255, true, true, false, false, false, 0},
    {M::Dripper, M::Dripper, 70, 0, 255, 200, 3, 4, 0, 2, 255, true, true, false, false, false, 0},
    {M::AntHill, M::AntHill, 74, 0, 3, 300, 6, 4, 0, 2, 255, true, true, false, false, false, 20},
    {M::RopeTrapAltLeft, M::RopeTrapAltLeft, 76, 0, 255, 100, 3, 4, 0, 2, 255, true, true, false, false, false, 0},
    {M::RopeTrapAltRight, M::RopeTrapAltRight, 76, 0, 255, 100, 3, 4, 1, 2, 255, true, true, false, true, false, 0},
};

// The fixture holds no state. The rig is built in the test body, so every row starts from a fresh
// stage and the serial of one row can't leak into the next.
class MonsterKind : public testing::TestWithParam<TKindCase> {};

// Serial and FrameRandom are fixed before the spawn because creation reads them. Phase is left out
// here: it depends on the random table and has its own test below.
TEST_P(MonsterKind, StartsWithItsRowOfTheCatalogue) {
  const TKindCase& c = GetParam();
  TMonsterRig rig;
  // The count goes up before the monster takes its serial, so 40 here gives 41. The Madbat row
  // relies on that being odd.
  rig.S.MonsterSerial = 40;
  rig.S.FrameRandom = 1;
  // Spawn takes a cell, column then row. With cells of 80 pixels, cell (3, 2) puts the corner at
  // 240, 160, which the WorldX and WorldY checks below expect.
  TMonster& m = rig.Spawn(c.code, 3, 2);
  // This holds for the traps too, whose own Serial stays 0.
  EXPECT_EQ(rig.S.MonsterSerial, 41);
  EXPECT_EQ(m.Kind, c.kind);
  EXPECT_EQ(m.ImageIndex, c.image);
  EXPECT_EQ(m.Pattern(), c.pattern);
  EXPECT_EQ(m.Energy, c.energy);
  EXPECT_EQ(m.ScoreValue, c.score);
  EXPECT_EQ(m.TickPeriod, c.tickPeriod);
  EXPECT_EQ(m.Direction, c.direction);
  EXPECT_EQ(m.Side, c.side);
  EXPECT_EQ(m.Z(), c.z);
  EXPECT_EQ(m.Alpha, c.alpha);
  EXPECT_EQ(m.Collisioned, c.collidable);
  EXPECT_EQ(m.Busy, c.busy);
  EXPECT_EQ(m.Serial, c.serial ? 41 : 0);
  EXPECT_EQ(m.MirrorX, c.mirrorX);
  EXPECT_EQ(m.MirrorY, c.mirrorY);
  EXPECT_EQ(m.Counter, c.counter);
  EXPECT_EQ(m.WorldX, 240);
  EXPECT_EQ(m.WorldY, 160);
  EXPECT_EQ(m.Name, "monster");
  EXPECT_TRUE(m.PixelCheck);
  EXPECT_EQ(m.Width, 80);
  EXPECT_EQ(m.Height, 80);
  EXPECT_FALSE(m.AwardScore);
  // X is the place on the screen, the world position less the scroll, and it must be right at
  // creation and not just after the first move.
  EXPECT_EQ(m.X, static_cast<float>(240 - rig.S.ScrollX));
}

// The suite is named by creation code. Googletest refuses two parameters with the same name, so a
// code may have just one row in the table.
INSTANTIATE_TEST_SUITE_P(Catalogue, MonsterKind, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<TKindCase>& info) {
                           return "code" + std::to_string(info.param.code);
                         });

// The count belongs to the request, not to the monster. Since sides and phases are derived from
// it, an unknown code in a stage still shifts the serials of the monsters created after it.
TEST(MonsterCatalogue, ACodeThatNamesNoKindMakesNothingButIsCounted) {
  TMonsterRig rig;
  // The sprites present beforehand are counted, as the rig already holds some, the player among
  // them.
  const int sprites = rig.form.Keshsprite.Count();
  rig.S.MonsterSerial = 7;
  // CreateMonster is called directly because Spawn has to return a monster and here there is none.
  // Five codes take the serial from 7 to 12.
  for (std::uint8_t code : {11, 20, 55, 75, 255}) rig.form.CreateMonster(code, 80, 80);
  EXPECT_EQ(rig.form.Keshsprite.Count(), sprites);
  EXPECT_EQ(rig.S.MonsterSerial, 12);
}

TEST(MonsterCatalogue, StartValuesThatComeFromTheSerialAndTheFrame) {
  TMonsterRig rig;
  // The madbat clings to the side its serial's parity names.
  rig.S.MonsterSerial = 4;
  // The first bat takes serial 5, odd, so side 1. The second follows without a reset and takes 6,
  // even, so side 0.
  EXPECT_EQ(rig.Spawn(M::Madbat, 3, 3).Side, 1);
  EXPECT_EQ(rig.Spawn(M::Madbat, 4, 3).Side, 0);
  // The mummy sets off right on an odd FrameRandom, left on an even one.
  rig.S.FrameRandom = 77;
  // The mummy looks at the frame's number and not at its serial, so FrameRandom is set anew before
  // each of the two.
  EXPECT_EQ(rig.Spawn(M::Mummy, 5, 3).Direction, M::dirRight);
  rig.S.FrameRandom = 76;
  EXPECT_EQ(rig.Spawn(M::Mummy, 6, 3).Direction, M::dirLeft);
}

TEST(MonsterCatalogue, StartPhasesComeFromTheRandomTableByTheSerial) {
  TMonsterRig rig;
  // Each entry holds its own index modulo 251, which fits a byte. Below index 251 the phase read
  // back is therefore the index that was used.
  for (std::size_t i = 0; i < rig.S.RandomTable.size(); ++i)
    rig.S.RandomTable[i].first = static_cast<std::uint8_t>(i % 251);
  // Fire shooters read the entry at serial div 3: serials 6 and 7 share entry 2, serial 9 takes entry 3.
  rig.S.MonsterSerial = 5;
  // The count is raised first: 5 becomes 6, and 6 div 3 is 2. The next shooter gets 7, and 7 div 3
  // is 2 again.
  EXPECT_EQ(rig.Spawn(M::FireShooterLeft, 3, 3).Phase, 2);
  EXPECT_EQ(rig.Spawn(M::FireShooterLeft, 4, 3).Phase, 2);
  rig.S.MonsterSerial = 8;
  EXPECT_EQ(rig.Spawn(M::FireShooterLeft, 5, 3).Phase, 3);
  // The other traps and the wall cannons read it at serial div 10.
  rig.S.MonsterSerial = 129;
  // Serial 130 div 10 is 13, and the cannon's 131 gives 13 as well.
  EXPECT_EQ(rig.Spawn(M::FloorTrap, 6, 3).Phase, 13);
  EXPECT_EQ(rig.Spawn(M::WallCannonLeft, 7, 3).Phase, 13);
  // At serial 132 a table read would also give 13, so the 0 shows that a goblin doesn't take its
  // phase from the table.
  EXPECT_EQ(rig.Spawn(M::Goblin, 8, 3).Phase, 0);
  // A stage that outlives the table starts over at its beginning.
  rig.S.MonsterSerial = 30019;
  // Serial 30020 div 10 is 3002, past the end of the table. The phase of 1 is the value stored at
  // entry 1; had the pattern simply run on, entry 3002 would have held 241.
  EXPECT_EQ(rig.Spawn(M::Chainsaw, 9, 3).Phase, 1);
}

// The monsters are read straight after Start, without a tick, so none has moved from its corner
// yet. A cell at column 8, row 9 gives 8 x 80 = 640 and 9 x 80 = 720.
TEST(MonsterCatalogue, StageSpawnCodesMakeTheirKindsAtTheCellCorners) {
  play_test::TFixtureStage stage = play_test::FloorStage();
  stage.Set(8, 9, 1001);  // goblin
  stage.Set(12, 9, 1021); // ant
  // The chainsaw's cell is (14, 8), and the wall it hangs from is set in the cell above, at row 7.
  stage.Set(14, 8, 96);   // ceiling chainsaw hanging below a wall
  stage.Set(14, 7, 100);
  play_test::TPlayHarness h;
  h.Start(stage);
  std::vector<std::tuple<int, int, int>> made;
  for (const TMonster* m : creature_test::Live<TMonster>(*h.form)) made.emplace_back(m->Kind, m->WorldX, m->WorldY);
  // Sorting makes the check independent of the order in which the stage is read. Tuples compare by
  // kind first, so the expected list has to be in rising order of kind.
  std::sort(made.begin(), made.end());
  const std::vector<std::tuple<int, int, int>> expected{
      {M::Goblin, 640, 720}, {M::CeilingChainsaw, 1120, 640}, {M::Ant, 960, 720}};
  EXPECT_EQ(made, expected);
}

TEST(MonsterCatalogue, ABrokenTreasureUrnReleasesTwoScarabsGoingApart) {
  play_test::TFixtureStage stage = play_test::FloorStage();
  stage.Set(9, 9, 375); // an urn about to release its monsters
  TMonsterRig rig(stage);
  // Ticking stops in the first frame that has a monster, so the scarabs are seen with their start
  // values. The limit of 40 keeps a urn that releases nothing from looping forever; the size check
  // then fails.
  for (int i = 0; i < 40 && creature_test::Live<TMonster>(rig.form).empty(); ++i) rig.h.Tick();
  const std::vector<TMonster*> scarabs = creature_test::Live<TMonster>(rig.form);
  ASSERT_EQ(scarabs.size(), 2u);
  // A set ignores which scarab came first, and two going the same way would leave one entry and
  // fail the comparison.
  std::set<int> directions;
  for (const TMonster* m : scarabs) {
    // Both creation codes for a scarab give this kind, so the check holds whichever way it walks.
    EXPECT_EQ(m->Kind, M::Scarab);
    EXPECT_EQ(m->Side, 0);
    directions.insert(m->Direction);
  }
  EXPECT_EQ(directions, (std::set<int>{M::dirRight, M::dirLeft}));
}

} // namespace
