// MP3 encoding through libmp3lame, constant bit rate, no ID3 tag.
#include <lame/lame.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "AudioOut.h"

namespace audiokit {

// Encodes the whole buffer in memory and touches the disk only once the encoder has finished, so a
// failed encode leaves no file behind. The settings must precede lame_init_params, which checks
// them and readies the encoder. The flush then appends the last frames behind the encoded ones,
// and both go out in a single write.
void WriteMp3(const std::string& path, const dsp::Buffer& samples, int rate, int channels, int kbps, int quality) {
  std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
  if (!lame) throw std::runtime_error("lame_init failed");
  lame_set_in_samplerate(lame.get(), rate);
  lame_set_out_samplerate(lame.get(), rate);
  lame_set_num_channels(lame.get(), channels);
  lame_set_mode(lame.get(), channels == 1 ? MONO : JOINT_STEREO);
  lame_set_brate(lame.get(), kbps);
  lame_set_VBR(lame.get(), vbr_off);
  lame_set_quality(lame.get(), quality);
  lame_set_bWriteVbrTag(lame.get(), 0); // plain frames only: every decoder reads the same length
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("lame_init_params failed");

  // Counts whole frames only: 5 values in stereo give 2 frames and the odd value is dropped.
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  std::vector<short> left(frames), right(frames);
  for (std::size_t f = 0; f < frames; ++f) {
    auto pcm = [](float v) { return static_cast<short>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); };
    left[f] = pcm(samples[f * static_cast<std::size_t>(channels)]);
    right[f] = channels == 2 ? pcm(samples[f * 2 + 1]) : left[f];
  }
  // LAME's worst case is 1.25 bytes per sample plus 7200; the other 16384 leave room for the
  // flush. 44100 frames give 55125 + 7200 + 16384 = 78709 bytes.
  std::vector<unsigned char> out(frames * 5 / 4 + 7200 + 16384);
  const int written = lame_encode_buffer(lame.get(), left.data(), right.data(), static_cast<int>(frames), out.data(),
                                         static_cast<int>(out.size()));
  if (written < 0) throw std::runtime_error("lame_encode_buffer failed");
  const int flushed = lame_encode_flush(lame.get(), out.data() + written, static_cast<int>(out.size()) - written);
  if (flushed < 0) throw std::runtime_error("lame_encode_flush failed");

  MakeParentFolders(path);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), written + flushed);
  // A failed open also ends here, since writing to an unopened stream sets its error state.
  if (!file) throw std::runtime_error("cannot write " + path);
}

} // namespace audiokit
