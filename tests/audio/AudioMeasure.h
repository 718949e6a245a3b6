// Measuring generated audio with the independent tools sox and mpg123.
#pragma once
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

namespace kesh_test {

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
inline std::map<std::string, double> SoxStats(const std::string& file) {
  std::map<std::string, double> stats;
  std::istringstream lines(RunCommand("sox '" + file + "' -n stats"));
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t last = line.find_last_of(' ');
    if (last == std::string::npos || last < 2) continue;
    std::string key = line.substr(0, last);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    try {
      stats[key] = std::stod(line.substr(last + 1));
    } catch (const std::exception&) {
    }
  }
  return stats;
}

} // namespace kesh_test
