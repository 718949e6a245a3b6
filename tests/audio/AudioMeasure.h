// Measuring generated audio with the independent tools sox and mpg123.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

// sox and mpg123 run on the build machine only; a cross-built suite skips the measurements, whose
// files are the native build's content byte for byte. Every test that measures opens with this.
#ifdef _WIN32
#define KESH_NEEDS_AUDIO_TOOLS() \
  GTEST_SKIP() << "measures the native build's content with sox and mpg123, tools of the build machine"
#else
#define KESH_NEEDS_AUDIO_TOOLS() (void)0
#endif

namespace kesh_test {

// A generated file under the game's relative name ("wav\\KV_hit.wav").
inline std::string DataFile(const char* file) {
  std::string path = std::string(KESH_DATA_DIR) + "/" + file;
  for (char& c : path) c = c == '\\' ? '/' : c;
  return path;
}

// Runs a shell command and returns what it wrote to stdout (stderr folded in).
inline std::string RunCommand(const std::string& command) {
  std::string out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

// sox's "stats" of a file sox can read: "Pk lev dB", "DC offset", "Length s", "RMS lev dB", ...
// For several channels the first column, "Overall", is taken. `effects` (sox effects) run before the stats.
inline std::map<std::string, double> SoxStats(const std::string& file, const std::string& effects = "") {
  std::map<std::string, double> stats;
  std::istringstream lines(RunCommand("sox '" + file + "' -n " + effects + " stats"));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string word, key;
    while (words >> word) {
      char* end = nullptr;
      const double value = std::strtod(word.c_str(), &end);
      if (end != word.c_str() && *end == '\0' && !key.empty()) {
        stats[key] = value;
        break;
      }
      key += (key.empty() ? "" : " ") + word;
    }
  }
  return stats;
}

} // namespace kesh_test
