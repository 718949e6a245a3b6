// The running-key cipher over image-list files; the game's loader and the art tools share these constants.
#pragma once
#include <cstdint>
#include <vector>

namespace imagelist_cipher {
constexpr std::uint16_t kStartKey = 0x5A3C;
constexpr std::uint16_t kMultiplier = 0x6D2B;
constexpr std::uint16_t kAddend = 0x3A17;

// For each byte: out = stored ^ (key >> 8); key = (stored + key) * multiplier + addend (mod 65536).
void Descramble(std::vector<std::uint8_t>& bytes);
void Scramble(std::vector<std::uint8_t>& bytes);
} // namespace imagelist_cipher
