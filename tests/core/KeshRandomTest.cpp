// The run-time random generator draws the same numbers on every platform and standard library:
// demos and scripted runs replay anywhere only then.
#include <gtest/gtest.h>

#include <vector>

#include "core/KeshRandom.h"

// The expected numbers come from an independent model of the standard's mt19937 with the
// generator's mapping to a range; the large range rejects some words (three in these draws).
TEST(KeshRandom, DrawsTheSameNumbersOnEveryPlatform) {
  TKeshRandom random;
  random.Seed(7);
  const std::vector<int> ranges = {2, 3, 10, 100, 1000, 2147483647, 6, 55};
  std::vector<int> drawn;
  for (const int n : ranges) drawn.push_back(random(n));
  EXPECT_EQ(drawn, (std::vector<int>{0, 0, 7, 31, 438, 2100717672, 4, 25}));
  drawn.clear();
  for (int i = 0; i < 8; ++i) drawn.push_back(random(1500000000));
  EXPECT_EQ(drawn, (std::vector<int>{1466984274, 462019150, 807743807, 395806260, 751680697, 130115152, 23865538,
                                     749823747}));
  EXPECT_EQ(random(1), 0);
  EXPECT_EQ(random(0), 0);
  EXPECT_EQ(random(-5), 0);
}
