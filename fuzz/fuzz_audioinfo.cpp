// Feeds arbitrary bytes to the sound files' header readers (wave and MP3), which the silent backend trusts for lengths.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/AudioFileInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  for (double (*reader)(const std::vector<std::uint8_t>&) : {WaveSeconds, Mp3Seconds, SoundFileSeconds}) {
    try {
      const double seconds = reader(bytes);
      if (!std::isfinite(seconds) || seconds < 0) std::abort(); // a length the playing time can count on
    } catch (const TOmegaAudioError&) {
    }
  }
  return 0;
}
