// Feeds arbitrary bytes to the image-list parser: it must refuse or accept, never crash or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/ImageListCipher.h"
#include "engine/ImageListFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  try {
    ParseImageList(bytes);
  } catch (const std::runtime_error&) {
  }
  // The same bytes as a scrambled file, as the game's loader sees them.
  imagelist_cipher::Descramble(bytes);
  try {
    ParseImageList(bytes);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
