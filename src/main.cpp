// The game's program entry: the form on the SDL window, driven by the frame timer from the platform's loop.
#include <clocale>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "engine/FrameLoop.h"
#include "form/KeshForm.h"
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

  // Shared with the loop's callbacks: in the browser they outlive main.
  auto form = std::make_shared<TKeshForm>(CreateSdlBackend());
  form->DataFolder = options.dataFolder;
  form->HomeFolder = options.homeFolder;
  form->FullScreenOverride = options.fullScreen;
  if (options.seed) form->Random.FixSeed(*options.seed);
  form->ErrorEcho = &std::cerr;
  form->KeepSettings = true;
  if (!form->StartForm(std::cerr)) return 1;

  TBackend* window = &form->KeshScreen.Backend();
  RunFrameLoop(
      form->KeshTimer,
      [form, window] {
        if (form->CloseRequested || window->QuitRequested()) return false;
        form->HandleWindowEvents();
        return true;
      },
      [form] { form->FormClose(); });
  return 0;
}
