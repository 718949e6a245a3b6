// The synthesiser: renders a score to stereo with per-instrument voices, panning, reverb and a limiter.
#pragma once
#include "Dsp.h"
#include "Score.h"

namespace music {

inline constexpr int kRate = 44100;

// Interleaved stereo, peaks at -1 dBFS.
dsp::Buffer Render(const Score& score, unsigned seed);

} // namespace music
