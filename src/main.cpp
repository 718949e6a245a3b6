// The game's program entry: the form on the SDL window, driven by the frame timer from the idle loop.
#include <clocale>
#include <cstring>
#include <iostream>

#include "core/KeshForm.h"

namespace {
const char* kUsage =
    "usage: keshvale [--data DIR]\n"
    "  --data DIR   read the game's assets (grafix, Level, wav, musix) from DIR\n"
    "               instead of the executable's folder\n";
}

int main(int argc, char** argv) {
  std::setlocale(LC_TIME, ""); // the error log's dates in the user's formats

  std::string dataFolder;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
      dataFolder = argv[++i];
    } else if (std::strcmp(argv[i], "--help") == 0) {
      std::cout << kUsage;
      return 0;
    } else {
      std::cerr << "keshvale: unknown option " << argv[i] << '\n' << kUsage;
      return 2;
    }
  }

  TKeshForm form(CreateSdlBackend());
  form.DataFolder = dataFolder;
  if (!form.StartForm(std::cerr)) return 1;

  TBackend& window = form.KeshScreen.Backend();
  while (!form.CloseRequested && !window.QuitRequested()) {
    form.HandleWindowEvents();
    form.KeshTimer.Idle();
  }
  form.FormClose();
  return 0;
}
