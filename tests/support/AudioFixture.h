// Fixture audio: tiny silent wave and MP3 files under the names the game loads.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kesh_test {

// A silent mono 16-bit wave at 22050 Hz.
std::vector<std::uint8_t> WaveBytes(double seconds);
// Silent MPEG-1 layer III frames at 32 kbps and 44.1 kHz (1152 samples, 104 bytes each).
std::vector<std::uint8_t> Mp3Bytes(int frames);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Every sound effect (0.5 s), music track (track n: 10 n seconds) and speech clip (3 s) of the
// game under dataFolder, so start-up finds them all.
void WriteFixtureAudio(const std::string& dataFolder);

} // namespace kesh_test
