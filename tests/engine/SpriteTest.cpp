// The sprite engine: Z order with the insertion rule, passes, the sweep of the dead, and collisions.
#include <gtest/gtest.h>

#include "EngineTestUtil.h"
#include "engine/OmegaSprite.h"

namespace {
struct TNamed : TSprite {
  TNamed(TOmegaSprite* e, std::string name) : TSprite(e) { Name = std::move(name); }
};

std::string Order(const TOmegaSprite& engine) {
  std::string out;
  for (const auto& s : engine.Sprites()) out += s->Name;
  return out;
}

struct THit {
  std::string self, other;
  TPointF contact;
};

struct TCollider : TSprite {
  std::vector<THit>* log;
  TCollider(TOmegaSprite* e, std::string name, std::vector<THit>* l) : TSprite(e), log(l) {
    Name = std::move(name);
    Collisioned = true;
  }
  void DoCollision(TSprite& other, TPointF contact) override { log->push_back({Name, other.Name, contact}); }
};
} // namespace

TEST(SpriteEngine, OrderedByZWithNewSpritesBeforeTheirEquals) {
  TOmegaSprite engine;
  engine.Create<TNamed>(5, "a");
  engine.Create<TNamed>(1, "b");
  engine.Create<TNamed>(5, "c"); // before a
  engine.Create<TNamed>(9, "d");
  engine.Create<TNamed>(1, "e"); // before b
  EXPECT_EQ(Order(engine), "ebcad");
  engine[4].SetZ(1); // d joins the front of the Z-1 group
  EXPECT_EQ(Order(engine), "debca");
}

TEST(SpriteEngine, SpritesMadeDuringAPassJoinAfterIt) {
  struct TSpawner : TSprite {
    using TSprite::TSprite;
    int moves = 0;
    void DoMove(float) override {
      ++moves;
      if (moves == 1) {
        for (int i = 0; i < 50; ++i) Engine().Create<TNamed>(0, "n"); // would reallocate the list mid-pass
        SetZ(-1);
      }
    }
  };
  TOmegaSprite engine;
  auto* spawner = engine.Create<TSpawner>(3);
  engine.Create<TNamed>(2, "x");
  engine.Move();
  EXPECT_EQ(spawner->moves, 1);
  ASSERT_EQ(engine.Count(), 52);
  EXPECT_EQ(&engine[0], spawner); // re-sorted to Z -1 after the pass
  EXPECT_EQ(engine[51].Name, "x");
}

TEST(SpriteEngine, DeadSpritesAreFreedOnlyByDead) {
  TOmegaSprite engine;
  auto* a = engine.Create<TNamed>(0, "a");
  engine.Create<TNamed>(0, "b");
  a->Dead();
  engine.Move();
  EXPECT_EQ(engine.Count(), 2);
  engine.Dead();
  EXPECT_EQ(Order(engine), "b");
}

TEST(SpriteEngine, DrawSkipsInvisibleSprites) {
  THeadlessScreen hs;
  TOmegaImageList list(&hs.screen, "l");
  list.Add(SolidPatterns("i", 4, 4, {clWhite}));
  TOmegaSprite engine;
  auto* a = engine.Create<TSprite>(0);
  auto* b = engine.Create<TSprite>(1);
  a->ImageList = b->ImageList = &list;
  a->X = 7;
  b->Visible = false;
  hs.screen.BeginScene();
  engine.Draw();
  ASSERT_EQ(hs.screen.CurrentFrame().calls.size(), 1u);
  EXPECT_EQ(hs.screen.CurrentFrame().calls[0].x, 7);
}

TEST(SpriteEngine, BoxCollisionCallsBothSidesOfEachOverlappingPair) {
  std::vector<THit> log;
  TOmegaSprite engine;
  auto* a = engine.Create<TCollider>(0, "a", &log);
  auto* b = engine.Create<TCollider>(0, "b", &log);
  auto* c = engine.Create<TCollider>(0, "c", &log);
  auto* d = engine.Create<TCollider>(0, "d", &log);
  for (TSprite* s : {static_cast<TSprite*>(a), static_cast<TSprite*>(b), static_cast<TSprite*>(c),
                     static_cast<TSprite*>(d)})
    s->Width = s->Height = 10;
  a->X = 0;
  b->X = 6;                 // overlaps a by 4
  c->X = 16;                // touches b's edge only
  d->X = 2;
  d->Collisioned = false;   // overlaps, but does not take part
  engine.Collision();
  ASSERT_EQ(log.size(), 2u);
  // b and a (b was created later, so it comes first at equal Z).
  EXPECT_EQ(log[0].self + log[0].other + log[1].self + log[1].other, "baab");
  // Contact: the overlap's centre (8, 5), relative to each sprite.
  EXPECT_FLOAT_EQ(log[0].contact.x, 2);
  EXPECT_FLOAT_EQ(log[1].contact.x, 8);
  EXPECT_FLOAT_EQ(log[1].contact.y, 5);
}

