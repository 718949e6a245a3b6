// The run-time random generator: "random n" is a uniform integer 0..n - 1, reseeded from the clock at stage starts.
#pragma once
#include <chrono>
#include <cstdint>
#include <random>

class TKeshRandom {
public:
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // With a fixed seed stream the clock is not read: each reseed takes the stream's next seed,
  // so a whole run repeats while stages still differ from one start to the next.
  void SeedFromClock() {
    if (fixed_) {
      Seed(static_cast<std::uint32_t>(seedStream_()));
      return;
    }
    Seed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  }
  // Seeds the generator and every later SeedFromClock from `seed`.
  void FixSeed(std::uint32_t seed) {
    fixed_ = true;
    seedStream_.seed(seed);
    Seed(seed);
  }
  bool Fixed() const { return fixed_; }
  // 0..n - 1; 0 when n is 0 or less, so a zero spread or range draws nothing.
  int operator()(int n) {
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
  }

private:
  std::mt19937 engine_{12345u};
  std::mt19937 seedStream_{0u};
  bool fixed_ = false;
};
