// The recipe of every sound effect, in the order of the game's sound list.
#pragma once
#include <array>

#include "SfxKit.h"

namespace sfx {

struct Recipe {
  const char* name;    // must match the sound list's item of the same index
  double peakDb;       // loudest sample, dBFS
  Buffer (*make)(dsp::Rng& rng);
};

extern const std::array<Recipe, 49> kRecipes;

} // namespace sfx
