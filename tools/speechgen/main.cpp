// speechgen: speaks one dialogue file with espeak-ng in two voices, each line at its frame, as MP3.
#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AudioOut.h"

namespace {

constexpr double kFramesPerSecond = 55.0; // the sequences run at the menu rate
constexpr int kClipStartFrame = 300;
constexpr double kGap = 0.12;              // seconds of silence kept before the next line
constexpr int kFastestRate = 240;          // words per minute

struct TVoice {
  const char* name;
  int rate, pitch, range;
};
// The adventurer: a young man's even American voice. His companion, the old professor with the cane: a
// deep, slow, elderly British voice, well apart from the adventurer's in pitch and pace.
constexpr TVoice kAdventurer = {"en-us+m3", 165, 46, 45};
constexpr TVoice kCompanion = {"en+grandpa", 145, 28, 45};

struct TLine {
  int frame;
  const TVoice* voice;
  std::string text;
};

// The synthesiser hands its samples to a callback; they gather here, emptied before each line. A
// pointer to a local buffer would outlive it once Speak returned or threw.
std::vector<short> gPcm;

int Collect(short* samples, int count, espeak_EVENT*) {
  if (samples && count > 0) gPcm.insert(gPcm.end(), samples, samples + count);
  return 0;
}

dsp::Buffer Speak(const TLine& line, int rate) {
  gPcm.clear();
  const std::vector<short>& pcm = gPcm;
  if (espeak_SetVoiceByName(line.voice->name) != EE_OK) throw std::runtime_error(std::string("no voice ") + line.voice->name);
  espeak_SetParameter(espeakRATE, rate, 0);
  espeak_SetParameter(espeakPITCH, line.voice->pitch, 0);
  espeak_SetParameter(espeakRANGE, line.voice->range, 0);
  if (espeak_Synth(line.text.c_str(), line.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr) != EE_OK)
    throw std::runtime_error("espeak could not speak: " + line.text);
  espeak_Synchronize();
  // Trim the synthesiser's own leading and trailing silence; the script does the timing.
  std::size_t first = 0, last = pcm.size();
  while (first < last && std::abs(pcm[first]) < 200) ++first;
  while (last > first && std::abs(pcm[last - 1]) < 200) --last;
  dsp::Buffer out;
  for (std::size_t i = first; i < last; ++i) out.push_back(static_cast<float>(pcm[i]) / 32768.0f);
  return out;
}

std::vector<TLine> ReadScript(const std::string& path, int& endFrame) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<TLine> lines;
  std::string text;
  endFrame = 0;
  while (std::getline(in, text)) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream fields(text);
    std::string first, speaker;
    fields >> first;
    if (first == "end") {
      fields >> endFrame;
      continue;
    }
    fields >> speaker;
    std::string words;
    std::getline(fields, words);
    if (words.size() > 1) words = words.substr(1);
    if (speaker != "M" && speaker != "C") throw std::runtime_error(path + ": speaker must be M or C: " + text);
    lines.push_back({std::stoi(first), speaker == "M" ? &kAdventurer : &kCompanion, words});
  }
  if (lines.empty() || endFrame == 0) throw std::runtime_error(path + ": needs lines and an end frame");
  return lines;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: speechgen SCRIPT OUTPUT\n");
    return 2;
  }
  try {
    int endFrame = 0;
    const std::vector<TLine> lines = ReadScript(argv[1], endFrame);
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) throw std::runtime_error("espeak-ng could not start");
    espeak_SetSynthCallback(Collect);

    dsp::Buffer clip;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const TLine& line = lines[i];
      const int until = i + 1 < lines.size() ? lines[i + 1].frame : endFrame;
      const double window = (until - line.frame) / kFramesPerSecond - kGap;
      dsp::Buffer spoken = Speak(line, line.voice->rate);
      const double seconds = static_cast<double>(spoken.size()) / rate;
      if (seconds > window) { // speak faster to fit, within reason
        const int faster = static_cast<int>(line.voice->rate * seconds / window * 1.04) + 1;
        if (faster > kFastestRate)
          throw std::runtime_error(std::string(argv[1]) + ": too long for its " + std::to_string(window) + " s: " + line.text);
        spoken = Speak(line, faster);
      }
      const std::size_t at = static_cast<std::size_t>((line.frame - kClipStartFrame) / kFramesPerSecond * rate);
      if (static_cast<double>(spoken.size()) / rate > window)
        throw std::runtime_error(std::string(argv[1]) + ": does not fit: " + line.text);
      dsp::FadeEdges(spoken, rate, 0.005, 0.02);
      if (clip.size() < at + spoken.size()) clip.resize(at + spoken.size(), 0.0f);
      for (std::size_t k = 0; k < spoken.size(); ++k) clip[at + k] += spoken[k];
    }
    clip.resize(clip.size() + static_cast<std::size_t>(0.1 * rate), 0.0f); // a breath of silence at the end
    dsp::RemoveDc(clip, rate);
    dsp::NormalizePeak(clip, -3.0);
    audiokit::WriteMp3(argv[2], clip, rate, 1, 64);
    espeak_Terminate();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "speechgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
