// What a polled key shows frame by frame from the presses and releases that came between the frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TapLatch.h"

namespace {
// Events of one frame: 'p' press, 'r' release, '.' nothing; then the poll. "H" held, "-" up per frame.
std::string Shown(const std::vector<std::string>& frames) {
  TTapLatch latch;
  std::string shown;
  long frame = 0;
  for (const std::string& events : frames) {
    for (char e : events) {
      if (e == 'p') latch.Press();
      if (e == 'r') latch.Release();
      latch.Settle(frame); // several polls may come within one frame
    }
    latch.Settle(frame);
    shown += latch.Held() ? 'H' : '-';
    ++frame;
  }
  return shown;
}
} // namespace

TEST(TapLatch, EveryPressShowsAsOneGoingDown) {
  struct TCase {
    const char* what;
    std::vector<std::string> frames;
    const char* shown;
  };
  const TCase cases[] = {
      {"a held key", {"p", ".", ".", "r", "."}, "HHH--"},
      {"a tap within one frame shows for a frame", {"pr", ".", "."}, "H--"},
      {"two taps within one frame show as two", {"prpr", ".", ".", ".", "."}, "H-H--"},
      {"three taps within one frame", {"prprpr", ".", ".", ".", ".", ".", "."}, "H-H-H--"},
      {"a tap across two frames", {"p", "r", "."}, "H--"},
      {"let go and pressed again within a frame while held", {"p", "rp", ".", "r", "."}, "H-H--"},
      {"a second tap while the first still shows", {"pr", "pr", ".", "."}, "H-H-"},
      {"nothing pressed", {".", "r", "."}, "---"},
  };
  for (const TCase& c : cases) EXPECT_EQ(Shown(c.frames), c.shown) << c.what;
}
