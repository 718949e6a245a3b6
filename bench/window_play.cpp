// The game in its real SDL window (needs a display, e.g. xvfb-run -a): start-up time to the first
// presented frame and resident memory against a bare SDL program in the same run, then frame times of
// play (the self-running demo) next to the empty-frame floor, and memory after a minute of play.
// A printed load program: each side runs as a child process of its own so that memory is its own.
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/ProgramFolder.h"
#include "form/KeshForm.h"

extern char** environ;

namespace {
double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t); // shared by parent and children
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// The bare program: an 800 x 600 window, a renderer as the game asks for one, one presented frame.
int Bare() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Keshvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::printf("first_frame %.6f rss_kb %ld\n", Now(), ResidentKb());
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

struct TSpread {
  double median = 0, p99 = 0;
};

TSpread Spread(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) return {};
  return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]};
}

// The demo, as the main menu's attract cycle starts it; again whenever it has gone back to the menu.
void KeepDemoRunning(TKeshForm& form) {
  if (form.S.GameState != gsMenu && form.S.GameState != gsIntro && form.S.GameState != gsSequence) return;
  form.KillAllSprites();
  form.S.Player = nullptr;
  form.S.ScreenTimer = 120;
  form.S.ResumeState = gsDemo;
  form.S.GameState = gsMenuFade;
}

int Game(const std::string& data, double playSeconds) {
  const std::string home = std::filesystem::temp_directory_path() / ("keshvale-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(home);
  std::ofstream(home + "/Keshvale.ini") << "[Keshvale]\nFullscreen=0\n";
  TKeshForm form(CreateSdlBackend());
  form.DataFolder = data;
  form.HomeFolder = home;
  if (!form.StartForm(std::cerr)) return 1;
  TBackend& window = form.KeshScreen.Backend();
  while (form.KeshScreen.FramesPresented() == 0 && !window.QuitRequested()) {
    form.HandleWindowEvents();
    form.KeshTimer.Idle();
  }
  std::printf("first_frame %.6f rss_kb %ld renderer %s\n", Now(), ResidentKb(), window.RendererName().c_str());
  std::size_t pixels = 0, stored = 0;
  for (TOmegaImageList* list : {&form.Imagelistmenu, &form.ImagelistDemo, &form.ImageListFont, &form.Imagelistwall,
                                &form.ImageListMan, &form.Imagelistmonster, &form.Imagelistkarten,
                                &form.Imagelistvorder, &form.ImageListInterface})
    for (int i = 0; i < list->Count(); ++i) {
      pixels += list->Item(i).Data().pixels.size();
      stored += list->Item(i).Data().png.size();
    }
  std::printf("image_kb %zu stored_kb %zu\n", pixels * 4 / 1024, stored / 1024);

  // Frame times through the frame timer as the game runs: the work of one tick, present included.
  std::vector<double> times;
  const auto game = form.KeshTimer.OnTimer;
  bool empty = true;
  form.KeshTimer.OnTimer = [&] {
    const double t0 = Now();
    if (empty) {
      form.KeshScreen.BeginScene();
      form.KeshScreen.Clear(clBlack);
      form.KeshScreen.EndScene();
    } else {
      game();
    }
    times.push_back((Now() - t0) * 1000);
  };
  const auto run = [&](auto until) {
    while (!until() && !window.QuitRequested()) {
      form.HandleWindowEvents();
      if (!empty) KeepDemoRunning(form);
      form.KeshTimer.Idle();
    }
  };
  run([&] { return times.size() >= 1000; });
  const TSpread floor = Spread(times);
  times.clear();
  empty = false;
  const double playStart = Now();
  run([&] { return form.S.GameState == gsDemo && form.S.ScreenTimer > 0; }); // into the demo's play
  times.clear();
  run([&] { return times.size() >= 1000; });
  const TSpread play = Spread(times);
  run([&] { return Now() - playStart >= playSeconds; });
  std::printf("empty_frame_ms %.3f %.3f play_frame_ms %.3f %.3f rss_after_play_kb %ld\n", floor.median, floor.p99,
              play.median, play.p99, ResidentKb());
  form.FormClose();
  std::filesystem::remove_all(home);
  return 0;
}

// Runs this program again as a child in the given role; returns its output and the time it was started.
std::string Child(const char* self, const std::vector<std::string>& args, double& started) {
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv{const_cast<char*>(self)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  started = Now();
  const int failed = posix_spawn(&pid, self, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; !failed && (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  if (!failed) waitpid(pid, &status, 0);
  return failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ? std::string() : text;
}

double Field(const std::string& text, const char* name, int index = 0) {
  const std::size_t at = text.find(std::string(name) + " ");
  if (at == std::string::npos) return -1;
  const char* p = text.c_str() + at + std::strlen(name) + 1;
  double v = std::strtod(p, const_cast<char**>(&p));
  for (int i = 0; i < index; ++i) v = std::strtod(p, const_cast<char**>(&p));
  return v;
}
} // namespace

int main(int argc, char** argv) {
  std::string data = ExecutableFolder(); // the build's bin folder holds the content too
  double seconds = 60;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--bare") return Bare();
    if (a == "--game" && i + 2 < argc) return Game(argv[i + 1], std::atof(argv[i + 2]));
    if (a == "--data" && i + 1 < argc) data = argv[++i];
    else if (a == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
    else {
      std::fprintf(stderr, "usage: window_play [--data DIR] [--seconds N]   (under a display: xvfb-run -a)\n");
      return 2;
    }
  }
  const char* self = "/proc/self/exe";
  char path[4096] = {};
  if (readlink(self, path, sizeof path - 1) <= 0) return 1;
  double bareStart = 0, gameStart = 0;
  const std::string bare = Child(path, {"--bare"}, bareStart);
  const std::string game = Child(path, {"--game", data, std::to_string(seconds)}, gameStart);
  if (bare.empty() || game.empty()) {
    std::fprintf(stderr, "window_play: a run failed (is there a display?)\n%s%s", bare.c_str(), game.c_str());
    return 1;
  }
  const double bareFirst = Field(bare, "first_frame") - bareStart, gameFirst = Field(game, "first_frame") - gameStart;
  const double bareKb = Field(bare, "rss_kb"), gameKb = Field(game, "rss_kb"), playKb = Field(game, "rss_after_play_kb");
  const std::size_t r = game.find("renderer ");
  std::printf("renderer: %s", r == std::string::npos ? "?\n" : game.substr(r + 9, game.find('\n', r) - r - 8).c_str());
  std::printf("first frame: bare %.3f s, game %.3f s (%.2fx; goal at most 1.3x)\n", bareFirst, gameFirst,
              gameFirst / bareFirst);
  std::printf("resident memory: bare %.1f MB; game at first frame %.1f MB (own share %.1f MB), after %.0f s of play "
              "%.1f MB (own share %.1f MB; goal at most 60 MB)\n",
              bareKb / 1024, gameKb / 1024, (gameKb - bareKb) / 1024, seconds, playKb / 1024, (playKb - bareKb) / 1024);
  std::printf("images held decoded: %.1f MB; held as stored (decoded when first drawn): %.1f MB\n",
              Field(game, "image_kb") / 1024, Field(game, "stored_kb") / 1024);
  std::printf("frame time over 1000 frames: empty frame median %.3f ms, p99 %.3f ms; play median %.3f ms, p99 %.3f ms\n",
              Field(game, "empty_frame_ms"), Field(game, "empty_frame_ms", 1), Field(game, "play_frame_ms"),
              Field(game, "play_frame_ms", 1));
  return 0;
}