namespace {
// A 10 x 10 pattern with only its left column opaque.
TImageData LeftColumn() {
  TImageData image = SolidPatterns("col", 10, 10, {0});
  for (int y = 0; y < 10; ++y) image.pixels[static_cast<std::size_t>(y) * 10] = clWhite;
  return image;
}
} // namespace

TEST(SpriteEngine, PixelCollisionFollowsMirroringAndScale) {
  THeadlessScreen hs;
  TOmegaImageList list(&hs.screen, "l");
  list.Add(LeftColumn());
  struct TCase {
    const char* what;
    float bx;
    bool mirror;
    float scale;
    bool hit;
  };
  // a stands at x 0 with its opaque column at x 0; b's box always overlaps a's.
  const TCase cases[] = {
      {"columns apart", 5, false, 1, false},
      {"mirrored b puts its column at 5 + 9 = 14, outside a", 5, true, 1, false},
      {"b at -9 mirrored: its column lands on x 0", -9, true, 1, true},
      {"b at -9 plain: its column at -9, outside a", -9, false, 1, false},
      {"b scaled 2 at -1: column covers -1..0", -1, false, 2, true},
      {"b scaled 2 at 0.5 from x 1: misses", 1, false, 2, false},
  };
  for (const auto& tc : cases) {
    std::vector<THit> log;
    TOmegaSprite engine;
    auto* a = engine.Create<TCollider>(0, "a", &log);
    auto* b = engine.Create<TCollider>(0, "b", &log);
    for (TSprite* s : {static_cast<TSprite*>(a), static_cast<TSprite*>(b)}) {
      s->ImageList = &list;
      s->PixelCheck = true;
    }
    b->X = tc.bx;
    b->MirrorX = tc.mirror;
    b->ScaleX = b->ScaleY = tc.scale;
    engine.Collision();
    EXPECT_EQ(log.size(), tc.hit ? 2u : 0u) << tc.what;
    if (tc.hit && log.size() == 2) {
      EXPECT_NEAR(log[1].contact.x, 0.5, 0.01) << tc.what; // on a's column
    }
  }
}

namespace {
// A collider that heeds only partners of one name ("" heeds everything).
struct TPicky : TCollider {
  std::string heeds;
  TPicky(TOmegaSprite* e, std::string name, std::vector<THit>* l, std::string h)
      : TCollider(e, std::move(name), l), heeds(std::move(h)) {}
  bool Heeds(const TSprite& other) const override { return heeds.empty() || other.Name == heeds; }
};
} // namespace

TEST(SpriteEngine, APairThatMattersToNeitherSideIsNotTested) {
  struct TCase {
    const char* aHeeds;
    const char* bHeeds;
    std::size_t calls;
  };
  // "x" names nobody here; one side that heeds the other is enough for both handlers to run.
  for (const TCase c : {TCase{"x", "x", 0}, TCase{"b", "x", 2}, TCase{"x", "a", 2}, TCase{"", "", 2}}) {
    std::vector<THit> log;
    TOmegaSprite engine;
    for (const char* name : {"a", "b"}) {
      TSprite* s = engine.Create<TPicky>(0, name, &log, name[0] == 'a' ? c.aHeeds : c.bHeeds);
      s->Width = s->Height = 10;
    }
    engine.Collision();
    EXPECT_EQ(log.size(), c.calls) << c.aHeeds << " " << c.bHeeds;
  }
}

TEST(SpriteEngine, SimpleAnimationLoopsOrStops) {
  TOmegaSprite engine;
  auto* loop = engine.Create<TSimpleAnimSprite>(0);
  auto* once = engine.Create<TSimpleAnimSprite>(0);
  for (auto* s : {loop, once}) {
    s->AnimStart = 2;
    s->AnimCount = 3;
    s->AnimPos = 2;
    s->AnimSpeed = 0.5f;
  }
  once->AnimLooped = false;
  for (int i = 0; i < 7; ++i) engine.Move();
  EXPECT_FLOAT_EQ(loop->AnimPos, 2.5f); // 2 + 3.5 wraps once over 3
  EXPECT_EQ(once->Pattern(), 4);
}
