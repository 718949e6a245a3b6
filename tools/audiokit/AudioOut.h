// Writing generated audio: 16-bit PCM wave files and MP3 through libmp3lame.
#pragma once
#include <string>

#include "Dsp.h"

namespace audiokit {

// Interleaved samples in -1..1, clipped and rounded to 16 bits.
void WriteWave(const std::string& path, const dsp::Buffer& samples, int rate, int channels);
// Constant bit rate, so every decoder agrees on the length; quality 2 (slow, good) .. 7 (fast).
void WriteMp3(const std::string& path, const dsp::Buffer& samples, int rate, int channels, int kbps, int quality = 5);

// Creates the folders above a file about to be written.
void MakeParentFolders(const std::string& path);

} // namespace audiokit
