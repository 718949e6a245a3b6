// The logical input bits that play reads: held directions and fire buttons, and the Quit and Pause keys.
#pragma once
#include <cstdint>

enum : std::uint32_t {
  inUp = 1u << 0, inDown = 1u << 1, inLeft = 1u << 2, inRight = 1u << 3, inFire = 1u << 4,
  inFire2 = 1u << 5, inQuit = 1u << 6, inPause = 1u << 10
};
