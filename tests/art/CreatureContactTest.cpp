// Touching is tested on pattern pixels, so the art decides who can hurt whom: resting traps and ceiling walkers
// must leave room for the adventurer, and sprung traps or a jump must reach him.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "engine/HeadlessBackend.h"
#include "engine/ImageListCipher.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"

namespace {

constexpr int kAll = -1;  // every pattern of the image

struct TPicture {
  int image;
  int pattern;  // or kAll
};

struct TContactCase {
  const char* what;
  TPicture man;
  TPicture monster;
  int dx, dy;  // the adventurer's position relative to the monster's cell
  bool mirrored;  // the adventurer drawn mirrored (facing right, or the left side of a rope)
  bool touches;
};

class CreatureContact : public ::testing::TestWithParam<TContactCase> {
protected:
  static void SetUpTestSuite() {
    screen_ = std::make_unique<TOmegaScreen>(std::make_unique<THeadlessBackend>());
    man_ = Load("ImageListMan", "grafix/imagelistman.oil");
    monsters_ = Load("Imagelistmonster", "grafix/imagelistmonster.oil");
  }
  static void TearDownTestSuite() {
    man_.reset();
    monsters_.reset();
    screen_.reset();
  }
  static std::unique_ptr<TOmegaImageList> Load(const char* name, const char* file) {
    auto list = std::make_unique<TOmegaImageList>(screen_.get(), name);
    list->StreamHook = imagelist_cipher::Descramble;
    std::string error;
    EXPECT_TRUE(list->LoadFromFile(std::string(KESH_DATA_DIR) + "/" + file, &error)) << error;
    return list;
  }

  // Whether any opaque pixel of the two patterns lies on the same spot.
  static bool Overlap(TImageListItem& man, int manPattern, TImageListItem& monster, int monsterPattern,
                      const TContactCase& c) {
    for (int y = 0; y < man.PatternHeight(); ++y)
      for (int x = 0; x < man.PatternWidth(); ++x) {
        const int sx = c.mirrored ? man.PatternWidth() - 1 - x : x;
        if (man.AlphaAt(manPattern, sx, y) == 0) continue;
        const int mx = x + c.dx, my = y + c.dy;
        if (mx < 0 || my < 0 || mx >= monster.PatternWidth() || my >= monster.PatternHeight()) continue;
        if (monster.AlphaAt(monsterPattern, mx, my) > 0) return true;
      }
    return false;
  }

  static std::unique_ptr<TOmegaScreen> screen_;
  static std::unique_ptr<TOmegaImageList> man_, monsters_;
};

std::unique_ptr<TOmegaScreen> CreatureContact::screen_;
std::unique_ptr<TOmegaImageList> CreatureContact::man_, CreatureContact::monsters_;

TEST_P(CreatureContact, PixelsMeetAsTheGameNeeds) {
  const TContactCase& c = GetParam();
  ASSERT_TRUE(man_->Has(c.man.image) && monsters_->Has(c.monster.image));
  TImageListItem& man = man_->Item(c.man.image);
  TImageListItem& monster = monsters_->Item(c.monster.image);
  const int manFrom = c.man.pattern == kAll ? 0 : c.man.pattern;
  const int manTo = c.man.pattern == kAll ? man.PatternCount() - 1 : c.man.pattern;
  const int monFrom = c.monster.pattern == kAll ? 0 : c.monster.pattern;
  const int monTo = c.monster.pattern == kAll ? monster.PatternCount() - 1 : c.monster.pattern;
  bool any = false;
  for (int mp = manFrom; mp <= manTo; ++mp)
    for (int np = monFrom; np <= monTo; ++np) {
      const bool touch = Overlap(man, mp, monster, np, c);
      if (!c.touches) {
        EXPECT_FALSE(touch) << c.what << ": man pattern " << mp << ", monster pattern " << np;
      }
      any = any || touch;
    }
  if (c.touches) {
    EXPECT_TRUE(any) << c.what;
  }
}

// Images: man 0 walking, 2 standing, 3 climbing, 6 jumping (pattern 7 at the top, drawn 42 pixels higher);
// monster 9 the little spider on the ceiling, 56 floor trap (0 sprung, 8 hidden),
// 57 and 76 rope traps (0 across the rope, 8 drawn back).
const TContactCase kCases[] = {
    {"walking over a hidden floor trap", {0, kAll}, {56, 8}, 0, 0, false, false},
    {"standing on a hidden floor trap", {2, 0}, {56, 8}, 0, 0, false, false},
    {"walking into sprung spikes", {0, kAll}, {56, 0}, 0, 0, false, true},
    {"walking under a little spider", {0, kAll}, {9, kAll}, 0, 0, false, false},
    {"jumping into a little spider", {6, 7}, {9, kAll}, 0, -42, false, true},
    {"climbing beside a drawn-back rope trap", {3, kAll}, {57, 8}, 0, 0, false, false},
    {"climbing into the rope trap's jaws", {3, kAll}, {57, 0}, 0, 0, false, true},
    {"climbing beside a folded rope blade", {3, kAll}, {76, 8}, 0, 0, false, false},
    {"climbing into the swung rope blade", {3, kAll}, {76, 0}, 0, 0, false, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, CreatureContact, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

} // namespace
