// The game's eight music tracks, by track number 1..8.
#pragma once
#include "Composer.h"

namespace music {

// Throws std::out_of_range for a number outside 1..8.
const Piece& PieceFor(int track);

} // namespace music
