// The running-key cipher of image-list files.
#include "engine/ImageListCipher.h"

namespace imagelist_cipher {
namespace {
// Both directions feed the stored (scrambled) byte into the next key, so their key sequences match
// and one undoes the other. Descramble must therefore save that byte before overwriting it. The
// first byte is XORed with 0x5A, kStartKey's high byte.
std::uint16_t NextKey(std::uint16_t key, std::uint8_t stored) {
  return static_cast<std::uint16_t>((stored + key) * kMultiplier + kAddend);
}
} // namespace

void Descramble(std::vector<std::uint8_t>& bytes) {
  std::uint16_t key = kStartKey;
  for (auto& b : bytes) {
    const std::uint8_t stored = b;
    b = static_cast<std::uint8_t>(stored ^ (key >> 8));
    key = NextKey(key, stored);
  }
}

void Scramble(std::vector<std::uint8_t>& bytes) {
  std::uint16_t key = kStartKey;
  for (auto& b : bytes) {
    const std::uint8_t stored = static_cast<std::uint8_t>(b ^ (key >> 8));
    b = stored;
    key = NextKey(key, stored);
  }
}
} // namespace imagelist_cipher
