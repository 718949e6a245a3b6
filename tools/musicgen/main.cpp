// musicgen: composes and renders one of the game's music tracks to an MP3 file.
#include <cstdio>
#include <exception>
#include <string>

#include "AudioOut.h"
#include "Pieces.h"
#include "Synth.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: musicgen TRACK(1-8) OUTPUT\n");
    return 2;
  }
  try {
    const int track = std::stoi(argv[1]);
    const music::Piece& piece = music::PieceFor(track);
    const music::Score score = music::Compose(piece);
    const dsp::Buffer audio = music::Render(score, piece.seed);
    audiokit::WriteMp3(argv[2], audio, music::kRate, 2, 128);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "musicgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
