// demorec DATA_DIR STAGE_TEXT_DIR [STAGE]: records the demo of every demo stage (or of the one named,
// "kesh_12") into DATA_DIR/Level and checks that each replays identically through the game's demo path.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include <unistd.h>

#include "DemoBot.h"
#include "StageText.h"
#include "engine/HeadlessBackend.h"
#include "form/KeshForm.h"

namespace {
constexpr int DemoEnvironments = 7, DemoStages = 4; // the stages SetupDemo chooses among
constexpr int Attempts = 16;

// Frames of play in which the player did not move: a good demo keeps him going.
std::size_t StillFrames(const TTrack& track) {
  std::size_t still = 0;
  for (std::size_t i = 1; i < track.size(); ++i)
    still += track[i].posX == track[i - 1].posX && track[i].posY == track[i - 1].posY;
  return still;
}

struct TJob {
  TStageId id;
  bool ok = false;
  std::string report;
};

// Each stage on a fresh form of its own, so that its demo depends on nothing recorded before it.
void RecordStage(TJob& job, const std::string& data, const std::string& texts, const std::string& home) {
  std::ostringstream out;
  const std::string name = SourceStem(job.id);
  const std::string folder = home + "/" + name;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  THeadlessGame recorder = StartHeadlessGame(data, folder, 1, out);
  THeadlessGame player = StartHeadlessGame(data, folder, 2, out);
  if (!recorder.form || !player.form) {
    job.report = out.str();
    return;
  }
  const TStage stage = LoadStageText(texts + "/" + name + ".txt");
  TRecording r;
  int attempt = 0;
  while (attempt < Attempts && !r.ok) {
    ++attempt;
    r = RecordDemo(*recorder.form, *recorder.keys, stage, static_cast<std::uint32_t>(attempt));
  }
  if (!r.ok) {
    out << "demorec: " << name << ": no good run in " << Attempts << " tries; the last: " << r.why << "\n";
  } else if (const std::string differs = CompareTracks(r.track, PlayBackDemo(*player.form, job.id.environment, job.id.stageIndex));
             !differs.empty()) {
    out << "demorec: " << name << ": the demo does not replay as recorded: " << differs << "\n";
  } else {
    job.ok = true;
    out << "demorec: " << name << ": try " << attempt << ", " << r.items << " items, " << r.shots
        << " shots, energy down to " << r.lowestEnergy << ", standing still in " << StillFrames(r.track) << " of "
        << r.track.size() << " frames, score " << (r.track.empty() ? 0 : r.track.back().score) << "\n";
  }
  job.report = out.str();
}
} // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: demorec DATA_DIR STAGE_TEXT_DIR [STAGE]\n";
    return 2;
  }
  const std::string data = argv[1], texts = argv[2];
  const auto begun = std::chrono::steady_clock::now();
  std::error_code ec;
  const std::filesystem::path home = std::filesystem::temp_directory_path() / ("demorec-" + std::to_string(::getpid()));
  std::filesystem::create_directories(home, ec);

  std::vector<TJob> jobs;
  for (int e = 0; e < DemoEnvironments; ++e)
    for (int i = 0; i < DemoStages; ++i)
      if (argc == 3 || SourceStem({e, i}) == argv[3]) jobs.push_back({{e, i}, false, ""});
  if (jobs.empty()) {
    std::cerr << "demorec: " << argv[3] << " is no demo stage\n";
    return 2;
  }

  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t j; (j = next++) < jobs.size();) RecordStage(jobs[j], data, texts, home.string());
  };
  std::vector<std::thread> workers;
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(jobs.size()));
  for (unsigned t = 0; t < threads; ++t) workers.emplace_back(work);
  for (std::thread& w : workers) w.join();
  std::filesystem::remove_all(home, ec);

  // Every build runs this: the failures are told, the good runs only when one stage was asked for.
  int failures = 0;
  for (const TJob& job : jobs) {
    if (!job.ok) std::cerr << job.report;
    else if (jobs.size() == 1) std::cout << job.report;
    failures += job.ok ? 0 : 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  std::printf("demorec: %d of %zu demos recorded in %.1f s\n", static_cast<int>(jobs.size()) - failures, jobs.size(),
              seconds);
  return failures == 0 ? 0 : 1;
}
