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
  // Drawn by our own rule, since each standard library maps the generator's words to a range its own
  // way and demos must replay on every platform: Lemire's multiply-and-shift with rejection (the
  // mapping GCC's library uses, so the numbers are those the game always drew).
  int operator()(int n) {
    if (n <= 1) return 0;
    const std::uint32_t range = static_cast<std::uint32_t>(n);
    std::uint64_t product = std::uint64_t{Word()} * range;
    std::uint32_t low = static_cast<std::uint32_t>(product);
    if (low < range) {
      const std::uint32_t threshold = static_cast<std::uint32_t>(0u - range) % range; // 2^32 mod range
      while (low < threshold) {
        product = std::uint64_t{Word()} * range;
        low = static_cast<std::uint32_t>(product);
      }
    }
    return static_cast<int>(product >> 32);
  }

private:
  std::uint32_t Word() { return static_cast<std::uint32_t>(engine_()); }

  std::mt19937 engine_{12345u};
  std::mt19937 seedStream_{0u};
  bool fixed_ = false;
};
