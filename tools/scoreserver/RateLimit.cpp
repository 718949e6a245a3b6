// Token buckets by address, with the map kept small by forgetting buckets that have refilled.
#include "RateLimit.h"

#include <algorithm>

bool TRateLimit::Take(const std::string& address) {
  if (rate_ <= 0) return true;
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(mutex_);
  // A full bucket is the same as none: past a size, those go, so that many addresses cannot grow
  // the map without bound.
  if (buckets_.size() > 100000) {
    for (auto it = buckets_.begin(); it != buckets_.end();) {
      const double earned = std::chrono::duration<double>(now - it->second.Time).count() * rate_;
      it = it->second.Tokens + earned >= burst_ ? buckets_.erase(it) : std::next(it);
    }
  }
  auto [it, fresh] = buckets_.try_emplace(address, TBucket{burst_, now});
  TBucket& b = it->second;
  if (!fresh) {
    b.Tokens = std::min(burst_, b.Tokens + std::chrono::duration<double>(now - b.Time).count() * rate_);
    b.Time = now;
  }
  if (b.Tokens < 1) return false;
  b.Tokens -= 1;
  return true;
}
