// Per-address token buckets: each address may spend Burst requests at once and earns Rate more
// per second. A rate of 0 switches the limit off.
#pragma once
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

class TRateLimit {
public:
  TRateLimit(double rate, double burst) : rate_(rate), burst_(burst < 1 ? 1 : burst) {}
  // True when the address may make one more request now.
  bool Take(const std::string& address);

private:
  struct TBucket {
    double Tokens;
    std::chrono::steady_clock::time_point Time;
  };
  double rate_, burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, TBucket> buckets_;
};
