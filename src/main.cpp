// The game's program entry: the form on the SDL window, driven by the frame timer from the idle loop.
#include <clocale>
#include <iostream>
#include <stdexcept>

#include "core/KeshForm.h"
#include "frontend/CommandLine.h"

int main(int argc, char** argv) {
  std::setlocale(LC_TIME, ""); // the error log's dates in the user's formats

  TGameOptions options;
  try {
    options = ParseGameOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "keshvale: " << e.what() << '\n' << GameUsage();
    return 2;
  }
  if (options.help) {
    std::cout << GameUsage();
    return 0;
  }
  if (options.version) {
    std::cout << "keshvale " << KESH_VERSION << '\n';
    return 0;
  }

  TKeshForm form(CreateSdlBackend());
  form.DataFolder = options.dataFolder;
  form.HomeFolder = options.homeFolder;
  form.FullScreenOverride = options.fullScreen;
  form.ErrorEcho = &std::cerr;
  if (!form.StartForm(std::cerr)) return 1;

  TBackend& window = form.KeshScreen.Backend();
  while (!form.CloseRequested && !window.QuitRequested()) {
    form.HandleWindowEvents();
    form.KeshTimer.Idle();
  }
  form.FormClose();
  return 0;
}
