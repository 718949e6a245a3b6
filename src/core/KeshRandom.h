// The run-time random generator: "random n" is a uniform integer 0..n - 1, reseeded from the clock at stage starts.
#pragma once
#include <chrono>
#include <cstdint>
#include <random>

class TKeshRandom {
public:
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  void SeedFromClock() {
    Seed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  }
  // 0..n - 1; 0 when n is 0 or less, so a zero spread or range draws nothing.
  int operator()(int n) {
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
  }

private:
  std::mt19937 engine_{12345u};
};
