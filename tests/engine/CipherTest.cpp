// The image-list cipher: round trip and a fixed vector the art tools must agree with.
#include <gtest/gtest.h>

#include "engine/ImageListCipher.h"

TEST(ImageListCipher, RoundTripRestoresEveryByte) {
  std::vector<std::uint8_t> bytes(4096);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + (i >> 8));
  const auto plain = bytes;
  imagelist_cipher::Scramble(bytes);
  EXPECT_NE(bytes, plain);
  imagelist_cipher::Descramble(bytes);
  EXPECT_EQ(bytes, plain);
}

TEST(ImageListCipher, FixedVector) {
  // Worked out by hand from start key 0x5A3C, multiplier 0x6D2B, addend 0x3A17: a change of
  // any constant or of the key update breaks every file the art tools have written.
  std::vector<std::uint8_t> bytes = {0x00, 0x00, 0xFF, 0x10};
  imagelist_cipher::Descramble(bytes);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x5A, 0xEE, 0x75, 0x53}));
  imagelist_cipher::Scramble(bytes);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x00, 0x00, 0xFF, 0x10}));
}
