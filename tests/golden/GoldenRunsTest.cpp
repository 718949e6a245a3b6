// Golden runs: the recorded demos and a table of scripted runner sessions hashed against the lists
// beside this file, so that a change meant to keep the game's behaviour shows it kept every byte.
//
// A change that alters behaviour on purpose (a new stage, a fixed rule) regenerates the lists from a
// build of it and commits them with the change:
//   KESH_GOLDEN_WRITE=1 build/bin/keshvale_tests --gtest_filter='*Golden*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/HeadlessBackend.h"
#include "sim/SimRunner.h"
#include "support/KeshFixture.h"

namespace {
namespace fs = std::filesystem;

const std::string kGoldenDir = std::string(KESH_SOURCE_DIR) + "/tests/golden/";
// Trace lines per hashed chunk: a mismatch names the chunk of ticks where the runs part.
constexpr std::size_t kChunkTicks = 1000;

bool Writing() {
  const char* value = std::getenv("KESH_GOLDEN_WRITE");
  return value != nullptr && *value != '\0' && std::string(value) != "0";
}

std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// FNV-1a, 64 bits: stable across builds and machines, enough to tell two byte strings apart here.
std::string Hash(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (const unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return Hex(h);
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A golden list: one "key hash" per line, '#' lines are comments.
using TGolden = std::map<std::string, std::string>;

TGolden ReadGolden(const std::string& file) {
  TGolden golden;
  std::istringstream lines(ReadBytes(kGoldenDir + file));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t space = line.rfind(' ');
    if (space != std::string::npos) golden[line.substr(0, space)] = line.substr(space + 1);
  }
  return golden;
}

// In writing mode the keys of `prefix` in the list are replaced by `now`; else `now` must equal them.
void CheckOrWrite(const std::string& file, const std::string& header, const std::string& prefix,
                  const TGolden& now) {
  TGolden golden = ReadGolden(file);
  if (Writing()) {
    for (auto it = golden.begin(); it != golden.end();)
      it = it->first.rfind(prefix, 0) == 0 ? golden.erase(it) : std::next(it);
    golden.insert(now.begin(), now.end());
    std::ofstream out(kGoldenDir + file, std::ios::binary | std::ios::trunc);
    out << header;
    for (const auto& [key, hash] : golden) out << key << ' ' << hash << '\n';
    ASSERT_TRUE(out.good()) << "cannot write " << kGoldenDir << file;
    return;
  }
  std::size_t expected = 0;
  for (const auto& [key, hash] : golden) {
    if (key.rfind(prefix, 0) != 0) continue;
    ++expected;
    const auto found = now.find(key);
    if (found == now.end()) ADD_FAILURE() << key << ": missing now";
    else EXPECT_EQ(found->second, hash) << key << " differs";
  }
  ASSERT_GT(expected, 0u) << "no golden hashes for " << prefix << " in " << file;
  for (const auto& [key, hash] : now)
    if (golden.find(key) == golden.end()) ADD_FAILURE() << key << ": new, not in " << file;
  if (testing::Test::HasFailure())
    ADD_FAILURE() << "the earliest differing key tells where; if the change is meant, regenerate "
                     "(KESH_GOLDEN_WRITE=1, see GoldenRunsTest.cpp)";
}

const char kRunsHeader[] =
    "# Hashes of the scripted runner sessions of sessions.txt (tests/golden/GoldenRunsTest.cpp): each session's trace by chunks\n"
    "# of 1000 ticks, and the pixels of its saved frames. Regenerate: KESH_GOLDEN_WRITE=1 build/bin/keshvale_tests "
    "--gtest_filter='*Golden*'\n";
const char kDemosHeader[] =
    "# Hashes of the demo recordings the build makes (tests/golden/GoldenRunsTest.cpp).\n"
    "# Regenerate: KESH_GOLDEN_WRITE=1 build/bin/keshvale_tests --gtest_filter='*Golden*'\n";

struct TGoldenRun {
  std::string name;
  std::string script; // in this folder; empty for no input
  long frames = 0;
  std::string pngAt; // ticks whose frames are saved and hashed
  std::vector<std::string> args;
};

// The sessions, from sessions.txt: one table for these runs and the cross-platform comparisons.
std::vector<TGoldenRun> ReadSessions() {
  std::vector<TGoldenRun> runs;
  std::istringstream lines(ReadBytes(kGoldenDir + "sessions.txt"));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    TGoldenRun run;
    words >> run.name >> run.script >> run.frames >> run.pngAt;
    if (run.script == "-") run.script.clear();
    for (std::string arg; words >> arg;) run.args.push_back(arg);
    runs.push_back(run);
  }
  return runs;
}

// A saved frame by its pixels: platforms encode the same picture into different PNG bytes.
std::string FrameHash(const fs::path& png) {
  const std::vector<std::uint32_t> pixels = THeadlessBackend::ReadCapturePng(png.string());
  std::string bytes;
  bytes.reserve(pixels.size() * 4);
  for (const std::uint32_t p : pixels)
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((p >> shift) & 0xFF);
  return Hash(bytes);
}

void PrintTo(const TGoldenRun& run, std::ostream* os) { *os << run.name; }

class GoldenRun : public testing::TestWithParam<TGoldenRun> {};

TEST_P(GoldenRun, TheSessionRepeatsItsGoldenTraceAndFrames) {
  const TGoldenRun& run = GetParam();
  kesh_test::TTempFolder home, out;
  std::vector<std::string> args = {"--data", KESH_DATA_DIR, "--home", home.Path(), "--frames",
                                   std::to_string(run.frames), "--trace", out.Path() + "trace.jsonl",
                                   "--png", out.Path() + "frames", "--png-at", run.pngAt};
  if (!run.script.empty()) args.insert(args.end(), {"--input", kGoldenDir + run.script});
  args.insert(args.end(), run.args.begin(), run.args.end());
  std::ostringstream err;
  ASSERT_EQ(RunSim(ParseSimOptions(args), err), 0) << err.str();
  EXPECT_EQ(err.str(), "");

  TGolden now;
  const std::string prefix = std::string(run.name) + ' ';
  std::istringstream trace(out.ReadFile("trace.jsonl"));
  std::string line, chunk;
  std::size_t lines = 0;
  auto flush = [&] {
    char key[64];
    std::snprintf(key, sizeof key, "trace %06zu-%06zu", (lines - 1) / kChunkTicks * kChunkTicks + 1, lines);
    now[prefix + key] = Hash(chunk);
    chunk.clear();
  };
  while (std::getline(trace, line)) {
    chunk += line + '\n';
    if (++lines % kChunkTicks == 0) flush();
  }
  if (!chunk.empty()) flush();
  EXPECT_EQ(lines, static_cast<std::size_t>(run.frames));
  for (const auto& entry : fs::directory_iterator(out.Path() + "frames"))
    now[prefix + entry.path().filename().string()] = FrameHash(entry.path());
  CheckOrWrite("runs.txt", kRunsHeader, prefix, now);
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenRun, testing::ValuesIn(ReadSessions()),
                         [](const testing::TestParamInfo<TGoldenRun>& info) { return info.param.name; });

TEST(GoldenDemos, TheBuiltDemosMatchTheirGoldenBytes) {
  TGolden now;
  for (const auto& entry : fs::directory_iterator(std::string(KESH_DATA_DIR) + "/Level")) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".pla") == 0)
      now["demo " + name] = Hash(ReadBytes(entry.path()));
  }
  // Two files, keys and random table, for each of the 28 demo stages.
  EXPECT_EQ(now.size(), 56u);
  CheckOrWrite("demos.txt", kDemosHeader, "demo ", now);
}

} // namespace
