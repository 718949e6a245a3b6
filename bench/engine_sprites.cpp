// Sprite-engine passes for a busy stage: 300 sprites, 60 of them collidable, moved, collided, swept and replaced each frame.
#include <benchmark/benchmark.h>

#include "engine/OmegaSprite.h"

namespace {
struct TWalker : TSprite {
  float dx;
  int hits = 0;
  int life;
  TWalker(TOmegaSprite* e, float speed, int lifetime) : TSprite(e), dx(speed), life(lifetime) {}
  void DoMove(float moveCount) override {
    X += dx * moveCount;
    if (X < 0 || X > 760) dx = -dx;
    if (--life == 0) Dead();
  }
  void DoCollision(TSprite&, TPointF) override { ++hits; }
};

void Spawn(TOmegaSprite& engine, int i) {
  auto* s = engine.Create<TWalker>(i % 7, 1.0f + static_cast<float>(i % 5), 200 + i % 300);
  s->X = static_cast<float>((i * 97) % 760);
  s->Y = static_cast<float>((i * 61) % 560);
  s->Width = s->Height = 40;
  s->Collisioned = i % 5 == 0; // 60 of 300
}

void BM_SpritePasses(benchmark::State& state) {
  TOmegaSprite engine;
  for (int i = 0; i < 300; ++i) Spawn(engine, i);
  int next = 300;
  for (auto _ : state) {
    engine.Move();
    engine.Collision();
    engine.Dead();
    while (engine.Count() < 300) Spawn(engine, next++ % 300); // new ones replace the dead, as in play
  }
}
BENCHMARK(BM_SpritePasses)->Unit(benchmark::kMicrosecond);
} // namespace
