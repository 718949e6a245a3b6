// sfxgen: synthesises every sound effect of the game into <data>/wav, 16-bit mono PCM at 44.1 kHz.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "AudioOut.h"
#include "Recipes.h"
#include "audio/AudioFiles.h"

// Renders the recipes one by one, filters each to the file rate, levels it and writes it as a wave
// file. The first name mismatch or exception ends the run, leaving earlier files written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sfxgen DATA_DIR\n");
    return 2;
  }
  try {
    for (std::size_t i = 0; i < kSoundFiles.size(); ++i) {
      const sfx::Recipe& recipe = sfx::kRecipes[i];
      if (std::strcmp(recipe.name, kSoundFiles[i].name) != 0) {
        std::fprintf(stderr, "sfxgen: recipe %zu is %s, the sound list says %s\n", i, recipe.name, kSoundFiles[i].name);
        return 1;
      }
      // Seeding by index keeps a sound's noise the same however many random numbers other recipes
      // draw.
      dsp::Rng rng(0x5EED0000u + static_cast<std::uint32_t>(i));
      dsp::Buffer sound = dsp::Decimate2(recipe.make(rng), sfx::kRate, sfx::kBandTop + 900);
      dsp::RemoveDc(sound, sfx::kFileRate);
      dsp::FadeEdges(sound, sfx::kFileRate, 0.002, 0.015);
      // Comes last, since removing DC and fading both alter the peak.
      dsp::NormalizePeak(sound, recipe.peakDb);
      std::string path = std::string(argv[1]) + "/" + kSoundFiles[i].file;
      for (char& c : path) c = c == '\\' ? '/' : c;
      audiokit::WriteWave(path, sound, sfx::kFileRate, 1);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sfxgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
